/*
 * Reads and parses the USB playback mode file. readUsbModeFile fetches at most
 * kUsbModeFileMaxBytes from the folder, and parseUsbModeFile uses takeLine to split the bytes into
 * a mode line and a device line.
 */
#include "cfgfile/UsbModeFile.h"

#include "cfgfile/ReadFile.h"

namespace cfg {

namespace {

// The line starting at `pos` and the position after its line end.
QByteArray takeLine(const QByteArray &bytes, qsizetype &pos)
{
    qsizetype end = pos;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    const QByteArray line = bytes.mid(pos, end - pos);
    pos = end;
    // CR LF counts as one line end, so "a\r\nb" yields "a" and then "b", with no empty line
    // between them.
    if (pos < bytes.size()) {
        const bool cr = bytes[pos] == '\r';
        ++pos;
        if (cr && pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return line;
}

} // namespace

UsbMode parseUsbModeFile(const std::optional<QByteArray> &contents, const QString &defaultDevice)
{
    UsbMode result;
    result.device = defaultDevice;
    if (!contents || contents->isEmpty())
        return result;

    qsizetype pos = 0;
    const QByteArray first = takeLine(*contents, pos);
    // Example: "/::0" holds a colon, so the mode is sequential and that line is kept exactly as
    // written.
    if (first.contains(':')) {
        result.mode = 1;
        result.sequential = QString::fromLatin1(first);
    } else {
        result.mode = 0;
    }
    if (pos < contents->size())
        result.device = QString::fromLatin1(takeLine(*contents, pos));
    return result;
}

std::optional<QByteArray> readUsbModeFile(const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    return readFileHead(folder + QLatin1String(kUsbModeFileName), kUsbModeFileMaxBytes);
}

} // namespace cfg
