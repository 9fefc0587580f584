/*
 * Decodes the header's DAB table item by item into the station tables passed in. Each label comes
 * from the names area through dab::readName, and the area's cursor and flags live in
 * DabWalk::names. Ensemble items add an ensemble and its first station, and service items add
 * further stations. A reorder marker ends the walk with the user's active order. A range or length
 * failure appends an alert and returns with stopped set.
 */
#include "cfgfile/DabTableWalk.h"

#include "cfgfile/CfgLayout.h"

namespace cfg {

DabWalk walkDabTable(const RawImage &image, int lastOffset, int nameOffset, int cfgVersion,
                     bool holdsFile, const std::array<QString, kChannelCount> &channelLabels,
                     dab::DabTables &tables, std::vector<Alert> &alerts)
{
    DabWalk walk;
    // clearForLoad runs before the room check, so it happens even when the header has no table.
    tables.clearForLoad();

    const int headerLength = image[kHeaderLength];
    // Example: with nameOffset 0, a header length of 31 or less returns here before ran is set.
    if (kDabTable - nameOffset >= headerLength)
        return walk;
    walk.ran = true;
    // The names area starts right after the header, so the label cursor begins at byte N.
    walk.names = {headerLength, false, false};

    const auto stop = [&](const QString &message) {
        alerts.push_back({message, text::placeBack});
        walk.stopped = true;
        return walk;
    };
    // Stations are counted before their label is read, so a stand-in name
    // carries the station's own number.
    const auto readName = [&](bool isEnsemble, int channelIndex) {
        const dab::NameRead read = dab::readName(image, cfgVersion, channelLabels, walk.names,
                                                 isEnsemble, channelIndex, lastOffset, tables.gDABScanCnt);
        if (read.alert)
            alerts.push_back({text::namesMessage, {}});
        return read.text;
    };

    const int tableEnd = dabTableEnd(image, nameOffset);
    bool orderBlock = false;
    for (int i = kDabTable; i <= tableEnd && !orderBlock; ++i) {
        const std::uint8_t b = image[i];
        if (b == kReorderMarker) {
            const int count = tableEnd - i;
            // Every byte after the marker up to tableEnd is one ordinal, so their count must equal
            // the active count; a marker at 40 with tableEnd 45 gives 5 ordinals.
            if (tables.gDABActiveCnt != count)
                return stop(text::dabLengthMessage);
            for (int j = 1; j <= count; ++j) {
                const std::uint8_t v = image[i + j];
                // Each ordinal indexes a scanned station, so it must be below the scan count.
                if (v >= tables.gDABScanCnt)
                    return stop(text::dabRangeMessage);
                tables.gDABReorderTbl[j - 1] = v;
                tables.gDABReorderTblCmp[j - 1] = v;
            }
            tables.checkLoadedOrder();
            // Setting orderBlock ends the outer loop, because the ordinals have used up the rest
            // of the table.
            orderBlock = true;
            continue;
        }

        if (b & kEnsembleItem) {
            const int channel = b & kChannelBits;
            if (tables.addEnsemble(channel, (b & kEnsembleSelected) != 0) != dab::AddRefusal::None)
                return stop(text::dabRangeMessage);
            // An ensemble item also brings its first station: the ensemble label is read first,
            // then one station label for slot 1.
            tables.setEnsembleText(readName(true, channel));
            tables.setLastStationName(readName(false, 1));
            continue;
        }

        // A service item: shifted up until its sentinel bit reaches the
        // full item's place, then one station per step.
        const bool pairs = cfgVersion == 0;
        std::uint8_t w = b;
        bool taken = false;
        // Example: 0x0B at a version above 0 reaches 0x40 after three shifts, and steps 3 to 5 add
        // three stations whose selected flags come from bits 2, 1 and 0: not selected, selected,
        // selected.
        for (int step = 0; step < (pairs ? 3 : 6); ++step) {
            if ((w & kServiceFull) || taken) {
                taken = true;
                const bool selected = pairs ? (w & 0x10) != 0 : (w & 0x20) != 0;
                const bool secondary = pairs && (w & 0x20) != 0;
                if (tables.addStation(selected, secondary) != dab::AddRefusal::None)
                    return stop(text::dabRangeMessage);
                tables.setLastStationName(readName(false, tables.lastSlot()));
                // From version 1 on, the secondary flag comes from the station's own label, which
                // readName has just stored in walk.names.
                if (!pairs && walk.names.secondary)
                    tables.markLastStationSecondary();
            }
            w = static_cast<std::uint8_t>(w << (pairs ? 2 : 1));
        }
    }

    // Without an order block the labels must fill the names area up to the
    // file check byte, and the active list takes the selected stations in
    // scan order.
    if (!orderBlock) {
        // The names area must end exactly at the check byte; a cursor short of it warns, but only
        // when the sum check passed.
        if (walk.names.cursor < lastOffset && holdsFile)
            alerts.push_back({text::fileSizeMessage, text::placeBack});
        tables.setDefaultOrder();
    }
    tables.fillNamesInScanOrder();
    return walk;
}

} // namespace cfg
