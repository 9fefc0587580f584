#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The USB playback mode file "~QK_USB0.TXT" beside the configuration file:
// line 1 holds a ":" for sequential playback, line 2 is the device line.
namespace cfg {

inline constexpr char kUsbModeFileName[] = "~QK_USB0.TXT";
inline const QString kDefaultSequenceLine = QStringLiteral("/::0");
// The file is tiny; a longer one is read no further than this.
inline constexpr qint64 kUsbModeFileMaxBytes = 4096;

struct UsbMode {
    int mode = -1;                        // -1 none read, 0 random, 1 sequential
    QString sequential = kDefaultSequenceLine;  // gUSBModeSequential
    QString device;                       // gUSBModeDevice
};

// `contents` is the file's bytes, or none when it is missing or unreadable.
// Bytes are taken as Latin-1, so each line is written back exactly; lines
// end at CR LF, LF or CR.
UsbMode parseUsbModeFile(const std::optional<QByteArray> &contents, const QString &defaultDevice);

// Reads "~QK_USB0.TXT" from `folder` (with its trailing separator). An empty
// folder, a missing file or one that cannot be read counts as missing.
std::optional<QByteArray> readUsbModeFile(const QString &folder);

} // namespace cfg
