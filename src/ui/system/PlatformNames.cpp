#include "ui/system/PlatformNames.h"

#include <QFile>

#ifdef Q_OS_UNIX

#include <dirent.h>

int unspellableFileNames(const QString &directory)
{
    DIR *dir = opendir(QFile::encodeName(directory).constData());
    if (!dir)
        return 0;
    int count = 0;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        // A name that does not survive decoding and encoding again is one
        // Qt cannot show or open. Only files are counted.
        if (entry->d_type == DT_DIR || QFile::encodeName(QFile::decodeName(name)) == name)
            continue;
        ++count;
    }
    closedir(dir);
    return count;
}

#else

// Names are Unicode on the other platforms: every one can be spelled.
int unspellableFileNames(const QString &)
{
    return 0;
}

#endif
