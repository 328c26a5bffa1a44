#pragma once

#include "core/chooser/ChooserFileSystem.h"

#include <QList>
#include <QString>
#include <QStringList>

class QCollator;

// Paths as the picture chooser handles them: absolute, with "/" separators.
namespace mirubena::ChooserPaths {

// The directory joined with a name in it, a file's or a folder's. A root
// keeps its one separator: "/" gives "/a.bmp", "C:/" gives "C:/a.bmp". A
// trailing "\" sign is dropped only where it is the separator: "pics\" names
// a folder elsewhere.
QString joinPath(const QString &directory, const QString &name);

// The path's ancestors from its root down to the path itself:
// "/home/u" gives "/", "/home", "/home/u".
QStringList ancestors(const QString &path);

// Of the given roots, the index of the one that holds the path most closely
// ("/media/usb" before "/" for "/media/usb/pics"), or -1 when none does.
int rootHolding(const QStringList &roots, const QString &path);

// A volume the system has mounted, or a drive letter's root: its root path
// ("/media/usb", "C:/") and the name it was given ("" for none).
struct Volume
{
    QString root;
    QString name;
};

// The drive list where there are no drive letters: the root, then the
// volumes a user mounts or plugs in (under /media, /mnt or /run/media) in
// the order of their paths, each shown as "root [name]", the folder's name
// standing in for a volume without one. Other mounts are the system's own.
QList<ChooserFileSystem::Drive> mountedDrives(const QList<Volume> &volumes);

// The drive list of drive letters, in the system's order, each shown as
// "c: [NAME]", or "c:" for a drive without a name.
QList<ChooserFileSystem::Drive> letterDrives(const QList<Volume> &roots);

// The drive whose root holds the path most closely, or -1.
int driveHolding(const QList<ChooserFileSystem::Drive> &drives, const QString &path);

// Where a drive picked in the drive list opens: the current directory on the
// drive that holds it, the drive's root on any other.
QString directoryOnDrive(const QList<ChooserFileSystem::Drive> &drives, int drive,
                         const QString &currentDirectory);

// One row of the directory list: the path's ancestors from its root down,
// opened, then its subdirectories, closed; each indented two blanks a level
// below the root, which is written with the system's own separators.
struct DirectoryRow
{
    QString text;
    QString path;
    bool open = false;

    bool operator==(const DirectoryRow &) const = default;
};
QList<DirectoryRow> directoryRows(const QString &path, const QStringList &subdirectories);

// Whether Windows takes the file name for a device (CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9, in any case, whatever follows a dot): another
// system may write such a file, and Windows opens the device instead.
bool isWindowsDeviceName(const QString &fileName);

// Names in the order a file list shows them: alphabetical in the collator's
// language, without regard to case; names equal but for case in code order.
void sortNames(QStringList &names, const QCollator &collator);

} // namespace mirubena::ChooserPaths
