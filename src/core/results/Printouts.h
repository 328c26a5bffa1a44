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

} // namespace mirubena
