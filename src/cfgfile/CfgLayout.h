#pragma once

#include "app/ConfigState.h"

#include <QString>
#include <cstdint>
#include <optional>

// Fixed places in the configuration file's header.
namespace cfg {

inline constexpr int kModuleByte = 0;
inline constexpr int kModulePatchByte = 1;
inline constexpr int kHeaderLength = 2;
inline constexpr int kFormatByte = 3;
inline constexpr int kFirmwareByte = 4;
inline constexpr int kFirmwarePatch = 5;
inline constexpr int kSetupSpeechByte = 6;
inline constexpr int kStatusFlags = 7;
inline constexpr int kSetupBlock = 8;     // 12 bytes
inline constexpr int kBasicBlock = 20;    // 10 bytes
inline constexpr int kDabEchoByte = 30;
inline constexpr int kDabTable = 31;
inline constexpr int kDeviceNameLength = 32;

// Bit 7 of the module byte clear: a WPX module is fitted.
inline constexpr bool hasWpxModule(std::uint8_t moduleByte) { return (moduleByte & 0x80) == 0; }

// 32 when a WPX module of either kind with minor version above 0 or patch
// 6 or more puts its device name into the header, else 0.
int deviceNameOffset(std::uint8_t moduleByte, std::uint8_t modulePatchByte);

// Offset of the 32-byte device name in the image, or none when the file has
// no name: no name field (offset 0), or a header too short to hold it after
// the fixed fields (N below 64).
std::optional<int> deviceNameStart(const RawImage &image, int nameOffset);

// Last byte of the DAB table, N - 2 - nameOffset: the table holds a byte
// exactly when this is kDabTable or more.
inline int dabTableEnd(const RawImage &image, int nameOffset)
{
    return image[kHeaderLength] - 2 - nameOffset;
}

// The device name as the file holds it: one character per byte up to the
// first 0 byte, at most 32; empty when there is no name.
QString deviceName(const RawImage &image, int nameOffset);

} // namespace cfg
