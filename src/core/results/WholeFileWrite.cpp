/*
 * Saves a file through QSaveFile and turns any failure into a message that names the file by its
 * role. Calls go open, then write as often as needed, then commit or cancel. m_complete and
 * m_bytes carry each write's result through to commit. The free functions build the messages: they
 * write paths in native form, report a vanished folder, and give a full disk as the reason ahead
 * of whatever the system reported.
 */
#include "core/results/WholeFileWrite.h"

#include "core/results/FileSystemCalls.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace mirubena {

WholeFileWrite::WholeFileWrite(const QString &path, Role role)
    : m_file(path)
    , m_path(path)
    , m_role(role)
{
}

QString WholeFileWrite::fileWords() const
{
    return m_role == Role::DataFile ? dataFileWords(m_path)
                                    : QStringLiteral("ファイル「%1」").arg(QFileInfo(m_path).fileName());
}

Outcome<> WholeFileWrite::open()
{
    const QString verb = m_role == Role::DataFile ? QStringLiteral("開けない") : QStringLiteral("作れない");
    const auto cannot = [&](const QString &reason) {
        return Failure{
            QStringLiteral("%1を%2ため、保存できませんでした\n（%3）").arg(fileWords(), verb, reason)};
    };
    // The system would only say the temporary file may not be made.
    if (folderGone(m_path))
        return cannot(folderGoneReason());
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannot(withNativePath(m_file.errorString(), m_path));
    return {};
}

bool WholeFileWrite::write(const QByteArray &bytes)
{
    // Counts every byte requested, even after a failure, so that cannotWriteFile can compare the
    // full size with the free space.
    m_bytes += bytes.size();
    // Once false, m_complete stays false, and the && skips any further writes to the file.
    m_complete = m_complete && m_file.write(bytes) == bytes.size();
    return m_complete;
}

Outcome<> WholeFileWrite::commit()
{
    // commit is attempted only when every write was full; otherwise the error left by the short
    // write is the one reported.
    if (m_complete && m_file.commit())
        return {};
    // Read before cancelWriting, so that the message tells the failure itself and not the cancel.
    const QFileDevice::FileError error = m_file.error();
    const QString said = withNativePath(m_file.errorString(), m_path);
    m_file.cancelWriting();
    return cannotWriteFile(fileWords(), m_path, error, said, m_bytes);
}

void WholeFileWrite::cancel()
{
    m_file.cancelWriting();
}

QString withNativePath(const QString &text, const QString &path)
{
    QString shown = text;
    // Both the absolute form and the path as given are replaced, since the system text may contain
    // either.
    for (const QString &form : {QFileInfo(path).absoluteFilePath(), path})
        shown.replace(form, QDir::toNativeSeparators(form));
    return shown;
}

QString dataFileWords(const QString &path)
{
    return QStringLiteral("データファイル「%1」").arg(QFileInfo(path).fileName());
}

Failure cannotWriteFile(const QString &fileWords, const QString &path, QFileDevice::FileError error,
                        const QString &systemText, qint64 bytesNeeded)
{
    // QStorageInfo reports −1 when it cannot query the volume; writeFailureReason then ignores the
    // figure.
    const qint64 available = QStorageInfo(QFileInfo(path).absolutePath()).bytesAvailable();
    return Failure{QStringLiteral("%1に書き込めないため、保存できませんでした\n（%2）")
                       .arg(fileWords, writeFailureReason(error, systemText, bytesNeeded, available))};
}

bool folderGone(const QString &path)
{
    const QFileInfo info(path);
    // An empty current path means the current folder can no longer be named, so a relative path is
    // checked through FileSystemCalls instead of QFileInfo.
    if (info.isRelative() && QDir::currentPath().isEmpty())
        return FileSystemCalls::currentFolderGone();
    return !QFileInfo(info.absolutePath()).isDir();
}

QString folderGoneReason()
{
    return QStringLiteral("フォルダーが見つかりません。消されたか、USB メモリーなどが抜かれたようです");
}

QString writeFailureReason(QFileDevice::FileError error, const QString &systemText, qint64 bytesNeeded,
                           qint64 bytesAvailable)
{
    // Example: 5000 bytes needed with 4096 available gives the full-disk reason even when the
    // system said something else; with −1 available, only ResourceError gives it.
    if (error == QFileDevice::ResourceError || (bytesAvailable >= 0 && bytesAvailable < bytesNeeded))
        return QStringLiteral("ディスクがいっぱいです。空きを作ってから保存して下さい");
    // An empty or generic system text is replaced by a plain "writing stopped partway" reason.
    if (systemText.isEmpty() || systemText == QLatin1String("Unknown error"))
        return QStringLiteral("書き込みが途中で止まりました");
    return systemText;
}

} // namespace mirubena
