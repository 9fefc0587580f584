#include "app/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace files {

namespace {

Outcome failed(const QString &reason) { return {false, reason}; }

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// 0, or the error of a sync that failed. EINVAL: the file system keeps
// nothing of this kind to sync.
int syncDescriptor(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL ? 0 : errno;
}

// The rename or removal is only a change of the folder's entries: until the
// folder is synced, a pulled drive may still show the old entry.
Outcome syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failed(errorText(errno));
    const int error = syncDescriptor(fd);
    ::close(fd);
    return error ? failed(errorText(error)) : Outcome{true, {}};
}

} // namespace

Outcome writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a full drive shows at write(): a buffered save file
    // flushes inside commit(), which can then rename an empty file into place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        // A short write sets no error text of its own.
        const QString reason = written < 0 ? file.errorString()
                                           : QStringLiteral("Only %1 of %2 bytes were written.")
                                                 .arg(written)
                                                 .arg(bytes.size());
        file.cancelWriting();
        return failed(reason);
    }
    // commit() syncs too but passes over a failed sync, which a failing
    // drive reports only here.
    if (const int error = syncDescriptor(file.handle())) {
        file.cancelWriting();
        return failed(errorText(error));
    }
    if (!file.commit())
        return failed(file.errorString());
    return syncFolderOf(path);
}

QString explainFailure(const QString &reason, const QString &advice)
{
    QString text = reason.trimmed();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return (text + QLatin1Char(' ') + advice).trimmed();
}

Outcome removeFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {true, {}};
    QFile file(path);
    if (!file.remove())
        return failed(file.errorString());
    return syncFolderOf(path);
}

} // namespace files
