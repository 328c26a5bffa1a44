/*
 * Enters the folder that menuFolder names: it first makes a folder of the program's own when one
 * is missing, then makes it current. On any failure it returns a message naming the folder with
 * native separators, and the current folder stays as it was.
 */
#include "ui/system/StartFolder.h"

#include <QDir>
#include <QFileInfo>

namespace mirubena::StartFolder {

Outcome<> enter(const MenuFolder &folder)
{
    const QString shown = QDir::toNativeSeparators(folder.path);
    // An empty path fails at once. mkpath runs only for a makeWhenMissing folder, and isDir is
    // checked even after it, so a path that is an existing file also fails.
    if (folder.path.isEmpty() || (folder.makeWhenMissing && !QDir().mkpath(folder.path)) ||
        !QFileInfo(folder.path).isDir()) {
        // The wording is picked by makeWhenMissing alone.
        const QString problem = folder.makeWhenMissing ? QStringLiteral("を作れませんでした")
                                                       : QStringLiteral("が見つかりません");
        return Failure{
            QStringLiteral("フォルダー「%1」%2。測定結果は今のフォルダーに保存されます").arg(shown, problem)};
    }
    if (!QDir::setCurrent(folder.path))
        return Failure{
            QStringLiteral("フォルダー「%1」に移れませんでした。測定結果は今のフォルダーに保存されます")
                .arg(shown)};
    return {};
}

} // namespace mirubena::StartFolder
