#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace mirubena {

// What the picture chooser needs of the file system. The chooser never
// changes the process's current directory through it.
class ChooserFileSystem
{
public:
    struct Drive
    {
        QString root;  // "/" , "/media/usb" or "C:/"
        QString label; // what the drive list shows
    };

    struct Listing
    {
        QStringList directories;  // names, sorted
        QStringList files;        // names, sorted
        int unspellableFiles = 0; // files whose names this system cannot show
    };

    virtual ~ChooserFileSystem() = default;

    virtual QList<Drive> drives() const = 0;
    virtual QString currentDirectory() const = 0;
    // Nothing when the directory cannot be read.
    virtual std::optional<Listing> list(const QString &directory) const = 0;
};

} // namespace mirubena
