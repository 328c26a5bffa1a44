#pragma once

#include <QString>
#include <QStringList>

// Paths as the picture chooser handles them: absolute, with "/" separators.
namespace ChooserPaths {

// The directory joined with the chosen file's name. A root keeps its one
// separator: "/" gives "/a.bmp", "C:/" gives "C:/a.bmp". A trailing "\" sign
// is dropped only where it is the separator: "pics\" names a folder elsewhere.
QString joinChosenFile(const QString &directory, const QString &fileName);

// The path's ancestors from its root down to the path itself:
// "/home/u" gives "/", "/home", "/home/u".
QStringList ancestors(const QString &path);

// Of the given roots, the index of the one that holds the path most closely
// ("/media/usb" before "/" for "/media/usb/pics"), or -1 when none does.
int rootHolding(const QStringList &roots, const QString &path);

} // namespace ChooserPaths
