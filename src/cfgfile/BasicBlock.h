#pragma once

#include <cstdint>

// The ten bytes of the basic block (header bytes 20..29) and how each value
// is coded in them. A load decodes and the settings file encodes with these
// same codes, so both sides read from this one table.
namespace cfg::basic {

inline constexpr int kLength = 10;

// Byte positions within the block.
enum Byte : int {
    FlagsByte = 0,
    BalanceByte = 1,
    FaderByte = 2,
    ToneByte = 3,
    AutoVolByte = 4,
    TrebleByte = 5,
    MidByte = 6,
    BassByte = 7,
    LoudnessByte = 8,
    SubXoverByte = 9,
};

// Bits of the flags byte.
inline constexpr std::uint8_t kLoudnessMode = 0x01;  // with kLoudnessOn: row 1, else row 0
inline constexpr std::uint8_t kLoudnessOn = 0x02;    // clear: row 2
inline constexpr std::uint8_t kAutoVolOrLed = 0x04;  // auto volume below version 7, status LED from 7
inline constexpr std::uint8_t kTubeEnable = 0x08;
inline constexpr std::uint8_t kTubeSound = 0x10;
inline constexpr std::uint8_t kLimit = 0x20;         // set: row 0
inline constexpr std::uint8_t kHdFm = 0x40;
inline constexpr std::uint8_t kHdAm = 0x80;

// Balance, fader and tone are stored XOR this.
inline constexpr std::uint8_t kLevelXor = 0x7F;
// The auto volume gain (7 bits) is stored XOR this; from version 7 the top
// bit is the auto volume switch.
inline constexpr std::uint8_t kAutoVolXor = 0xE5;
inline constexpr std::uint8_t kAutoVolGain = 0x7F;
inline constexpr std::uint8_t kAutoVolOn = 0x80;
// The loudness level (low nibble) is stored XOR this.
inline constexpr std::uint8_t kLoudnessXor = 0x03;
inline constexpr std::uint8_t kLoudnessLevel = 0x0F;
// Subwoofer level in the low six bits (signed, ones' complement), the
// crossover row XOR 1 in the top two.
inline constexpr std::uint8_t kSubwooferBits = 0x3F;
inline constexpr int kXoverShift = 6;
inline constexpr int kXoverXor = 1;

} // namespace cfg::basic
