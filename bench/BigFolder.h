#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A folder of 20,000 files of four kinds (three of them pictures by the
// chooser's pattern) and a few subfolders, made once per run.
namespace BigFolder {

inline constexpr int FileCount = 20000;

inline QString path()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const char16_t *kinds[] = {u"DSC_%1.JPG", u"leaf%1.jpg", u"葉っぱ%1.bmp", u"memo%1.txt"};
        for (int i = 0; i < FileCount; ++i) {
            QFile file(dir.filePath(QString::fromUtf16(kinds[i % 4]).arg(i, 5, 10, QChar(u'0'))));
            file.open(QIODevice::WriteOnly);
        }
        for (int i = 0; i < 20; ++i)
            QDir(dir.path()).mkdir(QStringLiteral("フォルダー%1").arg(i));
        return true;
    }();
    Q_UNUSED(made);
    return dir.path();
}

} // namespace BigFolder
