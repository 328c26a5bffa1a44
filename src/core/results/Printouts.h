#pragma once

#include <QStringList>

#include <functional>

class QPainter;

namespace mirubena {

struct TableSheet;

// Both printouts draw on the painter they are given, in its device's dots,
// with its current font (the printer's default). newPage starts the next page
// and says whether that worked; a printout stops at the first page it cannot
// start and reports false.
using NewPage = std::function<bool()>;

// One row per line from the top of the page; a page that is full goes on to
// the next. An empty list draws nothing.
bool drawResultsList(QPainter &painter, const QStringList &rows, const NewPage &newPage);

// Draws every stored row (see layoutTableSheet).
bool drawTableSheet(QPainter &painter, const TableSheet &sheet, const NewPage &newPage);

// A whole document: draws on the painter and starts further pages with
// newPage; false if a page failed. Paper and PDF get the same job.
using PrintJob = std::function<bool(QPainter &painter, const NewPage &newPage)>;

// The two printouts of the results window: the list of records and the
// ruled table.
enum class Printout { List, Table };

// The document's name, for the print queue and the PDF's title and file.
QString printoutTitle(Printout printout);

// The printout's job over the list and the sheet as they stand when it runs;
// both must outlive the job.
PrintJob printoutJob(Printout printout, const QStringList &rows, const TableSheet &sheet);

} // namespace mirubena
