/*
 * Declares the desktop Environment, which owns its file system and printer and hands out
 * references to them.
 */
#pragma once

#include "ui/system/Environment.h"

#include <memory>

namespace mirubena {

// The real environment: Qt's dialogs, the local clock and locale, this
// machine's file system and its default printer.
class DesktopEnvironment : public Environment
{
public:
    DesktopEnvironment();
    // Defined in the .cpp, where the owned types are complete, as unique_ptr requires.
    ~DesktopEnvironment() override;

    void showMessage(QWidget *parent, const QString &text) override;
    QString inputText(QWidget *parent, const QString &prompt, const QString &title) override;
    Answer askQuestion(QWidget *parent, const QString &text, bool withCancel) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override;
    void runModal(QWidget *window) override;
    void quit() override;
    QDateTime now() const override;
    QLocale locale() const override;
    QString dataDirectory() const override;
    ChooserFileSystem &fileSystem() override;
    PrinterPort &printer() override;
    std::chrono::milliseconds countClimbDuration(bool turbo) const override;

private:
    // Owned for this object's lifetime; references from fileSystem() and printer() live as long as
    // it does.
    std::unique_ptr<ChooserFileSystem> m_fileSystem;
    std::unique_ptr<PrinterPort> m_printer;
};

} // namespace mirubena
