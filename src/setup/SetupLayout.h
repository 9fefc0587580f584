#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The setup block (gSetupLocal, configuration bytes 8..19): every field,
// which Setup control shows it, and how a control's state is coded in it,
// both ways. The option handlers encode and the refresh decodes with these.
namespace setup {

// A bit, or a group of bits, of one setup byte.
struct Field {
    int byte;
    std::uint8_t mask;
    friend constexpr bool operator==(Field, Field) = default;
};

// True when any bit of the field is set in the block (an array or a pointer
// to setup byte 0).
template <class Block> constexpr bool isSet(const Block &block, Field f)
{
    return (block[f.byte] & f.mask) != 0;
}
// The field's bits shifted down to bit 0.
template <class Block> constexpr int fieldValue(const Block &block, Field f)
{
    return (block[f.byte] & f.mask) / (f.mask & -f.mask);
}

// Byte 0: tuner, aux input selection, balance and fader.
inline constexpr Field TunerTypeBit{0, 0x01};
inline constexpr Field AuxPowerSelBit{0, 0x02};
inline constexpr Field AuxTunerSelBit{0, 0x04};
inline constexpr Field AuxVoxSelBit{0, 0x08};
inline constexpr Field AuxModeBits{0, 0x0E};     // the three above, a clear bit selects
inline constexpr Field BalDetBit{0, 0x10};
inline constexpr Field BalTypeBit{0, 0x20};
inline constexpr Field FadDetBit{0, 0x40};
inline constexpr Field FadTypePotBit{0, 0x80};
// Byte 1: band, band switch, tab switch, motorized tuner, tone control.
inline constexpr Field BandRegionBits{1, 0x03};
inline constexpr Field NorthAmericaBit{1, 0x01};  // bit 0 of BandRegionBits
inline constexpr Field BandSWBits{1, 0x0C};
inline constexpr Field TabSWDetBit{1, 0x10};
inline constexpr Field MotorizedTypeBit{1, 0x20};
inline constexpr Field ToneDetBit{1, 0x40};
inline constexpr Field ToneTypeBit{1, 0x80};
// Byte 2.
inline constexpr Field SensitivityBit{2, 0x01};
inline constexpr Field BandSWModeBit{2, 0x02};
inline constexpr Field AuxInPadBit{2, 0x04};
inline constexpr Field FMRevBit{2, 0x08};
inline constexpr Field LEDTypeBit{2, 0x10};
inline constexpr Field TubeEmulBit{2, 0x20};
inline constexpr Field LOCBit{2, 0x40};
inline constexpr Field LOLBit{2, 0x80};
// Byte 3.
inline constexpr Field PowerSWBit{3, 0x01};
inline constexpr Field VirtualRespBits{3, 0x06};
inline constexpr Field EnhancedSeekBit{3, 0x08};
inline constexpr Field MotorizedTunerBit{3, 0x10};
inline constexpr Field StereoFMSeekBit{3, 0x20};
inline constexpr Field FadTypeWiperBit{3, 0x40};  // counts only while FadTypePotBit is clear
inline constexpr Field LampOutTypeBit{3, 0x80};
// Byte 4: speaker grounding (bit c for output c, clear = grounded) and the
// radio's amplifier status, which no control writes.
inline constexpr Field SpkrGroundedBits{4, 0x0F};
constexpr Field groundBit(int channel) { return {4, std::uint8_t(1 << channel)}; }
inline constexpr Field AmpStatusBits{4, 0xF0};
// Bytes 5 and 6: centre positions, whole bytes.
inline constexpr Field VolCenter{5, 0xFF};
inline constexpr Field ToneCenter{6, 0xFF};
// Byte 7: the load the radio reports per output c, bits c and c + 4.
inline constexpr Field SpkrLoadBits{7, 0xFF};
// Calibration frequencies in kHz, low byte first: bytes 8-9 and 10-11.
inline constexpr int LOLowFreq = 8;
inline constexpr int LOHighFreq = 10;

// How a one-bit control stores its state.
enum class Kind {
    RadioRow,       // the setting row sets the bit; any other row, or -1, clears it
    BoxActiveLow,   // a checked box stores 0
    BoxActiveHigh,  // a checked box stores 1
};

// A control that owns one bit. Its dependents are enabled exactly while the
// box is checked.
struct BitOption {
    const char *control;
    Field field;
    Kind kind;
    int settingRow = 0;
    const char *dependents[2] = {};
};

// The 28 one-bit options, by byte and bit.
std::span<const BitOption> bitOptions();
// The option of a control, or nullptr.
const BitOption *bitOption(std::string_view control);

// State is the selected row (-1 none) of a radio group, 1 or 0 for a
// checked or unchecked box. Encode changes only the option's bit.
int decode(const BitOption &option, std::uint8_t byte);
std::uint8_t encode(const BitOption &option, int state, std::uint8_t byte);

// BandPopupMenu: row = value XOR 3; -1 writes 00.
int decodeBandRegion(std::uint8_t byte1);
std::uint8_t encodeBandRegion(int row, std::uint8_t byte1);

// BandSWPopupMenu: 11 "No Band SW" (also read for 01), 10 "2 pos", 00 "3 pos";
// -1 writes 11.
int decodeBandSW(std::uint8_t byte1);
std::uint8_t encodeBandSW(int row, std::uint8_t byte1);

// VirtualRespPopupMenu: row = value XOR k, k 1 for setup version 6, else 2;
// -1 writes the value of row 3.
int decodeVirtualResp(std::uint8_t byte3, int setupVersion);
std::uint8_t encodeVirtualResp(int row, std::uint8_t byte3, int setupVersion);

// FadTypeRadioGroup over FadTypePotBit (byte 0) and FadTypeWiperBit (byte 3):
// "Hi Imp Pot" keeps the wiper bit; -1 writes "Gnd'd Lug".
struct FaderBytes {
    std::uint8_t byte0;
    std::uint8_t byte3;
    friend constexpr bool operator==(FaderBytes, FaderBytes) = default;
};
int decodeFadType(std::uint8_t byte0, std::uint8_t byte3);
FaderBytes encodeFadType(int row, std::uint8_t byte0, std::uint8_t byte3);

// A slider that holds a whole byte, and its percentage label.
struct SliderOption {
    const char *slider;
    const char *percentLabel;
    Field field;
};
inline constexpr SliderOption kSliders[] = {
    {"VolCenterSlider", "VolCenterPercentLabel", VolCenter},
    {"ToneCenterSlider", "ToneCenterPercentLabel", ToneCenter},
};

} // namespace setup
