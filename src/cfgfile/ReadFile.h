#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cfg {

// One read of at most `maxBytes` from a regular file; none when the path is
// not a regular file (gone, a folder) or cannot be opened or read.
std::optional<QByteArray> readFileHead(const QString &path, qint64 maxBytes);

} // namespace cfg
