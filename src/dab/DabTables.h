#pragma once

#include "app/ConfigTypes.h"

#include <QString>

#include <vector>

// The DAB station tables of one configuration file, as a value: a load fills
// a copy through the checked adders below and commits it only when the
// whole table was accepted. A load's walk:
//   t = state.dab; t.clearForLoad();
//   ensemble item: addEnsemble, then setEnsembleText and setLastStationName
//     with the names read for it (dab::readName, scan count t.dab.gDABScanCnt);
//   further station: addStation, its name, and from format 1 on
//     markLastStationSecondary when its label said so;
//   order block: entries into both order tables, then checkLoadedOrder;
//     no block: setDefaultOrder;
//   fillNamesInScanOrder; state.dab = t once every check has passed.
namespace dab {

// Why an adder refused an entry; any refusal means the file's table does not
// fit the station tables.
enum class AddRefusal {
    None,
    ChannelOutOfRange,   // channel index outside 0..40
    ChannelRepeated,     // the channel already carries an ensemble in this load
    NoEnsemble,          // a station before any ensemble
    ChannelFull,         // more than 160 stations in one channel
    TooManyStations,     // more than 202 stations in all
    TooManySelected,     // more than 50 selected stations
};

class DabTables {
public:
    DabFileBits gDABFileBits{};
    DabFileNames gDABFileNames{};
    DabNames gDABNames{};
    int gDABScanCnt = 0;
    int gDABActiveCnt = 0;
    ReorderTable gDABReorderTbl{};
    ReorderTable gDABReorderTblCmp{};

    // Start of a load's table: counts and flag bytes cleared; names and the
    // live order keep what an earlier load left. The loaded order, which a
    // save compares with, starts with no station anywhere, so positions past
    // this file's active list never match a newly selected station.
    void clearForLoad();

    // An ensemble on `channel` with the station it carries itself (slot 1),
    // counted at once. Name it with setEnsembleText and setLastStationName.
    AddRefusal addEnsemble(int channel, bool selected);
    // The next station of the last ensemble, counted at once.
    AddRefusal addStation(bool selected, bool secondary);
    // Marks the station added last as a secondary service component (its
    // label said so); the station an ensemble carries is never marked.
    void markLastStationSecondary();
    void setEnsembleText(const QString &text);
    void setLastStationName(const QString &name);

    int lastSlot() const { return m_slot; }

    // Both order tables get the selected stations in scan order (a file
    // without an order block).
    void setDefaultOrder();
    // Right after the order block went into both order tables: a block that
    // does not name every selected station exactly once is replaced by the
    // default order in reorder, while reorderCmp keeps the block as read.
    // True when the block was kept.
    bool checkLoadedOrder();
    // gDABNames from the per-channel names, in scan order.
    void fillNamesInScanOrder();

private:
    // The scanned and selected counts leave room for one more station.
    AddRefusal roomFor(bool selected) const;
    // Flags the station at (m_channel, m_slot) and counts it.
    void place(bool selected, bool secondary);

    int m_channel = -1;
    int m_slot = 0;
};

// A channel carries an ensemble when its slot 1 (the ensemble's own
// station) is in use.
inline bool hasEnsemble(const DabFileBits &bits, int channel) { return bits.at(channel)[1] != 0; }

// Calls f(channel, slot, flags) for every station in scan order: channels
// 0..40, slots 1..160, every slot whose flag byte is not 0.
template <typename F>
void forEachStation(const DabFileBits &bits, F &&f)
{
    for (int channel = 0; channel < kChannelCount; ++channel)
        for (int slot = 1; slot <= kMaxStationSlot; ++slot) {
            const std::uint8_t flags = bits.at(channel).at(slot);
            if (flags != 0)
                f(channel, slot, flags);
        }
}

inline constexpr std::uint8_t kStationPresent = 0x40;
inline constexpr std::uint8_t kStationSelected = 0x01;
inline constexpr std::uint8_t kStationSecondary = 0x80;
// An order entry that names no station: scan ordinals stay below 202.
inline constexpr std::uint8_t kNoStation = 0xFF;

// Scan ordinals of the selected stations, in scan order.
std::vector<int> selectedOrdinals(const DabFileBits &bits);
// Entries 0..activeCnt-1 name every selected station exactly once.
bool orderIsComplete(const DabFileBits &bits, int activeCnt, const ReorderTable &order);
// The selected stations' scan ordinals in scan order from entry 0; later
// entries keep their values.
void writeDefaultOrder(const DabFileBits &bits, ReorderTable &order);

} // namespace dab
