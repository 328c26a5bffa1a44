#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A folder deleted while the program runs, as when a USB stick is pulled
// out: made and removed at once. With currentFolder it is first made the
// process's current folder, which the object puts back when it goes.
// (Windows does not delete a folder a program has as its current folder.)
class GoneFolder
{
public:
    explicit GoneFolder(bool currentFolder)
        : m_startFolder(QDir::currentPath())
    {
        QTemporaryDir folder;
        m_valid = folder.isValid() && (!currentFolder || QDir::setCurrent(folder.path()));
        m_path = folder.path();
    }
    ~GoneFolder() { QDir::setCurrent(m_startFolder); }
    GoneFolder(const GoneFolder &) = delete;
    GoneFolder &operator=(const GoneFolder &) = delete;

    bool isValid() const { return m_valid; }
    // A file in the folder that is gone.
    QString filePath(const QString &name) const { return m_path + u'/' + name; }

private:
    QString m_startFolder;
    QString m_path;
    bool m_valid = false;
};
