#include "core/results/DataFile.h"

#include "core/FilePieces.h"
#include "core/results/DataFileCodec.h"
#include "core/results/FileSystemCalls.h"
#include "core/results/WholeFileWrite.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mirubena::DataFile {

namespace {

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// A FIFO would block the open forever and a device could be read without
// end; both are refused before anything is opened.
bool isOtherThanRegularFile(const QFileInfo &info)
{
    return info.exists() && !info.isFile();
}

QString notRegularMessage(const QString &path, const QString &action)
{
    return QStringLiteral("「%1」は普通のファイルではないため、%2できませんでした").arg(nameOf(path), action);
}

// Files another program wrote as UTF-8 often start with this mark; their
// lines read as Shift_JIS would be garbled, and lines appended to them
// would garble the file for that program.
bool startsWithUtf8Mark(QIODevice &file)
{
    return file.peek(3) == QByteArrayLiteral("\xEF\xBB\xBF");
}

QString notOursMessage(const QString &path, const QString &outcome)
{
    return QStringLiteral(
               "%1は UTF-8 で書かれていて、ミルベナのデータファイル（Shift_JIS）ではないため、"
               "%2\n（ほかのソフトで書き直されたようです。名前を変えるか別のフォルダーに移して下さい）")
        .arg(dataFileWords(path), outcome);
}

// "…を開けないため、" followed by what could not be done.
Failure cannotOpen(const QString &path, const QString &notDone, const QString &reason)
{
    return Failure{QStringLiteral("%1を開けないため、%2\n（%3）").arg(dataFileWords(path), notDone, reason)};
}

Failure cannotReadOldContent(const QString &path, const QString &reason)
{
    return Failure{QStringLiteral("%1を読み込めないため、保存できませんでした\n（%2）")
                       .arg(dataFileWords(path), reason)};
}

// The save of a file with other names: the new bytes after the old ones.
// Opened for appending, so that the lines of another program saving at the
// same moment are not written over.
Outcome<> appendInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return cannotOpen(path, QStringLiteral("保存できませんでした"),
                          withNativePath(file.errorString(), path));
    const qint64 oldSize = file.size();
    char last = '\n';
    if (oldSize > 0 && !(file.seek(oldSize - 1) && file.getChar(&last)))
        return cannotReadOldContent(path, withNativePath(file.errorString(), path));
    const QByteArray added = (last != '\n' && last != '\r' ? QByteArray("\r\n") : QByteArray()) + bytes;
    if (file.write(added) != added.size() || !FileSystemCalls::syncToDisk(file)) {
        const QFileDevice::FileError error = file.error();
        const QString said = withNativePath(file.errorString(), path);
        file.resize(oldSize); // undoes whatever part of the lines was written
        FileSystemCalls::syncToDisk(file);
        return cannotWriteFile(dataFileWords(path), path, error, said, added.size());
    }
    return {};
}

// Copies the old content into the new file; tells whether its last line
// lacks an end.
bool copyOldContent(QFile &old, WholeFileWrite &out, bool *lastLineOpen)
{
    char last = '\n';
    QByteArray piece;
    while (!old.atEnd()) {
        piece = old.read(FilePieceBytes);
        if (piece.isEmpty() && old.error() != QFileDevice::NoError)
            return false;
        if (piece.isEmpty())
            break;
        last = piece.back();
        if (!out.write(piece))
            return true; // the write's own failure is told when it is committed
    }
    *lastLineOpen = last != '\n' && last != '\r';
    return old.error() == QFileDevice::NoError;
}

Failure tooBig(const QString &path)
{
    return Failure{
        QStringLiteral("%1が 1 GB を超えて大きすぎるため、読み込めませんでした").arg(dataFileWords(path))};
}

// The lines of an opened data file, the stored one or one picked on the
// device: the same refusals and the same count of unreadable lines.
Outcome<Loaded> readLines(QIODevice &file, const QString &path)
{
    if (startsWithUtf8Mark(file))
        return Failure{notOursMessage(path, QStringLiteral("読み込みませんでした"))};
    // Piece by piece, so the raw bytes are never all held beside the rows.
    DataFileCodec::LineDecoder decoder;
    QByteArray piece;
    qint64 total = 0;
    for (;;) {
        piece = file.read(FilePieceBytes);
        if (piece.isEmpty())
            break;
        total += piece.size();
        if (total > MaxBytes)
            return tooBig(path);
        decoder.feed(piece);
    }
    if (const auto *onDisk = qobject_cast<QFileDevice *>(&file);
        onDisk && onDisk->error() != QFileDevice::NoError)
        return Failure{QStringLiteral("%1を読み込めませんでした\n（%2）")
                           .arg(dataFileWords(path), withNativePath(onDisk->errorString(), path))};
    Loaded loaded;
    loaded.lines = decoder.finish();
    loaded.unreadableLines = decoder.unreadableLines();
    return loaded;
}

// A line with text and no byte that failed to decode (CP932 has no code
// for U+FFFD, so only a failed byte turns into it).
bool hasReadableLine(const QStringList &lines)
{
    for (const QString &line : lines)
        if (!line.isEmpty() && !line.contains(QChar::ReplacementCharacter))
            return true;
    return false;
}

} // namespace

Outcome<Saved> append(const QString &path, const QStringList &lines)
{
    const std::optional<DataFileCodec::Encoded> encoded = DataFileCodec::encodeLines(lines);
    if (!encoded)
        return Failure{QStringLiteral("Shift_JIS の文字コード表が使えないため、データを保存できません")};
    const QFileInfo info(path);
    if (isOtherThanRegularFile(info))
        return Failure{notRegularMessage(path, QStringLiteral("保存"))};
    const Saved saved{encoded->replacedRows};

    QFile old(path);
    if (info.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return cannotOpen(path, QStringLiteral("保存できませんでした"),
                              withNativePath(old.errorString(), path));
        if (startsWithUtf8Mark(old))
            return Failure{notOursMessage(path, QStringLiteral("保存しませんでした"))};
        if (FileSystemCalls::linkCount(path) > 1) {
            old.close();
            if (Outcome<> appended = appendInPlace(path, encoded->bytes); !appended)
                return Failure{appended.message()};
            return saved;
        }
    }

    WholeFileWrite out(path, WholeFileWrite::Role::DataFile);
    if (Outcome<> opened = out.open(); !opened)
        return Failure{opened.message()};
    bool lastLineOpen = false;
    if (old.isOpen() && !copyOldContent(old, out, &lastLineOpen)) {
        out.cancel();
        return cannotReadOldContent(path, withNativePath(old.errorString(), path));
    }
    old.close();
    out.write(lastLineOpen ? QByteArray("\r\n") : QByteArray());
    out.write(encoded->bytes);
    if (Outcome<> committed = out.commit(); !committed)
        return Failure{committed.message()};
    return saved;
}

Outcome<Loaded> load(const QString &path)
{
    if (folderGone(path))
        return cannotOpen(path, QStringLiteral("読み込めませんでした"), folderGoneReason());
    const QFileInfo info(path);
    if (!info.exists())
        return Failure{QStringLiteral("%1がありません。先にデータ保存をして下さい").arg(dataFileWords(path))};
    if (isOtherThanRegularFile(info))
        return Failure{notRegularMessage(path, QStringLiteral("読み込み"))};
    if (info.size() > MaxBytes)
        return tooBig(path);
    if (!DataFileCodec::codecAvailable())
        return Failure{QStringLiteral("Shift_JIS の文字コード表が使えないため、データを読み込めません")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(path, QStringLiteral("読み込めませんでした"),
                          withNativePath(file.errorString(), path));
    return readLines(file, path);
}

Outcome<Loaded> read(const QByteArray &content, const QString &fileName)
{
    if (!DataFileCodec::codecAvailable())
        return Failure{QStringLiteral("Shift_JIS の文字コード表が使えないため、データを読み込めません")};
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    Outcome<Loaded> loaded = readLines(buffer, fileName);
    // A picture or a document picked by mistake: text has no NUL byte, and
    // a data file has at least one line of it.
    if (loaded && (content.contains('\0') || !hasReadableLine(loaded->lines)))
        return Failure{QStringLiteral("「%1」はミルベナのデータファイルではないため、読み込みませんでした")
                           .arg(nameOf(fileName))};
    return loaded;
}

QString replacedRowsMessage(const QList<int> &rows)
{
    constexpr int Listed = 5;
    QStringList numbers;
    for (int i = 0; i < rows.size() && i < Listed; ++i)
        numbers.append(QString::number(rows[i] + 1));
    QString text =
        QStringLiteral(
            "次の行には Shift_JIS で書けない文字があるため、その文字を「?」にして保存しました：%1 行目")
            .arg(numbers.join(QStringLiteral("、")));
    if (rows.size() > Listed)
        text += QStringLiteral("（ほかに %1 行）").arg(rows.size() - Listed);
    return text;
}

QString unreadableLinesMessage(int lines)
{
    return QStringLiteral(
               "%1 行は Shift_JIS として読めない文字を含むため、その文字を「\uFFFD」にして読み込みました")
        .arg(lines);
}

} // namespace mirubena::DataFile
