#include "ui/system/WebStorage.h"

#include <QDir>
#include <QFileDialog>

#include <emscripten.h>

namespace mirubena::WebStorage {

namespace {

// The browser's side is JavaScript, which clang-format would break.
// clang-format off

// 1 when the folder came back from IndexedDB, 0 when only memory holds it.
EM_ASYNC_JS(int, mountStoredFolder, (const char *folder), {
    const path = UTF8ToString(folder);
    try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        return 0;
    }
    return await new Promise(done => FS.syncfs(true, error => done(error ? 0 : 1)));
});

EM_ASYNC_JS(int, fetchFile, (const char *url, const char *path), {
    try {
        const response = await fetch(UTF8ToString(url));
        if (!response.ok)
            return 0;
        const bytes = new Uint8Array(await response.arrayBuffer());
        const target = UTF8ToString(path);
        FS.mkdirTree(target.substring(0, target.lastIndexOf('/')));
        FS.writeFile(target, bytes);
        return 1;
    } catch (e) {
        return 0;
    }
});

// The error's text, or "" once IndexedDB holds the folder. Emscripten's
// IndexedDB file system misses a write that fails on its own (it reports
// success) and a transaction the browser aborts, as a full storage does at
// commit (it never answers, and the program would wait for ever): the
// save's transaction is watched here for both.
EM_ASYNC_JS(char *, syncStoredFolder, (), {
    const said = await new Promise(done => {
        const words = error => String((error && (error.message || error.name)) || error || "AbortError");
        const opened = IDBDatabase.prototype.transaction;
        let over = false;
        const finish = text => {
            if (over)
                return;
            over = true;
            IDBDatabase.prototype.transaction = opened;
            done(text);
        };
        IDBDatabase.prototype.transaction = function(...args) {
            const transaction = opened.apply(this, args);
            transaction.addEventListener('error', event => finish(words(event.target.error)));
            transaction.addEventListener('abort', () => finish(words(transaction.error)));
            return transaction;
        };
        // A storage layer that throws, or a browser that never answers, is a
        // refusal too: the download still holds every line.
        setTimeout(() => finish("TimeoutError"), 15000);
        try {
            FS.syncfs(false, error => finish(error ? words(error) : ""));
        } catch (error) {
            finish(words(error));
        }
    });
    return allocateUTF8(said);
});

EM_JS(int, openPdfTab, (const char *bytes, int size), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type : 'application/pdf'});
    const opened = window.open(URL.createObjectURL(blob), '_blank');
    return opened ? 1 : 0;
});

// clang-format on

} // namespace

bool open()
{
    const bool stored = mountStoredFolder(Folder) == 1;
    QDir::setCurrent(QString::fromLatin1(Folder));
    return stored;
}

bool fetchFont()
{
    return fetchFile(FontUrl, FontFile) == 1;
}

QString keep()
{
    char *said = syncStoredFolder();
    const QString text = QString::fromUtf8(said);
    free(said);
    return text;
}

void download(const QByteArray &content, const QString &fileName)
{
    QFileDialog::saveFileContent(content, fileName);
}

bool showPdf(const QByteArray &pdf)
{
    return openPdfTab(pdf.constData(), int(pdf.size())) == 1;
}

} // namespace mirubena::WebStorage
