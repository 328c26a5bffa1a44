#pragma once

#include "core/results/PrinterPort.h"

#include <QObject>
#include <QStringList>

class Environment;
class QAction;
class QListView;
class QMenu;
class QPoint;
class QWidget;
namespace mirubena {
class ResultsList;
struct TableSheet;
}

// Getting the results out of the results window other than through the data
// file: List1's context menu and its window-wide shortcuts (copy as a table,
// CSV, both printouts as PDF, select all), and the PDF offered when there is
// no printer.
class ResultsExport : public QObject
{
    Q_OBJECT

public:
    using Printout = mirubena::Printout;

    // window is the results window; list is List1 showing rows.
    ResultsExport(Environment &environment, mirubena::ResultsList &rows, mirubena::TableSheet &sheet, QListView *list,
                  QWidget *window);

    // With no default printer: asks whether to save the printout as a PDF.
    void offerPdfInstead(Printout printout);

    // A printout of this window's list and sheet, on paper and into a PDF alike.
    mirubena::PrintJob printoutJob(Printout printout) const;
    static QString printoutTitle(Printout printout) { return mirubena::printoutTitle(printout); }

    QAction *copyAction;
    QAction *csvAction;
    QAction *listPdfAction;
    QAction *tablePdfAction;
    QAction *selectAllAction;

private:
    void showMenu(const QPoint &position);
    void copy();
    QStringList correctedAreas() const;
    void exportCsv();
    void savePdf(Printout printout);
    QString askSavePath(const QString &caption, const QString &fileName, const QString &filter,
                        const QString &suffix);

    Environment &m_env;
    mirubena::ResultsList &m_rows;
    mirubena::TableSheet &m_sheet;
    QListView *m_list;
    QWidget *m_window;
    QMenu *m_menu;
};
