/*
 * Implements Environment with Qt's standard dialogs, the system clock and locale, and the working
 * directory, and owns the local file system and printer objects. Message and question boxes share
 * one title and warning icon and name their buttons for page scripts. runModal spins its own event
 * loop, ended by a ModalWatcher, so any widget can be shown modally.
 */
#include "ui/system/DesktopEnvironment.h"

#include "ui/system/LocalFileSystem.h"
#include "ui/system/SystemPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace mirubena {

namespace {

// Ends a local event loop when the watched window is hidden (not merely
// minimised) or destroyed.
class ModalWatcher : public QObject
{
public:
    ModalWatcher(QWidget *window, QEventLoop *loop)
        : m_window(window)
        , m_loop(loop)
    {
        // Destruction quits the loop directly, since a destroyed window sends no later Hide to
        // test.
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The isVisible test tells a real hide from a Hide event while the window stays visible.
        if (watched == m_window && event->type() == QEvent::Hide && !m_window->isVisible())
            m_loop->quit();
        // Returning false lets the window handle the event as usual.
        return false;
    }

private:
    QWidget *m_window;
    QEventLoop *m_loop;
};

} // namespace

DesktopEnvironment::DesktopEnvironment()
    : m_fileSystem(std::make_unique<LocalFileSystem>())
    , m_printer(std::make_unique<SystemPrinter>())
{
}

DesktopEnvironment::~DesktopEnvironment() = default;

void DesktopEnvironment::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("エラーメッセージ"), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setObjectName(QStringLiteral("OK")); // for scripts on a browser's page
    box.exec();
}

QString DesktopEnvironment::inputText(QWidget *parent, const QString &prompt, const QString &title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    // Cancel gives a null string even when text was typed.
    return ok ? text : QString();
}

Environment::Answer DesktopEnvironment::askQuestion(QWidget *parent, const QString &text, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("エラーメッセージ"), text, buttons, parent);
    // Qt's own texts for the three buttons are Japanese: はい, いいえ, キャンセル.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    // Named, so scripts on a browser's page can find them.
    box.button(QMessageBox::Yes)->setObjectName(QStringLiteral("Yes"));
    box.button(QMessageBox::No)->setObjectName(QStringLiteral("No"));
    if (withCancel)
        box.button(QMessageBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any other result, such as the close box, maps to Cancel, or to No when there is no Cancel.
    default:
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

QString DesktopEnvironment::saveFileName(QWidget *parent, const QString &caption,
                                         const QString &suggestedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

void DesktopEnvironment::runModal(QWidget *window)
{
    // The window may be destroyed while the loop runs; the guard keeps removeEventFilter off a
    // deleted object.
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    ModalWatcher watcher(window, &loop);
    // Application modality blocks input to other windows while the nested loop runs.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->removeEventFilter(&watcher);
}

void DesktopEnvironment::quit()
{
    QCoreApplication::exit(0);
}

QDateTime DesktopEnvironment::now() const
{
    return QDateTime::currentDateTime();
}

QLocale DesktopEnvironment::locale() const
{
    return QLocale::system();
}

QString DesktopEnvironment::dataDirectory() const
{
    // The working directory, so the data folder follows wherever the process was started.
    return QDir::currentPath();
}

ChooserFileSystem &DesktopEnvironment::fileSystem()
{
    return *m_fileSystem;
}

PrinterPort &DesktopEnvironment::printer()
{
    return *m_printer;
}

// Long enough to see the strip climb the stem; turbo still looks faster.
std::chrono::milliseconds DesktopEnvironment::countClimbDuration(bool turbo) const
{
    using namespace std::chrono_literals;
    // Turbo halves the climb: 400 ms against 800 ms.
    return turbo ? 400ms : 800ms;
}

} // namespace mirubena
