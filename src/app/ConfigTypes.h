#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Sizes and array types of the configuration state. Arrays keep their
// declared sizes (an upper bound of 40 means 41 entries); indexes taken from
// a file must be checked by the caller before use.
inline constexpr int kImageSize = 3601;       // configuration image, offsets 0..3600
inline constexpr int kImageBytes = 3600;      // bytes a file may fill
inline constexpr int kChannelCount = 41;      // DAB Band III channels 0..40
inline constexpr int kChannelSlots = 42;      // channel index 0..41
inline constexpr int kStationSlots = 162;     // slot 0 ensemble, 1..160 stations, 161 spare
inline constexpr int kMaxStationSlot = 160;
inline constexpr int kMaxScanned = 202;       // scan ordinals 0..201
inline constexpr int kMaxActive = 50;         // active rows 0..49
inline constexpr int kSetupBytes = 12;
inline constexpr int kLevelTableSize = 256;
inline constexpr int kSetFileCmpSize = 257;

using RawImage = std::array<std::uint8_t, kImageSize>;
using DabFileBits = std::array<std::array<std::uint8_t, kStationSlots>, kChannelSlots>;
using DabFileNames = std::array<std::array<QString, kStationSlots>, kChannelSlots>;
using DabNames = std::array<QString, kMaxScanned>;
using ReorderTable = std::array<std::uint8_t, kMaxActive>;
using SetupBlock = std::array<std::uint8_t, kSetupBytes + 1>;
using VersionBytes = std::array<std::uint8_t, 4>;   // 0 patch, 1 minor, 2 major
using LevelTable = std::array<int, kLevelTableSize>;
