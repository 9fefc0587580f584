#pragma once

#include "app/ConfigState.h"

#include <QList>
#include <QString>

// The active station list: its order table, dial positions and rows.
namespace dab {

// From this format version on the user orders the active list and the order
// is kept; before it the order is always the scan order.
inline constexpr int kFirstReorderVersion = 5;

// Brings the order table into line with the selection: rebuilt in scan order
// before format 5, repaired after a single change of selection from 5 on.
void updateOrderTable(int cfgVersion, const DabFileBits &bits, int activeCnt, ReorderTable &order);

// Dial position of row `row` of `count` active stations: the band 531..1602
// kHz (564..187 m) in equal parts, each row at the middle of its part.
// Exact arithmetic; a value half-way between two shown values rounds up.
QString dialPosition(int row, int count, bool inKHz);

struct ActiveRow {
    QString position;
    QString name;
};

// The rows of the active list for entries 0..activeCnt-1 of the order table
// (at most 50); an ordinal outside the names table shows no name.
QList<ActiveRow> activeRows(const ReorderTable &order, const DabNames &names, int activeCnt, bool inKHz);

// Text of the count label above the active list.
QString activeCountText(int activeCnt);

// Takes entry `from` out of the whole table and puts it in again at `to`;
// the entries between move by one place. False (and no change) when either
// lies outside the table.
bool moveOrderEntry(ReorderTable &order, int from, int to);

} // namespace dab
