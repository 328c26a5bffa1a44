#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <chrono>
#include <functional>

class QWidget;

namespace mirubena {

class ChooserFileSystem;
class PrinterPort;

// Everything the windows reach outside themselves: modal dialogs and windows,
// the clock and locale, the file system of the picture chooser, the printer,
// and ending the program. The desktop gives the real ones; tests script them.
class Environment
{
public:
    virtual ~Environment() = default;

    // A modal message box: exclamation icon, one OK button, title "エラーメッセージ".
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // A modal input dialog with an empty field; Cancel gives "".
    virtual QString inputText(QWidget *parent, const QString &prompt, const QString &title) = 0;
    // A modal question in the same style, with はい and いいえ, and キャンセル
    // when withCancel is set; closing the box counts as キャンセル (or いいえ).
    enum class Answer { Yes, No, Cancel };
    virtual Answer askQuestion(QWidget *parent, const QString &text, bool withCancel) = 0;
    // A modal save-file dialog starting at suggestedPath; "" when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                 const QString &filter) = 0;
    // Shows the window modally and returns once it is hidden or destroyed.
    virtual void runModal(QWidget *window) = 0;
    // Ends the program at once, with all its windows.
    virtual void quit() = 0;

    virtual QDateTime now() const = 0;
    virtual QLocale locale() const = 0;
    // The folder that holds the data file: the process's current directory.
    virtual QString dataDirectory() const = 0;
    virtual ChooserFileSystem &fileSystem() = 0;
    virtual PrinterPort &printer() = 0;
    // How long the progress strip takes to climb after a count, so a pupil
    // can watch it; the count itself is over at once.
    virtual std::chrono::milliseconds countClimbDuration(bool turbo) const = 0;

    // Where the device has a picture picker of its own (a browser's), opens it
    // and returns true; the chosen file's bytes and name come to `chosen`
    // later. Elsewhere false: the program's own chooser lists the folders.
    using PictureChosen = std::function<void(const QByteArray &content, const QString &fileName)>;
    virtual bool pickPicture(QWidget *, const PictureChosen &) { return false; }
    // Where the device keeps files of its own apart from the program's
    // folder (a browser's), a data file can also be picked there: true, and
    // pickDataFile opens the device's picker; the chosen file's bytes and
    // name come to `chosen` later, and nothing when none is chosen.
    using FileChosen = PictureChosen;
    virtual bool picksDataFiles() const { return false; }
    virtual void pickDataFile(QWidget *, const FileChosen &) {}
    // After lines were appended to the data file at `path`: where storage
    // needs more than the file system (a browser's), it is kept and offered.
    virtual void dataFileSaved(QWidget *, const QString &) {}
};

} // namespace mirubena
