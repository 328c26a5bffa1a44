/*
 * Owns the current results list and the table sheet; discardList replaces the list with a new,
 * empty one.
 */
#include "core/results/RunRecords.h"

namespace mirubena {

RunRecords::RunRecords()
    : m_list(std::make_unique<ResultsList>())
{
}

RunRecords::~RunRecords() = default;

void RunRecords::addRecord(const MeasurementFields &fields, const QString &correctedArea,
                           const EatenColumns &eaten)
{
    m_list->append(fields, correctedArea, eaten);
}

void RunRecords::discardList(QObject *keeper)
{
    // Without a keeper the old list is deleted when replaced; with one, the keeper's Qt parenting
    // deletes it later.
    if (keeper)
        m_list.release()->setParent(keeper);
    m_list = std::make_unique<ResultsList>();
}

} // namespace mirubena
