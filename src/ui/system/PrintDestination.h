#pragma once

#include <QString>

#include <optional>

// What the printing system itself says of a print destination, where Qt only
// reports that it handed the document over: CUPS on Linux. On Windows every
// answer is "no objection", and Qt's own checks stand alone. One file per
// system, chosen by the build.
namespace mirubena::PrintDestination {

// Why the destination will not take a job now (not accepting jobs, or
// stopped), in the printing system's words; none when it will.
std::optional<QString> refusal(const QString &printerName);

// The destination's newest job id, of any state; none when unknown.
std::optional<int> newestJob(const QString &printerName);

// After a document was handed over: none when the system created a job newer than
// `newestBefore`, otherwise what it said of the submission. Must be called
// right after the document ends, before anything else talks to the printing system.
std::optional<QString> jobFailure(const QString &printerName, std::optional<int> newestBefore);

} // namespace mirubena::PrintDestination
