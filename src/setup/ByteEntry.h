#pragma once

#include "app/ConfigState.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

// Direct entry on the Setup page: the eight setup bytes in hexadecimal and
// the tuner's two calibration frequencies in kHz.
namespace setup {

// What a field's key filter does with a key, given as its text: Enter is
// "\x03", Return "\r", Delete "\x7f"; a key without text gives "".
enum class KeyAction { Commit, Pass, Refuse };

// Byte fields: Return and Enter commit, hexadecimal digits and control keys
// (no text, or codes below 32) pass, anything else is refused with a beep.
KeyAction byteFieldKey(QStringView key);
// Frequency fields: Return and Enter commit, digits and keys that insert
// nothing (control keys, Delete) pass, anything else is dropped silently.
KeyAction frequencyFieldKey(QStringView key);

// A setup byte as every byte field shows it: "0A", "FF".
QString byteText(std::uint8_t byte);

// The byte a commit of field n (1..8, setup byte n - 1) stores, or none for a
// text that is empty or not hexadecimal: the caller beeps and rewrites the
// field. B3 keeps the LO bits of configuration byte 10 while the firmware
// lacks calibration; B5 always keeps the radio's amplifier status (byte 12).
std::optional<std::uint8_t> committedByte(int field, QStringView text, const VersionBytes &fver,
                                          const RawImage &image);

// Tuner steps of gFreqConversion / 128 kHz in a frequency, truncated; 0
// without a divisor. The settings file sends calibrations as these counts.
std::uint32_t calibrationSteps(std::uint32_t kHz, int divisor);

// The low and high byte a frequency entry stores: the typed kHz (empty
// counts as 0) lowered to a whole number of steps. None for text that is not
// decimal digits, or a value beyond 16 bits, which the field never admits.
std::optional<std::array<std::uint8_t, 2>> quantisedFrequency(QStringView text, int divisor);

} // namespace setup
