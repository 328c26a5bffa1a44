#include "ui/system/PlatformFonts.h"

#include "ui/system/WebStorage.h"

#include <QFont>
#include <QFontDatabase>

// Qt's private interface: it holds within one minor release of Qt.
#include <qpa/qplatformfontdatabase.h>

namespace mirubena::PlatformFonts {

// The browser lends no fonts: the page fetched the bundled IPA Gothic cut to
// the program's characters, and it stands in for every Japanese family.
void registerAliases(const QStringList &families)
{
    static const QStringList bundled = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(QString::fromLatin1(WebStorage::FontFile)));
    if (bundled.isEmpty())
        return;
    for (const QString &family : families)
        QPlatformFontDatabase::registerAliasToFontFamily(bundled.first(), family);
}

} // namespace mirubena::PlatformFonts
