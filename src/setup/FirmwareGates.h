#pragma once

#include "app/ConfigState.h"

// Which options a radio offers, by its firmware version (gFver: 0 patch,
// 1 minor, 2 major). The major number takes part in no gate, and the bits
// stay in the setup block whatever the gates say.
namespace setup {

// "Motorized Tuner" can be set, and enables the seek boxes.
constexpr bool MotorizedTunerGate(const VersionBytes &fver) { return fver[1] > 0 || fver[0] >= 14; }
// The tuner's LO compensation parts and calibration frequencies.
constexpr bool LOCalibrationGate(const VersionBytes &fver) { return fver[1] > 0 || fver[0] >= 15; }
// The third fader kind, "Gnd'd Lug".
constexpr bool FaderLugGate(const VersionBytes &fver) { return fver[1] > 0 || fver[0] >= 18; }
// The lamp output kind: minor 0 only.
constexpr bool LampOutGate(const VersionBytes &fver) { return fver[1] == 0 && fver[0] >= 18; }
// Without a band switch (menu row 0), the mode group chooses power cycle or
// pushbutton mode.
constexpr bool PowerCycleModeGate(const VersionBytes &fver, int bandSWRow)
{
    return bandSWRow == 0 && (fver[1] >= 2 || fver[0] >= 26);
}

} // namespace setup
