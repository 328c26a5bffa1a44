#pragma once

#include "ui/system/Environment.h"

#include <memory>

// The real environment: Qt's dialogs, the local clock and locale, this
// machine's file system and its default printer.
class DesktopEnvironment : public Environment
{
public:
    DesktopEnvironment();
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
    mirubena::ChooserFileSystem &fileSystem() override;
    mirubena::PrinterPort &printer() override;
    std::chrono::milliseconds countClimbDuration(bool turbo) const override;

private:
    std::unique_ptr<mirubena::ChooserFileSystem> m_fileSystem;
    std::unique_ptr<mirubena::PrinterPort> m_printer;
};
