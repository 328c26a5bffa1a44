#pragma once

#include <QByteArray>
#include <QString>

// The browser's side of files: the program's folder kept in the browser's
// own storage (IndexedDB) across reloads, the bundled font fetched beside the
// page, and files handed to the user as downloads or a new tab.
namespace mirubena::WebStorage {

// The folder that holds Zelk.dat, kept in IndexedDB.
inline constexpr const char *Folder = "/mirubena";
// Where the page's font file is put before the windows open.
inline constexpr const char *FontFile = "/fonts/ipag-mirubena.ttf";
// The font's address, next to the page.
inline constexpr const char *FontUrl = "ipag-mirubena.ttf";

// Mounts the stored folder and reads it back from the browser's storage,
// then makes it the current folder; false when the browser keeps nothing.
bool open();
// Fetches the bundled font into FontFile; false when it did not come.
bool fetchFont();
// Writes the stored folder back to the browser's storage; the browser's
// words when it could not (a full storage among them).
QString keep();
// Offers bytes as a download with the given file name.
void download(const QByteArray &content, const QString &fileName);
// Shows a PDF in a new tab; false when the browser blocked the tab.
bool showPdf(const QByteArray &pdf);

} // namespace mirubena::WebStorage
