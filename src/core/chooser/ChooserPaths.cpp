/*
 * Turns paths and volume lists into what the picture chooser shows: joined paths, chains of
 * ancestors from the root down, drive lists with their labels, indented directory rows and sorted
 * file names. driveHolding and directoryOnDrive rest on rootHolding's closest-root match, and
 * directoryRows rests on ancestors and joinPath. No function keeps state between calls.
 */
#include "core/chooser/ChooserPaths.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace mirubena::ChooserPaths {

QString joinPath(const QString &directory, const QString &name)
{
    // A "\" ends a directory only where it is the separator; elsewhere it is
    // a legal character of the folder's name.
    const bool backslashSeparates = QDir::separator() == u'\\';
    QString base = directory;
    // Every trailing separator goes, so "a//" gives "a/name"; "/" and "C:/" become "" and "C:",
    // and the "/" added below restores them. An empty directory gives "/name".
    while (base.endsWith(u'/') || (backslashSeparates && base.endsWith(u'\\')))
        base.chop(1);
    return base + u'/' + name;
}

bool isWindowsDeviceName(const QString &fileName)
{
    // Blanks before the dot count for nothing, as Windows reads the name.
    const QString base = fileName.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                     QStringLiteral("NUL")};
    if (devices.contains(base))
        return true;
    // COM0 and LPT0 fail the 1 to 9 test, and COM10 fails the length of four.
    return base.size() == 4 &&
           (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           base[3] >= u'1' && base[3] <= u'9';
}

QStringList ancestors(const QString &path)
{
    // cleanPath drops "." and ".." and any trailing "/", so "/home/u/" gives the same chain as
    // "/home/u".
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QStringList chain;
    qsizetype slash = clean.indexOf(u'/');
    // A name with no "/" at all is a chain of itself alone.
    if (slash < 0)
        return {clean};
    // Trace for "/home/u": the first slash at 0 gives "/", the slash at 5 gives "/home", and the
    // size test below adds "/home/u".
    chain.append(clean.left(slash + 1)); // "/" or "C:/"
    while ((slash = clean.indexOf(u'/', slash + 1)) >= 0)
        chain.append(clean.left(slash));
    // For a bare root such as "C:/" the whole path is already the first entry; comparing sizes
    // keeps it from appearing twice.
    if (clean.size() > chain.first().size())
        chain.append(clean);
    return chain;
}

int rootHolding(const QStringList &roots, const QString &path)
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < roots.size(); ++i) {
        const QString &root = roots[i];
        // The added "/" keeps "/media/usb2" from counting as held by "/media/usb"; a root that
        // already ends in "/", such as "/" or "C:/", is used as it is.
        const bool holds = path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
        // Strict ">" keeps the first of two roots of equal length when a root is listed twice.
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

QList<ChooserFileSystem::Drive> mountedDrives(const QList<Volume> &volumes)
{
    // The trailing "/" of each prefix keeps "/media" and "/mnt" themselves out of the list.
    static const QStringList userRoots{QStringLiteral("/media/"), QStringLiteral("/mnt/"),
                                       QStringLiteral("/run/media/")};
    QList<ChooserFileSystem::Drive> mounted;
    for (const Volume &volume : volumes) {
        const bool userVolume = std::any_of(userRoots.begin(), userRoots.end(), [&](const QString &prefix) {
            return volume.root.startsWith(prefix);
        });
        if (!userVolume)
            continue;
        // An unnamed "/media/usb" is shown as "/media/usb [usb]".
        const QString name = volume.name.isEmpty() ? QDir(volume.root).dirName() : volume.name;
        mounted.append({volume.root, QStringLiteral("%1 [%2]").arg(volume.root, name)});
    }
    std::sort(mounted.begin(), mounted.end(), [](const auto &a, const auto &b) { return a.root < b.root; });
    // "/" never starts with one of the prefixes, so it is never among the mounted volumes and
    // cannot appear twice.
    return QList<ChooserFileSystem::Drive>{{QStringLiteral("/"), QStringLiteral("/")}} + mounted;
}

QList<ChooserFileSystem::Drive> letterDrives(const QList<Volume> &roots)
{
    QList<ChooserFileSystem::Drive> drives;
    for (const Volume &root : roots) {
        // "C:/" gives "c:".
        QString label = root.root.left(2).toLower();
        if (!root.name.isEmpty())
            label += QStringLiteral(" [%1]").arg(root.name);
        drives.append({root.root, label});
    }
    return drives;
}

int driveHolding(const QList<ChooserFileSystem::Drive> &drives, const QString &path)
{
    QStringList roots;
    for (const auto &drive : drives)
        roots.append(drive.root);
    return rootHolding(roots, path);
}

QString directoryOnDrive(const QList<ChooserFileSystem::Drive> &drives, int drive,
                         const QString &currentDirectory)
{
    const QString current = QDir::cleanPath(currentDirectory);
    // When the current directory lies on another drive, or on none (-1), the picked drive opens at
    // its root.
    return driveHolding(drives, current) == drive ? current : drives.at(drive).root;
}

QList<DirectoryRow> directoryRows(const QString &path, const QStringList &subdirectories)
{
    QList<DirectoryRow> rows;
    const QStringList chain = ancestors(path);
    int depth = 0;
    for (const QString &ancestor : chain) {
        // Only the root row keeps its full path, as "C:\" on Windows; each deeper row shows only
        // its folder's name.
        const QString name = depth == 0 ? QDir::toNativeSeparators(ancestor) : QFileInfo(ancestor).fileName();
        rows.append({QString(depth * 2, u' ') + name, ancestor, true});
        ++depth;
    }
    for (const QString &sub : subdirectories)
        rows.append({QString(depth * 2, u' ') + sub, joinPath(path, sub), false});
    return rows;
}

// Each name's collation key is made once, from the name with its case folded
// (the collator of the C locale ignores case settings), so the sort itself
// only compares bytes: 20,000 names sort in milliseconds.
void sortNames(QStringList &names, const QCollator &collator)
{
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.emplace_back(collator.sortKey(names.at(i).toCaseFolded()), i);
    std::sort(keys.begin(), keys.end(), [&names](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first);
        // Keys tie only for names equal but for case; comparing the names in UTF-16 code order
        // then makes the order the same on every run.
        return order != 0 ? order < 0 : names.at(a.second) < names.at(b.second);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto &key : keys)
        sorted.append(std::move(names[key.second]));
    names = std::move(sorted);
}

} // namespace mirubena::ChooserPaths
