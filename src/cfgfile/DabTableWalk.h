#pragma once

#include "app/ConfigState.h"
#include "cfgfile/CfgDecode.h"

#include <functional>
#include <vector>

// The DAB table of the configuration header, decoded into a local copy of
// the station tables; the caller commits it only when no check stopped.
namespace cfg {

inline constexpr std::uint8_t kReorderMarker = 0xB8;

struct DabTables {
    DabFileBits fileBits{};
    DabFileNames fileNames{};
    DabNames names{};
    ReorderTable reorder{};
    ReorderTable reorderCmp{};
    int scanCnt = 0;
    int activeCnt = 0;
    int namePtr = 0;
    bool nameAbort = false;
};

// Reads the next label of the names area for the walk, as the DAB label
// decoder does: moves `tables.namePtr`, sets `tables.nameAbort` when it
// gives up (appending the names alert when it warns), tells in `secondary`
// whether the label marks a secondary service component, and returns the
// display name (or the fallback name).
using LabelReader = std::function<QString(bool isEnsemble, int channelIndex, int lastOffset,
                                          DabTables &tables, bool &secondary,
                                          std::vector<Alert> &alerts)>;

struct DabWalk {
    bool ran = false;      // the header has room for a table
    bool stopped = false;  // a check refused the table; nothing may be applied
};

// Walks bytes 31..N-2-nameOffset of `image`. `tables` comes in holding the
// current tables (entries the file does not fill keep their values) and
// goes out decoded. `holdsFile` is false after a failed sum check, which
// silences the file-size warning.
DabWalk walkDabTable(const RawImage &image, int lastOffset, int nameOffset, int cfgVersion,
                     bool holdsFile, const LabelReader &readLabel, DabTables &tables,
                     std::vector<Alert> &alerts);

} // namespace cfg
