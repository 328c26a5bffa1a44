#include "core/results/DataFile.h"

#include "core/results/DataFileCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace DataFile {

namespace {

constexpr qint64 Piece = 64 * 1024;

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

// Copies the old content into the new file; tells whether its last line
// lacks an end.
bool copyOldContent(QFile &old, QSaveFile &out, bool *lastLineOpen)
{
    char last = '\n';
    QByteArray piece;
    while (!old.atEnd()) {
        piece = old.read(Piece);
        if (piece.isEmpty() && old.error() != QFileDevice::NoError)
            return false;
        if (piece.isEmpty())
            break;
        last = piece.back();
        if (out.write(piece) != piece.size())
            return false;
    }
    *lastLineOpen = last != '\n' && last != '\r';
    return old.error() == QFileDevice::NoError;
}

} // namespace

SaveOutcome append(const QString &path, const QStringList &lines)
{
    SaveOutcome outcome;
    const DataFileCodec::Encoded encoded = DataFileCodec::encodeLines(lines);
    if (!encoded.codecAvailable) {
        outcome.error = QStringLiteral("Shift_JIS の文字コード表が使えないため、データを保存できません");
        return outcome;
    }
    const QFileInfo info(path);
    if (isOtherThanRegularFile(info)) {
        outcome.error = notRegularMessage(path, QStringLiteral("保存"));
        return outcome;
    }

    QSaveFile out(path);
    // Unbuffered, so a short write shows in the count it returns: a buffered
    // one can be cut short on flush without an error, and be committed.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        outcome.error = QStringLiteral("データファイル「%1」を開けないため、保存できませんでした\n（%2）")
                            .arg(nameOf(path), out.errorString());
        return outcome;
    }
    QFile old(path);
    bool lastLineOpen = false;
    if (info.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            outcome.error = QStringLiteral("データファイル「%1」を開けないため、保存できませんでした\n（%2）")
                                .arg(nameOf(path), old.errorString());
            out.cancelWriting();
            return outcome;
        }
        if (!copyOldContent(old, out, &lastLineOpen)) {
            outcome.error =
                QStringLiteral("データファイル「%1」を読み込めないため、保存できませんでした\n（%2）")
                    .arg(nameOf(path), old.errorString());
            out.cancelWriting();
            return outcome;
        }
    }
    const qint64 oldSize = old.isOpen() ? old.pos() : 0;
    old.close();
    const QByteArray lineEnd = lastLineOpen ? QByteArray("\r\n") : QByteArray();
    const bool written =
        out.write(lineEnd) == lineEnd.size() && out.write(encoded.bytes) == encoded.bytes.size();
    if (!written || !out.commit()) {
        const QFileDevice::FileError error = out.error();
        const QString systemText = out.errorString();
        out.cancelWriting();
        const qint64 needed = oldSize + lineEnd.size() + encoded.bytes.size();
        const qint64 available = QStorageInfo(info.absolutePath()).bytesAvailable();
        outcome.error = QStringLiteral("データファイル「%1」に書き込めないため、保存できませんでした\n（%2）")
                            .arg(nameOf(path), writeFailureReason(error, systemText, needed, available));
        return outcome;
    }
    outcome.ok = true;
    outcome.replacedRows = encoded.replacedRows;
    return outcome;
}

LoadOutcome load(const QString &path)
{
    LoadOutcome outcome;
    const QFileInfo info(path);
    if (!info.exists()) {
        outcome.error =
            QStringLiteral("データファイル「%1」がありません。先にデータ保存をして下さい").arg(nameOf(path));
        return outcome;
    }
    if (isOtherThanRegularFile(info)) {
        outcome.error = notRegularMessage(path, QStringLiteral("読み込み"));
        return outcome;
    }
    const QString tooBig =
        QStringLiteral("データファイル「%1」が 1 GB を超えて大きすぎるため、読み込めませんでした")
            .arg(nameOf(path));
    if (info.size() > MaxBytes) {
        outcome.error = tooBig;
        return outcome;
    }
    if (!DataFileCodec::codecAvailable()) {
        outcome.error = QStringLiteral("Shift_JIS の文字コード表が使えないため、データを読み込めません");
        return outcome;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.error = QStringLiteral("データファイル「%1」を開けないため、読み込めませんでした\n（%2）")
                            .arg(nameOf(path), file.errorString());
        return outcome;
    }
    // Piece by piece, so the raw bytes are never all held beside the rows.
    DataFileCodec::LineDecoder decoder;
    QByteArray piece;
    qint64 total = 0;
    for (;;) {
        piece = file.read(Piece);
        if (piece.isEmpty())
            break;
        total += piece.size();
        if (total > MaxBytes) {
            outcome.error = tooBig;
            return outcome;
        }
        decoder.feed(piece);
    }
    if (file.error() != QFileDevice::NoError) {
        outcome.error = QStringLiteral("データファイル「%1」を読み込めませんでした\n（%2）")
                            .arg(nameOf(path), file.errorString());
        return outcome;
    }
    outcome.ok = true;
    outcome.lines = decoder.finish();
    outcome.unreadableLines = decoder.unreadableLines();
    return outcome;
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

QString writeFailureReason(QFileDevice::FileError error, const QString &systemText, qint64 bytesNeeded,
                           qint64 bytesAvailable)
{
    if (error == QFileDevice::ResourceError || (bytesAvailable >= 0 && bytesAvailable < bytesNeeded))
        return QStringLiteral("ディスクがいっぱいです。空きを作ってから保存して下さい");
    if (systemText.isEmpty() || systemText == QLatin1String("Unknown error"))
        return QStringLiteral("書き込みが途中で止まりました");
    return systemText;
}

} // namespace DataFile
