/*
 * Reads the first bytes of a regular file in a single read, and returns none for a path that is
 * not a file, an open failure or a read error.
 */
#include "cfgfile/ReadFile.h"

#include <QFile>
#include <QFileInfo>

namespace cfg {

std::optional<QByteArray> readFileHead(const QString &path, qint64 maxBytes)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace cfg
