#pragma once

#include "core/chooser/ChooserFileSystem.h"

#include <QImage>
#include <QSet>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;

namespace mirubena {

class Environment;

// Form2, the picture chooser: drive, directory and file lists and the
// pattern box. A double-click on a file that loads hands the picture to the
// main window and closes the chooser; one that does not load says so and
// leaves everything as it was.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    using PictureChosen = std::function<void(const QImage &picture, const QString &fileName)>;

    Form2(Environment &environment, PictureChosen onChosen, QWidget *parent = nullptr);

    QString directoryPath() const { return m_dirPath; } // Dir1's path
    QString filePattern() const { return m_pattern; }   // File1's pattern

    QGroupBox *Frame1;
    QComboBox *Drive1;  // drives
    QListWidget *Dir1;  // ancestors of the current directory, then its subdirectories
    QListWidget *File1; // files of Dir1's path matching the pattern
    QComboBox *Combo1;  // the pattern box

    // Opens a directory as a double-click in Dir1 does.
    bool openDirectory(const QString &path);

    // The size a chosen picture is decoded to (the load view's surface), so
    // a photo of any size loads quickly; invalid decodes at the file's size.
    void setPictureSize(QSize size) { m_pictureSize = size; }

    // The folders whose unshowable file names the user has been told of in
    // this run, kept by whoever opens the chooser, so each is told once; by
    // default the chooser keeps its own.
    void setFoldersTold(QSet<QString> *folders) { m_foldersTold = folders; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void driveChanged(int index);
    void dirDoubleClicked(QListWidgetItem *item);
    void dirChanged();
    void patternTyped();
    std::optional<ChooserFileSystem::Listing> readDirectory(const QString &path);
    void fileDoubleClicked(QListWidgetItem *item);
    void refreshFiles();
    void fillDirectoryList(const QString &path, const QStringList &subdirectories);
    void tellUnshowableNames(const QString &path, int files);
    void showPendingNotice();

    Environment &m_env;
    ChooserFileSystem &m_fs;
    PictureChosen m_onChosen;
    QString m_dirPath;
    QString m_pattern;
    QList<ChooserFileSystem::Drive> m_drives;
    QStringList m_files; // every file of m_dirPath, before the pattern
    int m_driveIndex = -1;
    QSize m_pictureSize;
    QSet<QString> m_ownFoldersTold;
    QSet<QString> *m_foldersTold = &m_ownFoldersTold;
    QString m_pendingNotice; // to show once the chooser is on the screen
    QString m_pendingFolder; // the folder it is about
};

} // namespace mirubena
