#pragma once

#include "core/measurement/MeasurementRecord.h"
#include "core/results/ResultsList.h"
#include "core/results/TableSheet.h"

#include <memory>

namespace mirubena {

// The records of this run, beside the windows: the results list (which of
// its rows are saved, and what is kept beside those made now) and the table
// sheet's rows. The main window adds to it, the results window shows it and
// saves from it; neither has to exist for the other to work.
class RunRecords
{
public:
    RunRecords();
    ~RunRecords();

    ResultsList &list() { return *m_list; }
    const ResultsList &list() const { return *m_list; }
    TableSheet &tableSheet() { return m_sheet; }
    const TableSheet &tableSheet() const { return m_sheet; }

    // A calculation's record, with its corrected area ("" for none) and the
    // cells of its eaten parts (empty for none).
    void addRecord(const MeasurementFields &fields, const QString &correctedArea,
                   const EatenColumns &eaten = {});

    // The results window's close box: its list goes, unsaved rows and all,
    // and the next record starts a new one. The table sheet's rows stay for
    // the whole run. The old list lives on until keeper (the closing window
    // that still shows it) goes.
    void discardList(QObject *keeper);

private:
    std::unique_ptr<ResultsList> m_list;
    TableSheet m_sheet;
};

} // namespace mirubena
