#pragma once

#include "core/results/PrinterPort.h"
#include "ui/system/Environment.h"
#include "ui/system/LocalFileSystem.h"

#include <QImage>
#include <QList>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A printer that draws every page onto an image at 300 dpi, so tests can read
// exact positions; it can also be told to fail like a missing printer.
class RecordingPrinter : public mirubena::PrinterPort
{
public:
    static constexpr int Dpi = 300;
    QSize pageSize{2480, 3508}; // A4 at 300 dpi
    QString failWith;           // when set, print() fails with this message
    bool noDefaultPrinter = false;
    QList<QList<QImage>> documents;

    bool hasDefaultPrinter() const override { return !noDefaultPrinter; }
    mirubena::Outcome<> print(const QString &documentName, const mirubena::PrintJob &job) override;
};

// The real file system, except for directories the test declares unreadable
// (tests run as root, where permissions cannot make a directory unreadable).
class ScriptedFileSystem : public mirubena::LocalFileSystem
{
public:
    QString current;
    QList<Drive> driveList;
    QSet<QString> unreadable;

    QList<Drive> drives() const override;
    QString currentDirectory() const override;
    std::optional<Listing> list(const QString &directory) const override;
};

// Answers dialogs from a script and records what the program showed.
class ScriptedEnvironment : public mirubena::Environment
{
public:
    ScriptedEnvironment();

    QStringList messages;                       // every message box text, in order
    QQueue<QString> inputs;                     // answers for input dialogs ("" = Cancel)
    QStringList inputPrompts;                   // prompt and title of each input dialog
    QQueue<Answer> answers;                     // answers for questions (none left = Cancel, or No)
    QStringList questions;                      // every question's text, in order
    QQueue<QString> savePaths;                  // answers for save dialogs ("" = cancelled)
    QStringList saveDialogs;                    // caption, suggested path and filter of each
    QString dataFolder;                         // where the data file lives: a fresh empty folder of its own
    std::function<void(QWidget *)> modalScript; // acts on a window shown modally
    QList<QString> modalWindows;                // objectName of each modally shown window
    int quitCalls = 0;
    QDateTime clock;
    QLocale localeInUse = QLocale::c();
    ScriptedFileSystem files;
    RecordingPrinter recordingPrinter;
    // A device with a file picker of its own (a browser's): off unless set.
    // Each opening takes the next picked file and hands it over at once;
    // with none left it keeps the callback in heldPick, for a test that
    // answers later (or never, as when nothing is chosen).
    struct PickedFile
    {
        QByteArray content;
        QString fileName;
    };
    bool deviceFilePicker = false;
    QQueue<PickedFile> pickedFiles;
    FileChosen heldPick;
    int filePickerOpenings = 0;

    void showMessage(QWidget *parent, const QString &text) override;
    QString inputText(QWidget *parent, const QString &prompt, const QString &title) override;
    Answer askQuestion(QWidget *parent, const QString &text, bool withCancel) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override;
    void runModal(QWidget *window) override;
    void quit() override { ++quitCalls; }
    QDateTime now() const override { return clock; }
    QLocale locale() const override { return localeInUse; }
    QString dataDirectory() const override;
    bool picksDataFiles() const override { return deviceFilePicker; }
    void pickDataFile(QWidget *parent, const FileChosen &chosen) override;
    mirubena::ChooserFileSystem &fileSystem() override { return files; }
    mirubena::PrinterPort &printer() override { return recordingPrinter; }
    std::chrono::milliseconds climb{0}; // the strip's climb after a count; none unless a test sets it
    std::chrono::milliseconds countClimbDuration(bool) const override { return climb; }

private:
    QTemporaryDir m_dataHome; // the default data folder, gone with the environment
};
