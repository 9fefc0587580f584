#include "setup/ByteEntry.h"

#include "cfgfile/CfgLayout.h"
#include "setup/FirmwareGates.h"
#include "setup/SetupLayout.h"

#include <QtCore/qnamespace.h>

namespace setup {

namespace {

constexpr char16_t kDelete = 127;

bool isControl(char16_t c) { return c < 32; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// A text of several characters (a paste, an input method) passes only when
// each of its characters would. A control code in the text never commits:
// it is what Ctrl+C or Ctrl+M give.
template <class Passes> KeyAction classify(const EntryKey &key, Passes passes)
{
    if (key.code == Qt::Key_Return || key.code == Qt::Key_Enter)
        return KeyAction::Commit;
    if (key.command)
        return KeyAction::Pass;
    // Delete by its code: some platforms give it no text.
    const char16_t deleteText[] = {kDelete};
    const QStringView text = key.code == Qt::Key_Delete ? QStringView(deleteText, 1) : QStringView(key.text);
    for (QChar c : text) {
        if (!passes(c.unicode()))
            return KeyAction::Refuse;
    }
    return KeyAction::Pass;
}

} // namespace

KeyAction byteFieldKey(const EntryKey &key)
{
    return classify(key, [](char16_t c) { return hexValue(c) >= 0 || isControl(c); });
}

KeyAction frequencyFieldKey(const EntryKey &key)
{
    return classify(key, [](char16_t c) { return isDigit(c) || isControl(c) || c == kDelete; });
}

QString byteText(std::uint8_t byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

std::optional<std::uint8_t> committedByte(int field, QStringView text, const VersionBytes &fver,
                                          const RawImage &image)
{
    Q_ASSERT(field >= 1 && field <= 8);
    if (text.isEmpty() || field < 1 || field > 8)
        return std::nullopt;
    // The low 8 bits of the number, however many digits it has.
    unsigned value = 0;
    for (QChar c : text) {
        const int digit = hexValue(c.unicode());
        if (digit < 0)
            return std::nullopt;
        value = ((value << 4) | unsigned(digit)) & 0xFF;
    }
    // Bits the radio owns come from its own copy of the block.
    const auto fromRadio = [&](std::uint8_t radioBits) {
        value = (value & ~radioBits) | (image[cfg::kSetupBlock + field - 1] & radioBits);
    };
    if (field - 1 == LOCBit.byte && !LOCalibrationGate(fver))
        fromRadio(LOCBit.mask | LOLBit.mask);
    else if (field - 1 == AmpStatusBits.byte)
        fromRadio(AmpStatusBits.mask);
    return static_cast<std::uint8_t>(value);
}

std::uint32_t calibrationSteps(std::uint32_t kHz, int divisor)
{
    if (divisor <= 0)
        return 0;
    return static_cast<std::uint32_t>((std::uint64_t(kHz) * 128 + 127) / std::uint64_t(divisor));
}

std::optional<std::array<std::uint8_t, 2>> quantisedFrequency(QStringView text, int divisor)
{
    if (divisor <= 0 || text.size() > 9)
        return std::nullopt;
    std::uint32_t kHz = 0;
    for (QChar c : text) {
        if (!isDigit(c.unicode()))
            return std::nullopt;
        kHz = kHz * 10 + (c.unicode() - u'0');
    }
    // The whole kHz that the steps make: the typed value or one lower.
    const std::uint64_t stored = std::uint64_t(divisor) * calibrationSteps(kHz, divisor) / 128;
    if (stored > 0xFFFF)
        return std::nullopt;
    return std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(stored & 0xFF),
                                       static_cast<std::uint8_t>(stored >> 8)};
}

} // namespace setup
