/*
 * Maps each Setup control's state to its bits of the setup block and back. The one-bit options sit
 * in one table: bitOption finds an option by control name, and encode and decode code its bit by
 * kind. The band, band-switch, responsiveness and fader fields each have their own encode and
 * decode pair. Each encoder takes the current byte and changes only its own field, so the caller
 * stores the result back over the byte it read.
 */
#include "setup/SetupLayout.h"

#include <algorithm>
#include <array>

namespace setup {

namespace {

// Ordered by byte, then bit. The view walks this order and enables each box's dependents from its
// decoded state, except the tuner box's pair, which it sets separately.
constexpr std::array<BitOption, 28> kBitOptions{{
    {"TunerTypeRadioGroup", TunerTypeBit, Kind::RadioRow, 0},
    {"AuxPowerSelCheckBox", AuxPowerSelBit, Kind::BoxActiveLow},
    {"AuxTunerSelCheckBox", AuxTunerSelBit, Kind::BoxActiveLow},
    {"AuxVoxSelCheckBox", AuxVoxSelBit, Kind::BoxActiveLow},
    {"BalDetCheckBox", BalDetBit, Kind::BoxActiveLow, 0, {"BalTypeRadioGroup"}},
    {"BalTypeRadioGroup", BalTypeBit, Kind::RadioRow, 0},
    {"FadDetCheckBox", FadDetBit, Kind::BoxActiveLow, 0, {"FadTypeRadioGroup"}},

    {"TabSWDetCheckBox", TabSWDetBit, Kind::BoxActiveLow, 0, {"MotorizedTypeRadioGroup"}},
    {"MotorizedTypeRadioGroup", MotorizedTypeBit, Kind::RadioRow, 0},
    {"ToneDetCheckBox", ToneDetBit, Kind::BoxActiveHigh, 0, {"ToneTypeRadioGroup"}},
    {"ToneTypeRadioGroup", ToneTypeBit, Kind::RadioRow, 0},

    {"SensitivityRadioGroup", SensitivityBit, Kind::RadioRow, 0},
    {"BandSWRadioGroup", BandSWModeBit, Kind::RadioRow, 0},
    {"AuxInPadRadioGroup", AuxInPadBit, Kind::RadioRow, 1},
    {"FMRevCheckBox", FMRevBit, Kind::BoxActiveLow},
    {"LEDTypeRadioGroup", LEDTypeBit, Kind::RadioRow, 1},
    {"TubeEmulCheckBox", TubeEmulBit, Kind::BoxActiveLow},
    {"LOCCheckBox", LOCBit, Kind::BoxActiveHigh},
    {"LOLCheckBox", LOLBit, Kind::BoxActiveHigh},

    {"PowerSWRadioGroup", PowerSWBit, Kind::RadioRow, 1},
    {"EnhancedSeekCheckBox", EnhancedSeekBit, Kind::BoxActiveLow},
    {"MotorizedTunerCheckBox", MotorizedTunerBit, Kind::BoxActiveLow, 0,
     {"StereoFMSeekCheckBox", "EnhancedSeekCheckBox"}},
    {"StereoFMSeekCheckBox", StereoFMSeekBit, Kind::BoxActiveLow},
    {"LampOutTypeRadioGroup", LampOutTypeBit, Kind::RadioRow, 0},

    {"LeftFrontSpkrGndCheckBox", groundBit(0), Kind::BoxActiveLow},
    {"RightFrontSpkrGndCheckBox", groundBit(1), Kind::BoxActiveLow},
    {"LeftRearSpkrGndCheckBox", groundBit(2), Kind::BoxActiveLow},
    {"RightRearSpkrGndCheckBox", groundBit(3), Kind::BoxActiveLow},
}};

// setIf(false, 0xFF, 0x40) gives 0xBF; the other bits are kept.
constexpr std::uint8_t setIf(bool set, std::uint8_t byte, std::uint8_t mask)
{
    return set ? byte | mask : byte & ~mask;
}

// The responsiveness rows of setup version 6 are coded with 1, older ones with 2.
constexpr int responsivenessKey(int setupVersion) { return setupVersion > 5 ? 1 : 2; }

} // namespace

std::span<const BitOption> bitOptions() { return kBitOptions; }

const BitOption *bitOption(std::string_view control)
{
    const auto it = std::find_if(kBitOptions.begin(), kBitOptions.end(),
                                 [control](const BitOption &o) { return control == o.control; });
    return it == kBitOptions.end() ? nullptr : &*it;
}

int decode(const BitOption &option, std::uint8_t byte)
{
    const bool set = (byte & option.field.mask) != 0;
    switch (option.kind) {
    // The clear bit is the other of rows 0 and 1: AuxInPadRadioGroup, with setting row 1, reads a
    // clear bit as row 0.
    case Kind::RadioRow: return set ? option.settingRow : 1 - option.settingRow;
    case Kind::BoxActiveLow: return set ? 0 : 1;
    case Kind::BoxActiveHigh: return set ? 1 : 0;
    }
    return 0;
}

std::uint8_t encode(const BitOption &option, int state, std::uint8_t byte)
{
    bool set = false;
    switch (option.kind) {
    // Any state but the setting row clears the bit, so -1 stores the same as the other row.
    case Kind::RadioRow: set = state == option.settingRow; break;
    case Kind::BoxActiveLow: set = state == 0; break;
    case Kind::BoxActiveHigh: set = state != 0; break;
    }
    return setIf(set, byte, option.field.mask);
}

// Byte1 0x02 gives (2 ^ 3) & 3 = 1, Worldwide; bits 11 are row 0 and bits 00 are row 3.
int decodeBandRegion(std::uint8_t byte1) { return (byte1 ^ 3) & 3; }

std::uint8_t encodeBandRegion(int row, std::uint8_t byte1)
{
    // -1 ^ 3 has its low two bits clear, so -1 writes 00, as row 3 does.
    return (byte1 & ~BandRegionBits.mask) | ((row ^ 3) & 3);
}

int decodeBandSW(std::uint8_t byte1)
{
    // Bit 2 alone decides No Band SW, whatever bit 3 holds.
    if (byte1 & 0x04)
        return 0;
    return byte1 & 0x08 ? 1 : 2;
}

std::uint8_t encodeBandSW(int row, std::uint8_t byte1)
{
    // Starts from 11. Rows 1 and 2 clear bits from it, and any other row, -1 included, keeps it.
    const std::uint8_t none = byte1 | BandSWBits.mask;
    if (row == 1)
        return none & ~0x04;
    if (row == 2)
        return none & ~BandSWBits.mask;
    return none;
}

int decodeVirtualResp(std::uint8_t byte3, int setupVersion)
{
    // XOR is its own inverse, so encode undoes decode. For example, version 6 with bits 01 gives
    // row 0.
    return ((byte3 & VirtualRespBits.mask) >> 1) ^ responsivenessKey(setupVersion);
}

std::uint8_t encodeVirtualResp(int row, std::uint8_t byte3, int setupVersion)
{
    // With key 1, -1 ^ 1 ends in binary 10, as 3 ^ 1 does, so -1 stores the row 3 value.
    const int value = (row ^ responsivenessKey(setupVersion)) & 3;
    return (byte3 & ~VirtualRespBits.mask) | (value << 1);
}

int decodeFadType(std::uint8_t byte0, std::uint8_t byte3)
{
    if (byte0 & FadTypePotBit.mask)
        return 0;
    return byte3 & FadTypeWiperBit.mask ? 1 : 2;
}

FaderBytes encodeFadType(int row, std::uint8_t byte0, std::uint8_t byte3)
{
    // Byte 3 is left alone, so a wiper bit set earlier survives a pass through Hi Imp Pot.
    if (row == 0)
        return {setIf(true, byte0, FadTypePotBit.mask), byte3};
    return {setIf(false, byte0, FadTypePotBit.mask), setIf(row == 1, byte3, FadTypeWiperBit.mask)};
}

} // namespace setup
