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

// A key as an entry field's filter meets it. The platform gives Ctrl+letter
// keys control codes as text (Ctrl+C "\x03", Ctrl+M "\r"), so Return and
// Enter are told by their code alone.
struct EntryKey {
    int code = 0;           // Qt::Key
    bool command = false;   // Ctrl or Meta held: copy, paste, undo and the like
    QString text;
};

// What a field's key filter does with a key.
enum class KeyAction { Commit, Pass, Refuse };

// Byte fields: Return and Enter commit, with any modifier; other keys with
// Ctrl or Meta pass untouched; hexadecimal digits and control keys (no text,
// or codes below 32) pass; anything else, Delete included, is refused with a
// beep.
KeyAction byteFieldKey(const EntryKey &key);
// Frequency fields: as byte fields, but decimal digits, control keys and
// Delete pass, and anything else is dropped silently.
KeyAction frequencyFieldKey(const EntryKey &key);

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
