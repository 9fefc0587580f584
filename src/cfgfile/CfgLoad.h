#pragma once

#include "cfgfile/CfgDecode.h"
#include "cfgfile/DabTableWalk.h"

#include <QByteArrayView>
#include <vector>

// One configuration file decoded from its bytes, without touching the
// program's state: what a load shows, in order, and what it would apply.
namespace cfg {

struct Loaded {
    std::vector<Alert> alerts;  // every alert of the load, in the order shown
    bool stopped = false;       // refused: nothing of the file is applied
    bool holdsFile = false;     // false after a failed sum check
    FileCheck check;
    Header header;
    DabWalk walk;
    dab::DabTables dab;         // the station tables to commit
    QString versionLine;
    BasicFill basic;
    ResetAndName resetAndName;
    bool dabPage = false;
};

// `bytes` as read from the file; `current` the station tables as they
// stand (names and orders the file does not fill keep their values).
Loaded decodeConfig(QByteArrayView bytes, const std::array<QString, kChannelCount> &channelLabels,
                    dab::DabTables current);

} // namespace cfg
