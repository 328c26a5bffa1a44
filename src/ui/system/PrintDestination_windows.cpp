#include "ui/system/PrintDestination.h"

// Windows: Qt's own checks (a valid printer, a document that began and ended
// without an error state) stand alone; the spooler is not asked.
namespace mirubena::PrintDestination {

std::optional<QString> refusal(const QString &)
{
    return std::nullopt;
}

std::optional<int> newestJob(const QString &)
{
    return std::nullopt;
}

std::optional<QString> jobFailure(const QString &, std::optional<int>)
{
    return std::nullopt;
}

} // namespace mirubena::PrintDestination
