#pragma once

#include "core/results/DataFile.h"
#include "core/results/PrinterPort.h"
#include "core/results/TableSheet.h"
#include "ui/results/ResultsExport.h"

#include <QWidget>

#include <functional>

class QListView;
class QPushButton;

namespace mirubena {

class Balloon;
class Environment;
class ResultsList;
class RunRecords;

// Form3, the results window: it shows the run's records (RunRecords) with
// saving, loading and printing. Back only hides it; its close box destroys
// it, and the list with it (the main window then starts a new, empty list
// and makes a new window when next needed).
class Form3 : public QWidget
{
    Q_OBJECT

public:
    Form3(Environment &environment, RunRecords &records, std::function<SheetRow()> currentMeasurement,
          QWidget *parent);

    ResultsList *list() const { return m_list; }

    // Before a way out that loses the list: with records not yet saved, asks
    // whether to save them first, and then saves exactly those. False means
    // stay (cancelled, or the save failed and said why).
    bool mayLeave();

    QPushButton *Command4; // リスト印刷: print the list
    QPushButton *Command3; // データ保存: save
    QPushButton *Command5; // データ読み込み: load
    QPushButton *Command6; // 測定に戻る: back
    QPushButton *Command2; // 終了: end the program
    QPushButton *Command1; // captionless, below the window: print the table sheet
    QListView *List1;

signals:
    // Closed with the close box: the window and its list are going away.
    void discarded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString dataFilePath() const;
    void saveList();
    bool save(const QStringList &lines, const QList<int> &rowNumbers);
    void load();
    void loadPicked(const QByteArray &content, const QString &fileName);
    void appendLoaded(Outcome<DataFile::Loaded> loaded);
    void exit();
    void print(Printout printout);
    bool printerPresentOrPdfOffered(Printout printout);
    void printList();
    void printTableSheet();

    Environment &m_env;
    TableSheet &m_sheet;
    std::function<SheetRow()> m_currentMeasurement;
    ResultsList *m_list;     // the run's records, kept beside the windows
    ResultsExport *m_export; // List1's context menu and shortcuts
    Balloon *m_notice;       // how many lines a save added
};

} // namespace mirubena
