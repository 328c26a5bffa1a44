/*
 * Dialog calls record what they were asked and take their answers from queues the test filled
 * beforehand, falling back to a cancel-like answer once a queue runs dry. The printer paints each
 * job onto white page images it keeps. The file system defers to the real one except for scripted
 * drives, a scripted current directory and listed unreadable directories. runModal hands each
 * shown window to the test's script.
 */
#include "support/ScriptedEnvironment.h"

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace mirubena;

Outcome<> RecordingPrinter::print(const QString &, const PrintJob &job)
{
    // A set failure message ends the call before any page exists, so documents gains no entry.
    if (!failWith.isEmpty())
        return Failure{failWith};
    QList<QImage> pages;
    auto startPage = [&] {
        QImage page(pageSize, QImage::Format_RGB32);
        // 300 / 0.0254 rounds to 11811 dots per metre, so the image reports 300 dpi to a painter
        // working in physical units.
        page.setDotsPerMeterX(qRound(Dpi / 0.0254));
        page.setDotsPerMeterY(qRound(Dpi / 0.0254));
        page.fill(Qt::white);
        pages.append(page);
    };
    startPage();
    QPainter painter(&pages.last());
    const bool ok = job(painter, [&] {
        // The painter is ended before the next page is appended, since appending may move the page
        // images it draws on.
        painter.end();
        startPage();
        return painter.begin(&pages.last());
    });
    painter.end();
    // The pages drawn are kept even when the job reports failure.
    documents.append(pages);
    if (!ok)
        return Failure{QStringLiteral("printing failed")};
    return {};
}

QList<ChooserFileSystem::Drive> ScriptedFileSystem::drives() const
{
    return driveList.isEmpty() ? LocalFileSystem::drives() : driveList;
}

QString ScriptedFileSystem::currentDirectory() const
{
    return current.isEmpty() ? LocalFileSystem::currentDirectory() : current;
}

std::optional<ChooserFileSystem::Listing> ScriptedFileSystem::list(const QString &directory) const
{
    // The asked path is cleaned first, so it still matches a cleaned entry when it carries a
    // trailing slash.
    if (unreadable.contains(QDir::cleanPath(directory)))
        return std::nullopt;
    return LocalFileSystem::list(directory);
}

ScriptedEnvironment::ScriptedEnvironment()
    : clock(QDate(2026, 10, 22), QTime(15, 5))
{
    dataFolder = m_dataHome.path(); // the folder is made after the public members
}

void ScriptedEnvironment::showMessage(QWidget *, const QString &text)
{
    messages.append(text);
}

QString ScriptedEnvironment::inputText(QWidget *, const QString &prompt, const QString &title)
{
    inputPrompts.append(prompt + u'|' + title);
    return inputs.isEmpty() ? QString() : inputs.dequeue();
}

Environment::Answer ScriptedEnvironment::askQuestion(QWidget *, const QString &text, bool withCancel)
{
    questions.append(text);
    if (!answers.isEmpty())
        return answers.dequeue();
    // With no scripted answer left, a question with a cancel button gets Cancel and one without
    // gets No.
    return withCancel ? Answer::Cancel : Answer::No;
}

QString ScriptedEnvironment::saveFileName(QWidget *, const QString &caption, const QString &suggestedPath,
                                          const QString &filter)
{
    saveDialogs.append(caption + u'|' + suggestedPath + u'|' + filter);
    return savePaths.isEmpty() ? QString() : savePaths.dequeue();
}

QString ScriptedEnvironment::dataDirectory() const
{
    return dataFolder;
}

void ScriptedEnvironment::pickDataFile(QWidget *, const FileChosen &chosen)
{
    ++filePickerOpenings;
    if (pickedFiles.isEmpty()) {
        // With no file queued, the callback is kept and not called here, as when a user closes the
        // picker without choosing.
        heldPick = chosen;
        return;
    }
    const PickedFile picked = pickedFiles.dequeue();
    chosen(picked.content, picked.fileName);
}

// Shows the window as the desktop would, lets the script act on it, and
// returns as a modal wait ends; a window the script left open is hidden.
void ScriptedEnvironment::runModal(QWidget *window)
{
    modalWindows.append(window->objectName());
    // The guard becomes null if the script deletes the window, and the final hide is then skipped.
    QPointer<QWidget> guard(window);
    window->show();
    if (modalScript)
        modalScript(window);
    if (guard && guard->isVisible())
        guard->hide();
}
