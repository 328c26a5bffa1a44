#pragma once

#include "core/Outcome.h"

#include <QFileDevice>
#include <QSaveFile>
#include <QString>

namespace mirubena {

// Writes a file whole or not at all: the bytes go to a temporary file in the
// target's folder, which is flushed to disk and renamed over the target only
// once complete, so a failed write leaves no half file and the old file
// intact. Every write is unbuffered and its count checked: a buffered write
// can be cut short on flush (a full disk, a size limit) without an error and
// still be committed.
//
// A failure's message names the file as its role asks
// ("データファイル「Zelk.dat」", "ファイル「測定結果.csv」").
class WholeFileWrite
{
public:
    enum class Role { DataFile, Export };

    WholeFileWrite(const QString &path, Role role);

    // Makes the temporary file.
    Outcome<> open();
    // Adds bytes; false once a write has fallen short, so that the caller
    // can stop early. commit() tells the failure.
    bool write(const QByteArray &bytes);
    // Puts the file in place; fails when any write or the rename failed, and
    // then nothing is left behind.
    Outcome<> commit();
    // Drops the temporary file.
    void cancel();

    // The role's words for the file, to start a message with.
    QString fileWords() const;

private:
    QSaveFile m_file;
    QString m_path;
    Role m_role;
    qint64 m_bytes = 0;
    bool m_complete = true;
};

// The folder the path lies in is gone: deleted, or its USB stick pulled
// out, while the program ran. A relative path lies in the current folder,
// which the system can no longer name once it has been deleted (nor when its
// path is too long, but then it is there).
bool folderGone(const QString &path);

// The words for that, to go in a message's brackets.
QString folderGoneReason();

// What the system (or Qt) said about the file, with the file's path in it
// written in the system's own form, as every path the user is shown.
QString withNativePath(const QString &text, const QString &path);

// The words every message about the data file starts with:
// "データファイル「Zelk.dat」".
QString dataFileWords(const QString &path);

// A write to the file that failed, for the file's words and its path: the
// message and, in brackets, why (writeFailureReason).
Failure cannotWriteFile(const QString &fileWords, const QString &path, QFileDevice::FileError error,
                        const QString &systemText, qint64 bytesNeeded);

// Why a write failed, in words a user can act on: a disk without room for
// the bytes says so, whatever the system reported.
QString writeFailureReason(QFileDevice::FileError error, const QString &systemText, qint64 bytesNeeded,
                           qint64 bytesAvailable);

} // namespace mirubena
