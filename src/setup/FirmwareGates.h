#pragma once

#include "app/ConfigState.h"

// Which options a radio offers, by its firmware version (gFver: 0 patch,
// 1 minor, 2 major). The major number takes part in no gate.
namespace setup {

// The tuner's LO compensation parts and calibration frequencies.
constexpr bool LOCalibrationGate(const VersionBytes &fver) { return fver[1] > 0 || fver[0] >= 15; }

} // namespace setup
