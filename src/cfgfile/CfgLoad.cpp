/*
 * Runs one configuration load from raw bytes to a Loaded value: the file checks, then the header,
 * then the DAB table walk into a copy of the current station tables, then the version line, the
 * Basic page, the reset and name settings and the DAB page flag. A refused check or a stopped walk
 * returns early, and every later field keeps its default.
 */
#include "cfgfile/CfgLoad.h"

namespace cfg {

Loaded decodeConfig(QByteArrayView bytes, const std::array<QString, kChannelCount> &channelLabels,
                    dab::DabTables current)
{
    Loaded loaded;
    loaded.check = checkFile(bytes);
    loaded.alerts = loaded.check.alerts;
    if (loaded.check.refused) {
        loaded.stopped = true;
        return loaded;
    }
    loaded.holdsFile = !loaded.check.sumFailed;

    const RawImage &image = loaded.check.image;
    loaded.header = decodeHeader(image);
    loaded.dab = std::move(current);
    loaded.walk = walkDabTable(image, loaded.check.lastOffset, loaded.header.nameOffset,
                               loaded.header.cfgVersion, loaded.holdsFile, channelLabels, loaded.dab,
                               loaded.alerts);
    if (loaded.walk.stopped) {
        loaded.stopped = true;
        return loaded;
    }

    loaded.versionLine = versionLine(image);
    loaded.basic = decodeBasic(image, loaded.header.cfgVersion);
    loaded.resetAndName = decodeResetAndName(image, loaded.header.cfgVersion, loaded.header.nameOffset);
    loaded.dabPage = hasDabPage(image, loaded.header.nameOffset);
    return loaded;
}

} // namespace cfg
