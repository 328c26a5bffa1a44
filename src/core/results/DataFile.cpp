#include "core/results/DataFile.h"

#include "core/results/DataFileCodec.h"

#include <QFile>
#include <QFileInfo>

namespace DataFile {

SaveOutcome append(const QString &path, const QStringList &lines)
{
    SaveOutcome outcome;
    const DataFileCodec::Encoded encoded = DataFileCodec::encodeLines(lines);
    if (!encoded.codecAvailable) {
        outcome.error = QStringLiteral("Shift_JIS の文字コード表が使えないため、データを保存できません");
        return outcome;
    }

    QFile file(path);
    // Unbuffered, so a failed write leaves no bytes behind in a buffer that a
    // later flush could still add to the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        outcome.error = QStringLiteral("データファイル「%1」を開けないため、保存できませんでした\n（%2）")
                            .arg(QFileInfo(path).fileName(), file.errorString());
        return outcome;
    }
    const qint64 sizeBefore = file.size();
    const qint64 written = file.write(encoded.bytes);
    if (written != encoded.bytes.size()) {
        const QString reason = file.errorString();
        file.resize(sizeBefore);
        file.close();
        outcome.error = QStringLiteral("データファイル「%1」に書き込めないため、保存できませんでした\n（%2）")
                            .arg(QFileInfo(path).fileName(), reason);
        return outcome;
    }
    file.close();
    outcome.ok = true;
    outcome.replacedRows = encoded.replacedRows;
    return outcome;
}

LoadOutcome load(const QString &path)
{
    LoadOutcome outcome;
    QFile file(path);
    if (!file.exists()) {
        outcome.error = QStringLiteral("データファイル「%1」がありません。先にデータ保存をして下さい")
                            .arg(QFileInfo(path).fileName());
        return outcome;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.error = QStringLiteral("データファイル「%1」を開けないため、読み込めませんでした\n（%2）")
                            .arg(QFileInfo(path).fileName(), file.errorString());
        return outcome;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        outcome.error = QStringLiteral("データファイル「%1」を読み込めませんでした\n（%2）")
                            .arg(QFileInfo(path).fileName(), file.errorString());
        return outcome;
    }
    if (!DataFileCodec::codecAvailable()) {
        outcome.error = QStringLiteral("Shift_JIS の文字コード表が使えないため、データを読み込めません");
        return outcome;
    }
    outcome.ok = true;
    outcome.lines = DataFileCodec::decodeLines(bytes);
    return outcome;
}

QString replacedRowsMessage(const QList<int> &rows)
{
    QStringList numbers;
    for (int row : rows)
        numbers.append(QString::number(row + 1));
    return QStringLiteral(
               "次の行には Shift_JIS で書けない文字があるため、その文字を「?」にして保存しました：%1 行目")
        .arg(numbers.join(QStringLiteral("、")));
}

} // namespace DataFile
