/*
 * Decodes the DAB labels that follow the configuration header and turns them into display names.
 * readName is the entry point. It reads one label at the names area's cursor through decodeLabel,
 * which uses the seven-bit format before kFirstHeadedLabelVersion and the headed format from that
 * version on. readName then moves the cursor and records the label's secondary mark. The first
 * failed label abandons the area, and every later call returns a fallback name without reading
 * anything.
 */
#include "dab/DabLabels.h"

namespace dab {

// Maps each byte of an EBU Latin label body to one UTF-16 code unit, indexed by the byte value.
const std::array<char16_t, 256> kEBULatinTable = {
    0x0000, 0x0118, 0x012E, 0x0172, 0x0102, 0x0116, 0x010E, 0x0218, 0x021A, 0x010A, 0x000A, 0x000B, 0x0120, 0x0139, 0x017B, 0x0143,  // 0x00..0x0F
    0x0105, 0x0119, 0x012F, 0x0173, 0x0103, 0x0117, 0x010F, 0x0219, 0x021B, 0x010B, 0x0147, 0x011A, 0x0121, 0x013A, 0x017C, 0x001F,  // 0x10..0x1F
    0x0020, 0x0021, 0x0022, 0x0023, 0x0142, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 0x20..0x2F
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 0x30..0x3F
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 0x40..0x4F
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x016E, 0x005D, 0x0141, 0x005F,  // 0x50..0x5F
    0x0104, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 0x60..0x6F
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x00AB, 0x016F, 0x00BB, 0x013D, 0x0126,  // 0x70..0x7F
    0x00E1, 0x00E0, 0x00E9, 0x00E8, 0x00ED, 0x00EC, 0x00F3, 0x00F2, 0x00FA, 0x00F9, 0x00D1, 0x00C7, 0x015E, 0x00DF, 0x00A1, 0x0178,  // 0x80..0x8F
    0x00E2, 0x00E4, 0x00EA, 0x00EB, 0x00EE, 0x00EF, 0x00F4, 0x00F6, 0x00FB, 0x00FC, 0x00F1, 0x00E7, 0x015F, 0x011F, 0x0131, 0x00FF,  // 0x90..0x9F
    0x0136, 0x0145, 0x00A9, 0x0122, 0x011E, 0x011B, 0x0148, 0x0151, 0x0150, 0x20AC, 0x00A3, 0x0024, 0x0100, 0x0112, 0x012A, 0x016A,  // 0xA0..0xAF
    0x0137, 0x0146, 0x013B, 0x0123, 0x013C, 0x0130, 0x0144, 0x0171, 0x0170, 0x00BF, 0x013E, 0x00B0, 0x0101, 0x0113, 0x012B, 0x016B,  // 0xB0..0xBF
    0x00C1, 0x00C0, 0x00C9, 0x00C8, 0x00CD, 0x00CC, 0x00D3, 0x00D2, 0x00DA, 0x00D9, 0x0158, 0x010C, 0x0160, 0x017D, 0x00D0, 0x013F,  // 0xC0..0xCF
    0x00C2, 0x00C4, 0x00CA, 0x00CB, 0x00CE, 0x00CF, 0x00D4, 0x00D6, 0x00DB, 0x00DC, 0x0159, 0x010D, 0x0161, 0x017E, 0x0111, 0x0140,  // 0xD0..0xDF
    0x00C3, 0x00C5, 0x00C6, 0x0152, 0x0177, 0x00DD, 0x00D5, 0x00D8, 0x00DE, 0x014A, 0x0154, 0x0106, 0x015A, 0x0179, 0x0164, 0x00F0,  // 0xE0..0xEF
    0x00E3, 0x00E5, 0x00E6, 0x0153, 0x0175, 0x00FD, 0x00F5, 0x00F8, 0x00FE, 0x014B, 0x0155, 0x0107, 0x015B, 0x017A, 0x0165, 0x0127,  // 0xF0..0xFF
};

namespace {

constexpr int kSevenBitMaxBytes = 16;
constexpr int kUnicodeBodyBytes = 16;

LabelRead failed(LabelOutcome outcome, int cursor, bool secondary)
{
    LabelRead read;
    read.outcome = outcome;
    read.cursor = cursor;
    read.secondary = secondary;
    return read;
}

// A label that ends past the last usable byte took the check byte or more.
LabelRead finished(QString text, int cursor, int limit, bool secondary)
{
    // Example: with limit 100, a label whose last byte is 99 leaves cursor 100 and passes; a label
    // that used byte 100 leaves cursor 101 and fails with an alert.
    if (cursor > limit)
        return failed(LabelOutcome::AlertFailure, cursor, secondary);
    LabelRead read;
    read.text = std::move(text);
    read.cursor = cursor;
    read.secondary = secondary;
    return read;
}

// Seven-bit label: each byte gives one character from its low seven bits, and codes below 0x20 are
// dropped. Bit 7 on the first byte marks the label secondary, while bit 7 on any later byte ends
// the label and keeps that byte's character. Sixteen bytes with no end mark fail with an alert.
LabelRead decodeSevenBit(const RawImage &image, int cursor, int limit)
{
    QString text;
    bool secondary = false;
    for (int remaining = kSevenBitMaxBytes;;) {
        // Running off the usable bytes in the middle of a label fails silently, unlike an
        // over-long label.
        if (cursor < 0 || cursor > limit)
            return failed(LabelOutcome::SilentFailure, cursor, secondary);
        const std::uint8_t b = image[static_cast<std::size_t>(cursor)];
        const char16_t code = b & 0x7F;
        if (code >= 0x20)
            text.append(QChar(code));
        const bool marked = (b & 0x80) != 0;
        if (marked && remaining == kSevenBitMaxBytes)
            secondary = true;
        ++cursor;
        // Example: 0xC1 0x42 0xC3 gives "ABC", marked secondary, with the cursor moved on by
        // three.
        if (marked && remaining != kSevenBitMaxBytes)
            return finished(text, cursor, limit, secondary);
        if (--remaining == 0)
            return failed(LabelOutcome::AlertFailure, cursor, secondary);
    }
}

// Headed label: one header byte, then a body. A header with both top bits set, with bit 5 set or
// with its low five bits zero fails with an alert; bit 6 marks the label secondary.
LabelRead decodeHeaded(const RawImage &image, int cursor, int limit)
{
    const int header = cursor;
    if (header < 0 || header >= kImageSize)
        return failed(LabelOutcome::AlertFailure, header, false);
    const std::uint8_t h = image[static_cast<std::size_t>(header)];
    if ((h & 0xC0) == 0xC0 || (h & 0x20) != 0 || (h & 0x1F) == 0)
        return failed(LabelOutcome::AlertFailure, header, false);
    const bool secondary = (h & 0x40) != 0;

    if (h & 0x10) {   // EBU Latin, length in the low nibble
        // Example: header 0x13 gives an EBU Latin body of 4 bytes, each mapped through
        // kEBULatinTable.
        int remaining = (h & 0x0F) + 1;
        ++cursor;
        if (cursor > limit)
            return failed(LabelOutcome::SilentFailure, cursor, secondary);
        QString text;
        for (; remaining > 0; --remaining, ++cursor) {
            // A body reaching past the usable bytes fails the end check;
            // what lies there is never read.
            if (cursor <= limit)
                text.append(QChar(kEBULatinTable[image[static_cast<std::size_t>(cursor)]]));
        }
        return finished(text, cursor, limit, secondary);
    }

    // Without bit 4, the low nibble names a character set; only 15 and 6 are read, each with a
    // 16-byte body.
    switch (h & 0x0F) {
    case 15: {   // UTF-8, taken whole
        QByteArray bytes;
        ++cursor;
        // A body cut short by the limit leaves the cursor one past it, so finished reports an
        // alert.
        for (int remaining = kUnicodeBodyBytes; remaining > 0 && cursor <= limit; --remaining, ++cursor)
            bytes.append(static_cast<char>(image[static_cast<std::size_t>(cursor)]));
        return finished(QString::fromUtf8(bytes), cursor, limit, secondary);
    }
    case 6: {   // UCS-2, most significant byte first
        QString text;
        ++cursor;
        // Each step joins two bytes into one code unit, eight in all; a low byte beyond the image
        // counts as 0.
        for (int remaining = kUnicodeBodyBytes; remaining > 0 && cursor <= limit; remaining -= 2, cursor += 2) {
            const int high = image[static_cast<std::size_t>(cursor)];
            const int low = cursor + 1 < kImageSize ? image[static_cast<std::size_t>(cursor + 1)] : 0;
            text.append(QChar(static_cast<char16_t>((high << 8) | low)));
        }
        return finished(text, cursor, limit, secondary);
    }
    default:     // a character set this program cannot show
        return failed(LabelOutcome::SilentFailure, header, secondary);
    }
}

} // namespace

LabelRead decodeLabel(const RawImage &image, int cursor, int lastOffset, int cfgVersion)
{
    // The check byte is the limit, capped at the image's last index.
    const int limit = std::min(lastOffset, kImageSize - 1);
    return cfgVersion < kFirstHeadedLabelVersion ? decodeSevenBit(image, cursor, limit)
                                                  : decodeHeaded(image, cursor, limit);
}

QString channelLabel(const std::array<QString, kChannelCount> &labels, int channelIndex)
{
    // An out-of-range channel gives empty channel text, so an ensemble fallback name has nothing
    // after its dash.
    if (channelIndex < 0 || channelIndex >= kChannelCount)
        return {};
    return labels[static_cast<std::size_t>(channelIndex)];
}

// Example: label "Local" on channel "12B" shows "Local - 12B", and an empty label shows "Ensemble
// 12B".
QString ensembleDisplayName(const QString &label, const QString &channel)
{
    if (label.isEmpty())
        return QStringLiteral("Ensemble ") + channel;
    return label + QStringLiteral(" - ") + channel;
}

QString stationDisplayName(const QString &label)
{
    return label.isEmpty() ? QStringLiteral("~No Data~") : label;
}

QString ensembleFallbackName(const QString &channel) { return QStringLiteral("Ensemble - ") + channel; }

QString stationFallbackName(int scanCount) { return QStringLiteral("Station ") + QString::number(scanCount); }

NameRead readName(const RawImage &image, int cfgVersion,
                  const std::array<QString, kChannelCount> &channelLabels, NamesArea &area,
                  bool isEnsemble, int channelIndex, int lastOffset, int scanCount)
{
    // The secondary flag is reset first, so a fallback name never carries the previous label's
    // mark.
    area.secondary = false;
    const QString channel = isEnsemble ? channelLabel(channelLabels, channelIndex) : QString();
    const auto fallback = [&] {
        return isEnsemble ? ensembleFallbackName(channel) : stationFallbackName(scanCount);
    };
    // Once the area is abandoned no label is read again, and every call gets a fallback with no
    // alert, so the names alert appears at most once per area.
    if (area.abandoned)
        return {fallback(), false};

    const LabelRead label = decodeLabel(image, area.cursor, lastOffset, cfgVersion);
    // The cursor moves even when decoding fails, so the walk's final cursor shows where decoding
    // stopped.
    area.cursor = label.cursor;
    area.secondary = label.secondary;
    if (label.outcome != LabelOutcome::Decoded) {
        area.abandoned = true;
        return {fallback(), label.outcome == LabelOutcome::AlertFailure};
    }
    return {isEnsemble ? ensembleDisplayName(label.text, channel) : stationDisplayName(label.text), false};
}

} // namespace dab
