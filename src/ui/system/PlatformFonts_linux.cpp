#include "ui/system/PlatformFonts.h"

#include <QFont>
#include <QFontDatabase>

// Qt's private interface: it holds within one minor release of Qt.
#include <qpa/qplatformfontdatabase.h>

namespace mirubena::PlatformFonts {

void registerAliases(const QStringList &families)
{
    for (const QString &family : families) {
        for (const QString &installed : QFont::substitutes(family)) {
            if (QFontDatabase::hasFamily(installed)) {
                QPlatformFontDatabase::registerAliasToFontFamily(installed, family);
                break;
            }
        }
    }
}

} // namespace mirubena::PlatformFonts
