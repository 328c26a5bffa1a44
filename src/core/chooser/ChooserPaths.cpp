#include "core/chooser/ChooserPaths.h"

#include <QDir>

namespace ChooserPaths {

QString joinChosenFile(const QString &directory, const QString &fileName)
{
    // A "\" ends a directory only where it is the separator; elsewhere it is
    // a legal character of the folder's name.
    const bool backslashSeparates = QDir::separator() == u'\\';
    QString base = directory;
    while (base.endsWith(u'/') || (backslashSeparates && base.endsWith(u'\\')))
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
    while ((slash = clean.indexOf(u'/', slash + 1)) >= 0)
        chain.append(clean.left(slash));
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
        const bool holds = path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

} // namespace ChooserPaths
