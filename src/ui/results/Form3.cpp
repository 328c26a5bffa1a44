#include "ui/results/Form3.h"

#include "core/Twips.h"
#include "core/results/DataFile.h"
#include "core/results/PrinterPort.h"
#include "core/results/ResultsList.h"
#include "core/results/RunRecords.h"
#include "core/results/TableSheet.h"
#include "core/text/HintTexts.h"
#include "core/text/PhraseLines.h"
#include "ui/results/ResultsExport.h"
#include "ui/system/Environment.h"
#include "ui/widgets/Balloon.h"
#include "ui/widgets/UiStyle.h"

#include <QCloseEvent>
#include <QDir>
#include <QListView>
#include <QPointer>
#include <QPushButton>

namespace mirubena {

using namespace UiStyle;

Form3::Form3(Environment &environment, RunRecords &records, std::function<SheetRow()> currentMeasurement,
             QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_env(environment)
    , m_sheet(records.tableSheet())
    , m_currentMeasurement(std::move(currentMeasurement))
    , m_list(&records.list())
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("測定結果"));
    setFont(uiFont(PGothic, 9, Bold));
    setBackground(this, QColor(0x80FF80));
    setAttribute(Qt::WA_DeleteOnClose);

    List1 = new QListView(this);
    place(List1, "List1", 360, 960, 9975, 4335);
    List1->setFont(uiFont(PGothic, 14.25, Bold));
    List1->setModel(m_list);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setUniformItemSizes(true);
    setBackground(List1, Qt::white);
    // Rows are selected only to copy them; selecting changes nothing else.
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_export = new ResultsExport(m_env, *m_list, m_sheet, List1, this);

    const QFont gothicBold = uiFont(Gothic, 11.25, Bold);
    Command4 =
        commandButton(this, "Command4", QStringLiteral("リスト印刷"), QColor(0x80FFFF), 360, 120, 1575, 735);
    Command3 =
        commandButton(this, "Command3", QStringLiteral("データ保存"), QColor(0xC0C0FF), 2040, 120, 1575, 735);
    Command3->setFont(gothicBold);
    Command5 = commandButton(this, "Command5", QStringLiteral("データ読み込み"), QColor(0xFFFF80), 3720, 120,
                             1575, 735);
    Command6 =
        commandButton(this, "Command6", QStringLiteral("測定に戻る"), QColor(0xE0E0E0), 5400, 120, 1575, 735);
    Command2 = commandButton(this, "Command2", QStringLiteral("終了(ミルベナを終了）"), QColor(0xFF8080),
                             7200, 120, 3135, 735);
    Command2->setFont(gothicBold);
    // Below the stored client area: seen only in a window taller than 9,000
    // twips, reached with the keyboard as second in the tab order.
    Command1 = commandButton(this, "Command1", QString(), QColor(0x00FF00), 0, 9000, 135, 135);
    Command1->setFont(gothicBold);

    setTabOrder(List1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);

    connect(Command4, &QPushButton::clicked, this, &Form3::printList);
    connect(Command3, &QPushButton::clicked, this, &Form3::saveList);
    connect(Command5, &QPushButton::clicked, this, &Form3::load);
    connect(Command6, &QPushButton::clicked, this, &QWidget::hide);
    connect(Command2, &QPushButton::clicked, this, &Form3::exit);
    connect(Command1, &QPushButton::clicked, this, &Form3::printTableSheet);

    // The notice sits by the buttons, over none of the list's rows: the row
    // just saved is what a pupil looks for.
    m_notice = new Balloon(this, QStringLiteral("SaveNotice"));
    m_notice->setKeptClear([this] { return QList<QRect>{List1->geometry()}; });

    resize(Twips::toPixels(10575), Twips::toPixels(5550));
    placeWindow(this, 4320, 2010);
}

// The close box destroys the window and its list.
void Form3::closeEvent(QCloseEvent *event)
{
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    event->accept();
    emit discarded();
}

void Form3::exit()
{
    if (mayLeave())
        m_env.quit();
}

bool Form3::mayLeave()
{
    const int unsaved = m_list->unsavedCount();
    if (unsaved == 0)
        return true;
    switch (m_env.askQuestion(this, breakBetweenPhrases(HintTexts::leaveUnsaved(unsaved)), true)) {
    case Environment::Answer::Yes:
        return save(m_list->unsavedRows(), m_list->unsavedRowNumbers());
    case Environment::Answer::No:
        return true;
    case Environment::Answer::Cancel:
        break;
    }
    return false;
}

// The data file in the folder the program was started from.
QString Form3::dataFilePath() const
{
    return QDir(m_env.dataDirectory()).filePath(QString::fromLatin1(DataFile::FileName));
}

// データ保存 appends the whole list, loaded rows too. Rows already in the
// file (loaded, or saved before) are appended again only when the pupil says
// so; otherwise only the rows not in it yet go. A balloon says how many
// lines went in, so nobody wonders whether anything happened.
void Form3::saveList()
{
    QStringList lines = m_list->rows();
    QList<int> rowNumbers;
    rowNumbers.reserve(m_list->rowCount());
    for (int row = 0; row < m_list->rowCount(); ++row)
        rowNumbers.append(row);
    if (const int inFile = m_list->savedCount(); inFile > 0) {
        const Environment::Answer answer =
            m_env.askQuestion(this, breakBetweenPhrases(HintTexts::saveAgain(inFile)), false);
        if (answer != Environment::Answer::Yes) {
            lines = m_list->unsavedRows();
            rowNumbers = m_list->unsavedRowNumbers();
        }
    }
    if (lines.isEmpty() || !save(lines, rowNumbers))
        return;
    m_notice->showBeside(HintTexts::saved(int(lines.size())), Command3->geometry());
}

// Appends lines, the list's rows numbered by rowNumbers, all or nothing.
bool Form3::save(const QStringList &lines, const QList<int> &rowNumbers)
{
    setCursor(Qt::WaitCursor);
    const Outcome<DataFile::Saved> saved = DataFile::append(dataFilePath(), lines);
    unsetCursor();
    if (!saved) {
        m_env.showMessage(this, saved.message());
        return false;
    }
    m_list->markSaved();
    m_env.dataFileSaved(this, dataFilePath());
    if (!saved->replacedRows.isEmpty()) {
        QList<int> rows;
        for (int line : saved->replacedRows)
            rows.append(rowNumbers.value(line, line));
        m_env.showMessage(this, DataFile::replacedRowsMessage(rows));
    }
    return true;
}

// データ読み込み reads the data file; where the device has files of its own
// (a browser's), the pupil may pick one there instead, say one a teacher
// collected. A picked file is only read, never kept.
void Form3::load()
{
    if (m_env.picksDataFiles()) {
        const QString question =
            QStringLiteral(
                "このブラウザに保存した %1 を読み込みますか？「いいえ」で端末のファイルから選びます")
                .arg(QString::fromLatin1(DataFile::FileName));
        switch (m_env.askQuestion(this, breakBetweenPhrases(question), true)) {
        case Environment::Answer::Yes:
            break;
        case Environment::Answer::No: {
            // The picker answers after this returns: the window may be gone by then.
            QPointer<Form3> self(this);
            m_env.pickDataFile(this, [self](const QByteArray &content, const QString &fileName) {
                if (self)
                    self->loadPicked(content, fileName);
            });
            return;
        }
        case Environment::Answer::Cancel:
            return;
        }
    }
    setCursor(Qt::WaitCursor);
    Outcome<DataFile::Loaded> loaded = DataFile::load(dataFilePath());
    unsetCursor();
    appendLoaded(std::move(loaded));
}

void Form3::loadPicked(const QByteArray &content, const QString &fileName)
{
    setCursor(Qt::WaitCursor);
    Outcome<DataFile::Loaded> loaded = DataFile::read(content, fileName);
    unsetCursor();
    appendLoaded(std::move(loaded));
}

void Form3::appendLoaded(Outcome<DataFile::Loaded> loaded)
{
    if (!loaded) {
        m_env.showMessage(this, loaded.message());
        return;
    }
    m_list->appendLoaded(std::move(loaded->lines));
    if (loaded->unreadableLines > 0)
        m_env.showMessage(this, DataFile::unreadableLinesMessage(loaded->unreadableLines));
}

// Prints one document on the default printer; a failure is told, and
// nothing stored is lost.
void Form3::print(Printout printout)
{
    const Outcome<> printed = m_env.printer().print(printoutTitle(printout), m_export->printoutJob(printout));
    if (!printed)
        m_env.showMessage(this, printed.message());
}

// With no default printer the user is offered the same printout as a PDF.
bool Form3::printerPresentOrPdfOffered(Printout printout)
{
    if (m_env.printer().hasDefaultPrinter())
        return true;
    m_export->offerPdfInstead(printout);
    return false;
}

// An empty list starts no print job: it would only eject a blank page.
void Form3::printList()
{
    if (m_list->rowCount() == 0 || !printerPresentOrPdfOffered(Printout::List))
        return;
    print(Printout::List);
}

// Every press stores the main window's measurement as a new row, then prints
// the whole table.
void Form3::printTableSheet()
{
    const SheetRow row = m_currentMeasurement();
    m_sheet.store(row.file, row.area, row.points);
    if (!printerPresentOrPdfOffered(Printout::Table))
        return;
    print(Printout::Table);
}

} // namespace mirubena
