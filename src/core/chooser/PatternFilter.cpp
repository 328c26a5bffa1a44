/*
 * Splits a ";"-separated pattern into trimmed masks once, at construction, then tries each name
 * against them in turn, stopping at the first that matches; filter keeps the names in their given
 * order.
 */
#include "core/chooser/PatternFilter.h"

namespace mirubena {

namespace {

// Iterative wildcard match with backtracking to the last "*".
bool wildcardMatch(QStringView mask, QStringView name)
{
    // star is the mask position of the last "*" seen, and resume is the name position it was last
    // tried from.
    qsizetype m = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || mask[m].toCaseFolded() == name[n].toCaseFolded())) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == u'*') {
            star = m++;
            resume = n;
        } else if (star >= 0) {
            // Backtrack: the last "*" takes one more character of the name, and matching restarts
            // just after it.
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match nothing, so "a*" matches "a".
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

} // namespace

PatternFilter::PatternFilter(const QString &pattern)
{
    for (const QString &mask : pattern.split(u';')) {
        const QString trimmed = mask.trimmed();
        // Empty masks from ";;" or a trailing ";" are dropped, so a blank pattern matches no name.
        if (!trimmed.isEmpty())
            m_masks.append(trimmed);
    }
}

bool PatternFilter::matches(const QString &fileName) const
{
    for (const QString &mask : m_masks) {
        // "*.*" is tested by itself because the wildcard match would demand a dot in the name.
        if (mask == u"*.*" || wildcardMatch(mask, fileName))
            return true;
    }
    return false;
}

QStringList PatternFilter::filter(const QStringList &fileNames) const
{
    QStringList matching;
    for (const QString &name : fileNames) {
        if (matches(name))
            matching.append(name);
    }
    return matching;
}

} // namespace mirubena
