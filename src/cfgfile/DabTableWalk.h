#pragma once

#include "app/ConfigState.h"
#include "cfgfile/CfgDecode.h"
#include "cfgfile/DabItems.h"
#include "dab/DabLabels.h"
#include "dab/DabTables.h"

#include <vector>

// The DAB table of the configuration header, decoded into a copy of the
// station tables; the caller commits it only when no check stopped.
namespace cfg {

struct DabWalk {
    bool ran = false;        // the header has room for a table
    bool stopped = false;    // a check refused the table: nothing may be applied
    dab::NamesArea names;    // the names area's cursor and flags after the walk
};

// Walks bytes 31..N-2-nameOffset of `image`, reading one label per ensemble
// and station. `tables` comes in holding the current tables (names and the
// live order the file does not fill keep their values) and goes out decoded;
// the loaded order holds this file's entries and no station after them.
// `holdsFile` is false after a failed sum check, which silences the
// file-size warning. Alerts are appended in the order they are shown.
DabWalk walkDabTable(const RawImage &image, int lastOffset, int nameOffset, int cfgVersion,
                     bool holdsFile, const std::array<QString, kChannelCount> &channelLabels,
                     dab::DabTables &tables, std::vector<Alert> &alerts);

} // namespace cfg
