#pragma once

#include "app/ConfigState.h"
#include "dab/DabLabels.h"
#include "panels/basic/BasicSettings.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Byte-level reading of a configuration file: checks, header fields, the
// version line, the basic block and the reset/device-name settings. Every
// function reads from the zero-padded image, never from the file's buffer.
namespace cfg {

inline constexpr int kMinFileSize = 31;
inline constexpr int kMaxFileSize = 3599;
inline constexpr int kMaxHeaderLength = 140;

// Messages and explanations of the checks, word for word.
namespace text {
inline const QString sizeMessage = QStringLiteral("Corrupt .CFG file size!");
inline const QString staleMessage = QStringLiteral("Stale .CFG file!");
inline const QString sumMessage = QStringLiteral("Corrupt .CFG file, crc error!");
inline const QString versionMessage =
    QStringLiteral("Incompatible version .CFG file! Update QMX Configurator.");
inline const QString dabLengthMessage = QStringLiteral("Corrupt .CFG file, DAB length error!");
inline const QString dabRangeMessage =
    QStringLiteral("Corrupt .CFG file, DAB table value out of range!");
inline const QString fileSizeMessage = QStringLiteral("Corrupt .CFG file, file size error!");
// Shown by the label decoding, at most once per load.
inline const QString &namesMessage = dab::kStaleNamesMessage;
inline const QString placeBack =
    QStringLiteral("Place USB drive back into radio to update .CFG file.");
inline const QString placeBackStale = QStringLiteral(
    "Place USB drive back into radio to update .CFG file while not in QMX Connect\u2122 App.");
} // namespace text

struct Alert {
    QString message;
    QString explanation;
    friend bool operator==(const Alert &, const Alert &) = default;
};

// The first four checks, made on the bytes of one read.
struct FileCheck {
    RawImage image{};        // the file's bytes, 0 from Size on
    int size = 0;            // bytes read, at most 3600
    int lastOffset = -1;     // Size - 1: the file check byte
    std::vector<Alert> alerts;
    bool refused = false;    // size, stale or version: the load stops
    bool sumFailed = false;  // the load goes on without a file reference
};

// `bytes` is what the file held (a longer file counts as 3600 bytes).
FileCheck checkFile(QByteArrayView bytes);

// Header fields decoded after the checks passed.
struct Header {
    int cfgVersion = 0;      // gCFGVersion
    int setupVersion = 0;    // gSetupVersion
    int nameOffset = 0;      // gCFGwithWPXNameOffset: 0 or 32
    std::array<std::uint8_t, kSetupBytes> setup{};  // bytes 8..19
    VersionBytes fver{};     // firmware: 2 major, 1 minor, 0 patch
    VersionBytes over{};     // add-on module, same order
};

Header decodeHeader(const RawImage &image);

// "QMX 3.1.26  -  WPX Smart 4.2.7  -  Speech ROM blank  -  CFG 7.0"
QString versionLine(const RawImage &image);

// The Basic page as a load fills it from bytes 7 and 20..29 and the setup
// block (bytes 8..19).
struct BasicFill {
    BasicSettings settings;
    BasicAvailability availability;
};

BasicFill decodeBasic(const RawImage &image, int cfgVersion);

// Reset request boxes and the device-name field after a load.
struct ResetAndName {
    bool qmxResetEnabled = false;
    bool btResetEnabled = false;
    bool nameEnabled = false;   // field enabled, caption bold; gWPXNameChange = !nameEnabled
    QString name;               // empty unless nameEnabled
};

ResetAndName decodeResetAndName(const RawImage &image, int cfgVersion, int nameOffset);

// "Zantor Design WPX-4.1.7" or "Zantor Design USB-3.2.5".
QString defaultDeviceLine(std::uint8_t moduleByte, const VersionBytes &over);

// The radio has a DAB card and the header room for its table: the DAB page
// is filled, otherwise it cannot be reached.
bool hasDabPage(const RawImage &image, int nameOffset);

// The folder of a native path, with its trailing separator; empty for none.
QString folderOf(const std::optional<QString> &nativePath);

} // namespace cfg
