#pragma once

#include "app/ConfigState.h"

// Constant tables the window builds when it opens.

// DAB Band III channel labels "5A" .. "13F", index = channel index.
std::array<QString, kChannelCount> makeChannelLabels();
// Balance and fader slider position to level in dB, -24..+24.
LevelTable makeBalFadTable();
// Tone slider position to level magnitude in dB, 10..0..10.
LevelTable makeToneTable();

// Divisor of the tuner's calibration frequencies.
inline constexpr int kFreqConversion = 167;
