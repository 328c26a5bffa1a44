#include "ui/system/LocalFileSystem.h"

#include "ui/system/PlatformDrives.h"
#include "ui/system/PlatformListing.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

QList<ChooserFileSystem::Drive> LocalFileSystem::drives() const
{
    return platformDrives();
}

QString LocalFileSystem::currentDirectory() const
{
    const QString current = QDir::currentPath();
    if (!current.isEmpty())
        return current;
    // The working directory was deleted under us and the system no longer
    // names it; the shell that started us still does, so the chooser can
    // say which folder is gone.
    const QString shell = qEnvironmentVariable("PWD");
    return QDir::isAbsolutePath(shell) ? QDir::cleanPath(shell) : QString();
}

namespace {

// Sorts names alphabetically in the user's language, without regard to case,
// as a file list shows them. Each name's collation key is made once, from the
// name with its case folded (the collator of the C locale ignores case
// settings), so the sort itself only compares bytes.
void sortNames(QStringList &names, const QCollator &collator)
{
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.emplace_back(collator.sortKey(names.at(i).toCaseFolded()), i);
    std::sort(keys.begin(), keys.end(), [&names](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : names.at(a.second) < names.at(b.second);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto &key : keys)
        sorted.append(std::move(names[key.second]));
    names = std::move(sorted);
}

} // namespace

std::optional<ChooserFileSystem::Listing> LocalFileSystem::list(const QString &directory) const
{
    const QFileInfo info(directory);
    if (!info.isDir() || !info.isReadable())
        return std::nullopt;
    std::optional<Listing> listing = readDirectoryUnsorted(directory);
    if (!listing)
        return std::nullopt;
    const QCollator collator;
    sortNames(listing->directories, collator);
    sortNames(listing->files, collator);
    return listing;
}
