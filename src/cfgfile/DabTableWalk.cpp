#include "cfgfile/DabTableWalk.h"

#include "cfgfile/CfgLayout.h"

namespace cfg {

DabWalk walkDabTable(const RawImage &image, int lastOffset, int nameOffset, int cfgVersion,
                     bool holdsFile, const LabelReader &readLabel, DabTables &tables,
                     std::vector<Alert> &alerts)
{
    DabWalk walk;
    tables.fileBits = {};
    tables.scanCnt = 0;
    tables.activeCnt = 0;

    const int headerLength = image[kHeaderLength];
    if (kDabTable - nameOffset >= headerLength)
        return walk;
    walk.ran = true;
    tables.namePtr = headerLength;
    tables.nameAbort = false;

    const auto stop = [&](const QString &message) {
        alerts.push_back({message, text::placeBack});
        walk.stopped = true;
        return walk;
    };
    const auto readName = [&](bool isEnsemble, int channelIndex, bool &secondary) {
        secondary = false;
        return readLabel(isEnsemble, channelIndex, lastOffset, tables, secondary, alerts);
    };

    // A table that names a channel or slot the tables do not have, more
    // stations than the lists hold, or one channel twice, is refused.
    std::array<bool, 64> listed{};
    int channel = -1;
    int slot = 0;
    const auto roomFor = [&](bool selected) {
        return slot <= kMaxStationSlot && tables.scanCnt < kMaxScanned
            && (!selected || tables.activeCnt < kMaxActive);
    };

    const int tableEnd = headerLength - 2 - nameOffset;
    bool orderBlock = false;
    for (int i = kDabTable; i <= tableEnd && !orderBlock; ++i) {
        const std::uint8_t b = image[i];
        if (b == kReorderMarker) {
            const int count = tableEnd - i;
            if (tables.activeCnt != count)
                return stop(text::dabLengthMessage);
            for (int j = 1; j <= count; ++j) {
                const std::uint8_t v = image[i + j];
                if (v >= tables.scanCnt)
                    return stop(text::dabRangeMessage);
                tables.reorder[j - 1] = v;
                tables.reorderCmp[j - 1] = v;
            }
            orderBlock = true;
            continue;
        }

        if (b & 0x80) {
            channel = b & 0x3F;
            slot = 1;
            const bool selected = (b & 0x40) != 0;
            if (channel >= kChannelCount || listed[channel] || !roomFor(selected))
                return stop(text::dabRangeMessage);
            listed[channel] = true;
            ++tables.scanCnt;
            bool secondary = false;
            tables.fileNames[channel][0] = readName(true, channel, secondary);
            tables.fileNames[channel][1] = readName(false, 1, secondary);
            tables.fileBits[channel][1] = selected ? 0x41 : 0x40;
            if (selected)
                ++tables.activeCnt;
            slot = 2;
            continue;
        }

        // A service byte: a sentinel bit, then one (two at version 0) bits
        // per station, the first station highest.
        const bool twoBits = cfgVersion == 0;
        std::uint8_t w = b;
        bool taken = false;
        for (int step = 0; step < (twoBits ? 3 : 6); ++step) {
            if ((w & 0x40) || taken) {
                taken = true;
                const bool selected = twoBits ? (w & 0x10) != 0 : (w & 0x20) != 0;
                if (channel < 0 || !roomFor(selected))
                    return stop(text::dabRangeMessage);
                std::uint8_t flags = selected ? 0x41 : 0x40;
                if (twoBits && (w & 0x20))
                    flags |= 0x80;
                ++tables.scanCnt;
                if (selected)
                    ++tables.activeCnt;
                bool secondary = false;
                tables.fileNames[channel][slot] = readName(false, slot, secondary);
                if (!twoBits && secondary)
                    flags |= 0x80;
                tables.fileBits[channel][slot] = flags;
                ++slot;
            }
            w = static_cast<std::uint8_t>(w << (twoBits ? 2 : 1));
        }
    }

    // No order block: the labels must fill the names area up to the file
    // check byte, and the active list takes the selected stations in scan order.
    if (!orderBlock) {
        if (tables.namePtr < lastOffset && holdsFile)
            alerts.push_back({text::fileSizeMessage, text::placeBack});
        int k = 0;
        int ordinal = 0;
        for (int ch = 0; ch < kChannelCount; ++ch) {
            for (int s = 1; s <= kMaxStationSlot; ++s) {
                const std::uint8_t flags = tables.fileBits[ch][s];
                if (flags == 0)
                    continue;
                if ((flags & 0x01) && k < kMaxActive) {
                    tables.reorder[k] = static_cast<std::uint8_t>(ordinal);
                    tables.reorderCmp[k] = static_cast<std::uint8_t>(ordinal);
                    ++k;
                }
                ++ordinal;
            }
        }
    }

    int k = 0;
    for (int ch = 0; ch < kChannelCount; ++ch)
        for (int s = 1; s <= kMaxStationSlot; ++s)
            if (tables.fileBits[ch][s] != 0 && k < kMaxScanned)
                tables.names[k++] = tables.fileNames[ch][s];
    return walk;
}

} // namespace cfg
