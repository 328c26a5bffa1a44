#pragma once

#include <QString>
#include <QStringList>

namespace mirubena {

// A file list's pattern: wildcard masks separated by ";", matched without
// regard to case. "*" stands for any run of characters, "?" for one; "*.*"
// matches every name, dot or not, as users of drive-letter systems expect.
class PatternFilter
{
public:
    explicit PatternFilter(const QString &pattern);

    bool matches(const QString &fileName) const;
    QStringList filter(const QStringList &fileNames) const;

private:
    QStringList m_masks;
};

} // namespace mirubena
