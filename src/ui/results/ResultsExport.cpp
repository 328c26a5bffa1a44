/*
 * Builds List1's context menu and turns the shared ResultsList into clipboard text, CSV files and
 * PDFs. The constructor adds each menu action, and registers copy, CSV and select all on the
 * results window as well, so their shortcuts work anywhere in it. copy and exportCsv gather four
 * parallel lists per row (line, corrected area, known mark, eaten cells) and pass them to the
 * table formatters. savePdf and offerPdfInstead build the same PrintJob that paper printing uses.
 * Each file path comes through askSavePath, and a failed write is reported through Environment.
 */
#include "ui/results/ResultsExport.h"

#include "core/results/ExportFiles.h"
#include "core/results/Printouts.h"
#include "core/results/ResultsList.h"
#include "core/results/SpreadsheetText.h"
#include "core/results/TableSheet.h"
#include "core/text/HintTexts.h"
#include "core/text/PhraseLines.h"
#include "ui/system/Environment.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>

#include <algorithm>

namespace mirubena {

// Parenting to the window deletes the exporter with it; the menu is parented to the list.
ResultsExport::ResultsExport(Environment &environment, ResultsList &rows, TableSheet &sheet, QListView *list,
                             QWidget *window)
    : QObject(window)
    , m_env(environment)
    , m_rows(rows)
    , m_sheet(sheet)
    , m_list(list)
    , m_window(window)
    , m_menu(new QMenu(list))
{
    m_menu->setObjectName(QStringLiteral("List1Menu"));
    // A menu that is not showing gives no shortcuts, so each action is also added to the window
    // for its key to fire.
    auto addAction = [this](const QString &text, const QKeySequence &shortcut,
                            void (ResultsExport::*slot)()) {
        QAction *action = m_menu->addAction(text);
        action->setShortcut(shortcut);
        // The shortcuts work anywhere in the results window, not only in the list.
        action->setShortcutContext(Qt::WindowShortcut);
        m_window->addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    copyAction = addAction(QStringLiteral("コピー"), QKeySequence::Copy, &ResultsExport::copy);
    // An empty key sequence means CSV has no shortcut, though it is still added to the window.
    csvAction = addAction(QStringLiteral("CSV に書き出す…"), {}, &ResultsExport::exportCsv);
    m_menu->addSeparator();
    // The PDF entries need the printout as an argument, so they connect through lambdas and are
    // added only to the menu, without shortcuts.
    listPdfAction = m_menu->addAction(QStringLiteral("リストを PDF に保存…"));
    connect(listPdfAction, &QAction::triggered, this, [this] { savePdf(Printout::List); });
    tablePdfAction = m_menu->addAction(QStringLiteral("表を PDF に保存…"));
    connect(tablePdfAction, &QAction::triggered, this, [this] { savePdf(Printout::Table); });
    m_menu->addSeparator();
    selectAllAction = m_menu->addAction(QStringLiteral("全部選ぶ"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(selectAllAction);
    // Select all goes straight to the view's own slot, with a window-wide shortcut like the
    // others.
    connect(selectAllAction, &QAction::triggered, m_list, &QListView::selectAll);

    // With CustomContextMenu the view shows no menu of its own and emits
    // customContextMenuRequested instead.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &ResultsExport::showMenu);
}

void ResultsExport::showMenu(const QPoint &position)
{
    // The position arrives in viewport coordinates, so it is mapped from the viewport, not from
    // the list widget.
    m_menu->popup(m_list->viewport()->mapToGlobal(position));
}

// The selected rows in list order, or every row when none is selected.
void ResultsExport::copy()
{
    // selectedRows follows the order of the selection ranges, not the list. For example, clicking
    // row 5 and then ctrl-clicking row 2 gives [5, 2]; sorting makes it [2, 5].
    QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        QGuiApplication::clipboard()->setText(
            tabSeparatedTable(m_rows.rows(), correctedAreas(), knownMarks(), eatenColumns()));
        return;
    }
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList lines, areas;
    KnownMarks marks;
    EatenColumnsList eaten;
    // The four lists stay in step: entry i of each belongs to the same row.
    for (const QModelIndex &index : selected) {
        lines.append(m_rows.rows().at(index.row()));
        areas.append(m_rows.correctedArea(index.row()));
        marks.append(m_rows.knownMark(index.row()));
        eaten.append(m_rows.eatenColumns(index.row()));
    }
    QGuiApplication::clipboard()->setText(tabSeparatedTable(lines, areas, marks, eaten));
}

// The corrected area beside each row, "" where it has none.
QStringList ResultsExport::correctedAreas() const
{
    QStringList areas;
    // One entry per row in row order, so the index matches rows() in the formatters.
    areas.reserve(m_rows.rowCount());
    for (int row = 0; row < m_rows.rowCount(); ++row)
        areas.append(m_rows.correctedArea(row));
    return areas;
}

// The count's mark of each row made in this run, none for a loaded one.
KnownMarks ResultsExport::knownMarks() const
{
    KnownMarks marks;
    marks.reserve(m_rows.rowCount());
    for (int row = 0; row < m_rows.rowCount(); ++row)
        marks.append(m_rows.knownMark(row));
    return marks;
}

// The eaten leaf's cells beside each row, empty where it has none.
EatenColumnsList ResultsExport::eatenColumns() const
{
    EatenColumnsList eaten;
    eaten.reserve(m_rows.rowCount());
    for (int row = 0; row < m_rows.rowCount(); ++row)
        eaten.append(m_rows.eatenColumns(row));
    return eaten;
}

void ResultsExport::exportCsv()
{
    const QString path = askSavePath(QStringLiteral("CSV に書き出す"), QStringLiteral("測定結果.csv"),
                                     QStringLiteral("CSV ファイル (*.csv)"), QStringLiteral("csv"));
    // An empty path means the dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return;
    const Outcome<> written =
        writeExportFile(path, csvTable(m_rows.rows(), correctedAreas(), knownMarks(), eatenColumns()));
    // Success is silent; only a failure shows its message.
    if (!written)
        m_env.showMessage(m_window, written.message());
}

// Saves the printout as it stands: the table gets no new row here, unlike
// the table sheet's own button, which stores a measurement first.
void ResultsExport::savePdf(Printout printout)
{
    const bool list = printout == Printout::List;
    // Only the list printout needs rows; the table printout comes from the sheet and is saved even
    // when the list is empty.
    if (list && m_rows.rowCount() == 0) {
        m_env.showMessage(m_window, QStringLiteral("リストに測定結果がないため、PDF は作りませんでした"));
        return;
    }
    // The title is both the PDF's title and the suggested file name, as title + ".pdf".
    const QString title = printoutTitle(printout);
    const QString path = askSavePath(
        list ? QStringLiteral("リストを PDF に保存") : QStringLiteral("表を PDF に保存"),
        title + QStringLiteral(".pdf"), QStringLiteral("PDF ファイル (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const Outcome<> written = writePdf(path, title, printoutJob(printout));
    if (!written)
        m_env.showMessage(m_window, written.message());
}

PrintJob ResultsExport::printoutJob(Printout printout) const
{
    // The mirubena:: prefix calls the free function rather than recursing into this member.
    return mirubena::printoutJob(printout, m_rows.rows(), m_sheet);
}

void ResultsExport::offerPdfInstead(Printout printout)
{
    const Environment::Answer answer =
        m_env.askQuestion(m_window, breakBetweenPhrases(HintTexts::pdfInstead()), false);
    if (answer == Environment::Answer::Yes)
        savePdf(printout);
}

// Starts in the data file's folder; a name typed without an ending gets it.
QString ResultsExport::askSavePath(const QString &caption, const QString &fileName, const QString &filter,
                                   const QString &suffix)
{
    QString path =
        m_env.saveFileName(m_window, caption, QDir(m_env.dataDirectory()).filePath(fileName), filter);
    // The suffix is added only when the name has none after its last dot. For example, "results"
    // becomes "results.csv", while "results.txt" and "data.v2" stay as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}

} // namespace mirubena
