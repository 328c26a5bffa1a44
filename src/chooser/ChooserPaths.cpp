/*
 * Path helpers for the chooser: joining a folder and a file name with exactly one forward slash,
 * and listing each folder from a path's root down to the path itself.
 */
#include "ChooserPaths.h"

#include <QDir>

namespace ChooserPaths {

QString joinChosenFile(const QString &directory, const QString &fileName)
{
    QString base = directory;
    while (base.endsWith(u'/') || base.endsWith(u'\\'))
        base.chop(1);
    return base + u'/' + fileName;
}

QStringList ancestors(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QStringList chain;
    qsizetype slash = clean.indexOf(u'/');
    if (slash < 0)
        return {clean};
    chain.append(clean.left(slash + 1)); // "/" or "C:/"
    // Each further slash closes one more ancestor: "/a/b/c" gives "/", "/a", "/a/b" here, then the
    // whole path below.
    while ((slash = clean.indexOf(u'/', slash + 1)) >= 0)
        chain.append(clean.left(slash));
    if (clean.size() > chain.first().size())
        chain.append(clean);
    return chain;
}

} // namespace ChooserPaths
