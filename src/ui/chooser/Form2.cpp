#include "ui/chooser/Form2.h"

#include "core/Twips.h"
#include "core/chooser/ChooserFileSystem.h"
#include "core/chooser/ChooserPaths.h"
#include "core/chooser/PatternFilter.h"
#include "core/chooser/PictureLoading.h"
#include "ui/system/Environment.h"
#include "ui/widgets/CaptionFrame.h"
#include "ui/widgets/MousePointer.h"
#include "ui/widgets/UiStyle.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace mirubena {

using namespace UiStyle;

namespace {

constexpr int PathRole = Qt::UserRole + 1;

} // namespace

Form2::Form2(Environment &environment, PictureChosen onChosen, QWidget *parent)
    : QWidget(parent, Qt::Dialog)
    , m_env(environment)
    , m_fs(environment.fileSystem())
    , m_onChosen(std::move(onChosen))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("画像指定"));
    setFont(uiFont(Gothic, 11.25, Bold));
    setBackground(this, QColor(0xC0C0C0));
    resize(Twips::toPixels(8040), Twips::toPixels(4665));
    placeWindow(this, 675, 2655);

    Frame1 = new CaptionFrame(QStringLiteral("画像ファイルを指定（ダブルクリック）して下さい"), this);
    place(Frame1, "Frame1", 120, 0, 7935, 4455);
    setBackground(Frame1, QColor(0x80FF80));

    Drive1 = new QComboBox(Frame1);
    place(Drive1, "Drive1", 240, 360, 3615, 360);
    Drive1->setFont(uiFont(Gothic, 12, Plain));
    Dir1 = new QListWidget(Frame1);
    Dir1->setUniformItemSizes(true); // lays out a long folder without measuring each row
    place(Dir1, "Dir1", 240, 960, 3615, 2640);
    Dir1->setFont(uiFont(Gothic, 11.25, Plain));
    Combo1 = new QComboBox(Frame1);
    place(Combo1, "Combo1", 240, 3720, 3615, 405);
    Combo1->setFont(uiFont(Gothic, 14.25, Plain));
    File1 = new QListWidget(Frame1);
    File1->setUniformItemSizes(true);
    place(File1, "File1", 4080, 360, 3615, 3690);
    File1->setFont(uiFont(Gothic, 12, Plain));
    for (QWidget *w : std::initializer_list<QWidget *>{Drive1, Dir1, Combo1, File1})
        setBackground(w, Qt::white);

    // The pattern box offers "*.*" in its list while its field shows the
    // usual picture pattern, which is not itself an entry.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // A plain edit field: typing "*" must stay "*", not complete to the entry.
    Combo1->setCompleter(nullptr);
    Combo1->addItem(QStringLiteral("*.*"));
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("*.jpg;*.bmp"));
    m_pattern = Combo1->currentText();

    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, File1);
    setTabOrder(File1, Combo1);

    // Start on the process's current directory, on the drive that holds it.
    m_drives = m_fs.drives();
    for (const auto &drive : m_drives)
        Drive1->addItem(drive.label, drive.root);
    const QString start = QDir::cleanPath(m_fs.currentDirectory());
    m_driveIndex = ChooserPaths::driveHolding(m_drives, start);
    Drive1->setCurrentIndex(m_driveIndex);
    if (!openDirectory(start) && m_driveIndex >= 0)
        openDirectory(m_drives[m_driveIndex].root);

    connect(Drive1, &QComboBox::activated, this, &Form2::driveChanged);
    connect(Dir1, &QListWidget::itemDoubleClicked, this, &Form2::dirDoubleClicked);
    connect(File1, &QListWidget::itemDoubleClicked, this, &Form2::fileDoubleClicked);
    Dir1->installEventFilter(this);
    File1->installEventFilter(this);
    // Typing reads the folder again and applies the pattern at once; picking
    // "*.*" from the list only changes the field, applied at the next
    // directory change or edit.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &Form2::patternTyped);

    Drive1->setFocus();
}

// Enter in either list does what a double-click on its current item does.
bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Dir1 && Dir1->currentItem()) {
                dirDoubleClicked(Dir1->currentItem());
                return true;
            }
            if (watched == File1 && File1->currentItem()) {
                fileDoubleClicked(File1->currentItem());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A drive opens on its current directory: the process's own for the drive
// that holds it, the root for any other. One that cannot be read leaves the
// lists on the drive they showed.
void Form2::driveChanged(int index)
{
    // Picking the drive already shown is no change.
    if (index < 0 || index >= m_drives.size() || index == m_driveIndex)
        return;
    if (openDirectory(ChooserPaths::directoryOnDrive(m_drives, index, m_fs.currentDirectory()))) {
        m_driveIndex = index;
        return;
    }
    Drive1->setCurrentIndex(m_driveIndex);
}

void Form2::dirDoubleClicked(QListWidgetItem *item)
{
    openDirectory(item->data(PathRole).toString());
}

std::optional<ChooserFileSystem::Listing> Form2::readDirectory(const QString &path)
{
    std::optional<ChooserFileSystem::Listing> listing = m_fs.list(path);
    if (!listing)
        m_env.showMessage(this,
                          QStringLiteral("「%1」を読み込めません。ほかのドライブかフォルダーを選んで下さい")
                              .arg(QDir::toNativeSeparators(path)));
    return listing;
}

bool Form2::openDirectory(const QString &path)
{
    const std::optional<ChooserFileSystem::Listing> listing = readDirectory(path);
    if (!listing)
        return false;
    m_dirPath = path;
    m_files = listing->files;
    fillDirectoryList(path, listing->directories);
    dirChanged();
    if (listing->unspellableFiles > 0)
        tellUnshowableNames(path, listing->unspellableFiles);
    return true;
}

// Once per folder in a run, and over the chooser, not before it: a box that
// comes first, every time, hides what it is about. Its lines end between
// phrases, so the box never breaks a word.
void Form2::tellUnshowableNames(const QString &path, int files)
{
    const QString folder = QDir::cleanPath(path);
    if (m_foldersTold->contains(folder))
        return;
    m_pendingFolder = folder;
    m_pendingNotice = QStringLiteral("「%1」には、\n"
                                     "名前を表示できないファイルが %2 個あります\n"
                                     "（別のコンピューターで付けられた名前です）。\n"
                                     "名前を付け直すと選べるようになります")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(files);
    if (isVisible())
        showPendingNotice();
}

void Form2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After the chooser has been drawn: the notice's box then lies over it.
    if (!m_pendingNotice.isEmpty())
        QTimer::singleShot(0, this, &Form2::showPendingNotice);
}

void Form2::showPendingNotice()
{
    const QString text = std::exchange(m_pendingNotice, QString());
    // Asked again here: the folders told may have been handed over since.
    if (text.isEmpty() || m_foldersTold->contains(m_pendingFolder))
        return;
    m_foldersTold->insert(m_pendingFolder);
    m_env.showMessage(this, text);
}

void Form2::fillDirectoryList(const QString &path, const QStringList &subdirectories)
{
    Dir1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int current = -1;
    for (const ChooserPaths::DirectoryRow &row : ChooserPaths::directoryRows(path, subdirectories)) {
        auto *item = new QListWidgetItem(row.open ? open : closed, row.text, Dir1);
        item->setData(PathRole, row.path);
        if (row.open)
            ++current;
    }
    Dir1->setCurrentRow(current);
}

// Combo1's Change does what Dir1's does: the file list takes the directory
// again, read as it is now (pictures may have been copied in meanwhile), then
// the pattern. A folder that can no longer be read leaves the lists as they were.
void Form2::patternTyped()
{
    const std::optional<ChooserFileSystem::Listing> listing = readDirectory(m_dirPath);
    if (!listing)
        return;
    m_files = listing->files;
    dirChanged();
}

// Dir1's Change, once the directory has been read.
void Form2::dirChanged()
{
    m_pattern = Combo1->currentText();
    refreshFiles();
}

void Form2::refreshFiles()
{
    File1->clear();
    File1->addItems(PatternFilter(m_pattern).filter(m_files));
}

void Form2::fileDoubleClicked(QListWidgetItem *item)
{
    const QString name = item->text();
    const QString path = ChooserPaths::joinPath(m_dirPath, name);
    const MousePointer before = mousePointer();
    setMousePointer(MousePointer::Hourglass);
    const Outcome<QImage> loaded = loadPicture(path, m_pictureSize);
    setMousePointer(before);
    if (!loaded) {
        m_env.showMessage(this, loaded.message());
        return;
    }
    m_onChosen(loaded.value(), name);
    close();
}

} // namespace mirubena
