#pragma once

#include "core/results/PrinterPort.h"
#include "core/results/SpreadsheetText.h"

#include <QObject>
#include <QStringList>

class QAction;
class QListView;
class QMenu;
class QPoint;
class QWidget;

namespace mirubena {

class Environment;
class ResultsList;
struct TableSheet;

// Getting the results out of the results window other than through the data
// file: List1's context menu and its window-wide shortcuts (copy as a table,
// CSV, both printouts as PDF, select all), and the PDF offered when there is
// no printer.
class ResultsExport : public QObject
{
    Q_OBJECT

public:
    // window is the results window; list is List1 showing rows.
    ResultsExport(Environment &environment, ResultsList &rows, TableSheet &sheet, QListView *list,
                  QWidget *window);

    // With no default printer: asks whether to save the printout as a PDF.
    void offerPdfInstead(Printout printout);

    // A printout of this window's list and sheet, on paper and into a PDF alike.
    PrintJob printoutJob(Printout printout) const;

    QAction *copyAction;
    QAction *csvAction;
    QAction *listPdfAction;
    QAction *tablePdfAction;
    QAction *selectAllAction;

private:
    void showMenu(const QPoint &position);
    void copy();
    QStringList correctedAreas() const;
    KnownMarks knownMarks() const;
    EatenColumnsList eatenColumns() const;
    void exportCsv();
    void savePdf(Printout printout);
    QString askSavePath(const QString &caption, const QString &fileName, const QString &filter,
                        const QString &suffix);

    Environment &m_env;
    ResultsList &m_rows;
    TableSheet &m_sheet;
    QListView *m_list;
    QWidget *m_window;
    QMenu *m_menu;
};

} // namespace mirubena
