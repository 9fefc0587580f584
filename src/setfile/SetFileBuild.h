#pragma once

#include "app/ConfigState.h"
#include "panels/basic/BasicSettings.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Building the settings file "~QK_QMX.SET": a header byte, then only the
// records that differ from the loaded configuration file or carry a request,
// in a fixed order, then a check byte. No widgets and no App here: the caller
// reads the pages into a BuildInput beside the state.
namespace setfile {

// The most data bytes the radio takes (the file adds the check byte).
inline constexpr int kMaxDataBytes = 141;

// Record markers.
inline constexpr std::uint8_t kDeviceNameMarker = 0x23;
inline constexpr std::uint8_t kBasicMarker = 0x05;
inline constexpr std::uint8_t kResetMarker = 0xC3;
inline constexpr std::uint8_t kSetupMarker = 0x5A;
inline constexpr std::uint8_t kDabOrderMarker = 0x21;
inline constexpr std::uint8_t kDabSelectMarker = 0x09;

// Index of the Setup page in the page stack: the setup record is built from
// the block only while it shows; off it, the last save's record is sent again.
inline constexpr int kSetupPage = 2;

// The request check boxes of the Basic and DAB pages.
struct Requests {
    bool qmxReset = false;   // QMXResetCheckbox
    bool btReset = false;    // BTResetCheckbox
    bool dabScan = false;    // DABScanCheckBox
    bool dabClear = false;   // DABClearCheckBox
};

// Everything one build reads: what the pages show and the configuration
// state. Defaults are the state before any file is loaded, with the Basic
// page at its factory settings.
struct BuildInput {
    BasicSettings basic = kFactoryBasic;
    Requests requests;
    QString deviceName;               // WPXDeviceNameText
    int page = 0;                     // page showing in PagePanel1
    ConfigState state;
};

enum class Refusal {
    None,
    TooLarge,              // more data bytes than the radio takes
    ReversedCalibration,   // a calibration span that would be sent wrapped
};

struct BuildResult {
    std::vector<std::uint8_t> data;   // the kept bytes, header first
    Refusal refusal = Refusal::None;
    std::vector<std::uint8_t> setupRecord;   // the setup record within the data, or empty
};

BuildResult build(const BuildInput &input);

// The byte that makes the whole file sum to 0 modulo 256.
std::uint8_t checkByte(const std::vector<std::uint8_t> &data);
// The settings file: the data followed by its check byte.
QByteArray fileBytes(const std::vector<std::uint8_t> &data);

// True when the data differs from the last save: another length, or more
// than the header byte and some byte unequal.
bool differsFromBaseline(const std::vector<std::uint8_t> &data,
                         const std::array<int, kSetFileCmpSize> &baseline, int baselineCount);

// Content of both USB playback mode files for the chosen mode (0 random,
// 1 sequential): the sequence line (sequential only), CR LF, the device line,
// byte for byte in Latin-1, with no line end at the end.
QByteArray usbModeFileBytes(int mode, const QString &sequenceLine, const QString &deviceLine);

} // namespace setfile
