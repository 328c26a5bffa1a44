#include "ui/system/PrintDestination.h"

#include <cups/cups.h>

// CUPS is the printing system here, and the one Qt hands documents to.
namespace mirubena::PrintDestination {

std::optional<QString> refusal(const QString &printerName)
{
    const QByteArray name = printerName.toLocal8Bit();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest)
        return QString::fromUtf8(cupsLastErrorString());
    auto option = [dest](const char *key) {
        return QString::fromUtf8(cupsGetOption(key, dest->num_options, dest->options));
    };
    const QString accepting = option("printer-is-accepting-jobs");
    const QString state = option("printer-state");
    const QString reasons = option("printer-state-reasons");
    cupsFreeDests(1, dest);
    // printer-state 5 is "stopped"; "false" is how CUPS writes a refusal.
    if (accepting == u"false" || accepting == u"0")
        return QStringLiteral("printer-is-accepting-jobs=false, printer-state-reasons=%1").arg(reasons);
    if (state == u"5")
        return QStringLiteral("printer-state=stopped, printer-state-reasons=%1").arg(reasons);
    return std::nullopt;
}

std::optional<int> newestJob(const QString &printerName)
{
    const QByteArray name = printerName.toLocal8Bit();
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs(&jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return std::nullopt;
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = qMax(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

std::optional<QString> jobFailure(const QString &printerName, std::optional<int> newestBefore)
{
    // Qt submits through libcups on this thread, so its last status is the
    // submission's own; read it before asking anything else.
    const ipp_status_t status = cupsLastError();
    const QString said = QString::fromUtf8(cupsLastErrorString());
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return said;
    // CUPS keeps finished jobs in its history, so even a job done at once
    // shows as a newer id.
    const std::optional<int> newest = newestJob(printerName);
    if (newestBefore && newest && *newest <= *newestBefore)
        return QStringLiteral("no job was created");
    return std::nullopt;
}

} // namespace mirubena::PrintDestination
