#include "ui/system/PrintDestination.h"

// The browser has no printers: the web environment prints to a PDF that the
// browser shows or downloads, so nothing here is ever asked.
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
