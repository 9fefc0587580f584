#pragma once

#include <cstdint>

// Items of the header's DAB table, as the radio writes them and as the
// settings file's selection record sends them back.
namespace cfg {

// An ensemble item: this bit, the channel index in the low six bits, and
// kEnsembleSelected when the station the ensemble carries is selected.
inline constexpr std::uint8_t kEnsembleItem = 0x80;
inline constexpr std::uint8_t kEnsembleSelected = 0x40;
inline constexpr std::uint8_t kChannelBits = 0x3F;

// A service item: the further stations of the last ensemble, first station
// highest, one bit each (two at version 0: secondary, then selected) below a
// sentinel bit; a full item has the sentinel at this bit.
inline constexpr std::uint8_t kServiceFull = 0x40;

// Starts the order block: the active list's scan ordinals follow.
inline constexpr std::uint8_t kReorderMarker = 0xB8;

} // namespace cfg
