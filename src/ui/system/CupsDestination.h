#pragma once

#include <QString>

#include <optional>

// What CUPS itself says of a print destination, where Qt only reports that
// it handed the document over. Without CUPS every answer is "no objection",
// and Qt's own checks stand alone.
namespace mirubena::CupsDestination {

// Why the destination will not take a job now (not accepting jobs, or
// stopped), in CUPS's words; none when it will.
std::optional<QString> refusal(const QString &printerName);

// The destination's newest job id, of any state; none when unknown.
std::optional<int> newestJob(const QString &printerName);

// After a document was handed over: none when CUPS created a job newer than
// `newestBefore`, otherwise what CUPS said of the submission. Must be called
// right after the document ends, before anything else talks to CUPS.
std::optional<QString> jobFailure(const QString &printerName, std::optional<int> newestBefore);

} // namespace mirubena::CupsDestination
