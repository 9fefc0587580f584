/*
 * Fills a file's DAB station tables through adders that test every limit before writing, so a
 * refused entry leaves the tables unchanged, and derives both order tables from the flag bytes.
 * m_channel and m_slot hold the last ensemble and its last used slot, which addStation, the
 * secondary mark and the name setters build on. So clearForLoad comes first, and addEnsemble comes
 * before any addStation. A station's scan ordinal is its position among all nonzero flag bytes,
 * channel by channel and slot by slot.
 */
#include "dab/DabTables.h"

#include <algorithm>

namespace dab {

void DabTables::clearForLoad()
{
    for (auto &row : gDABFileBits)
        row.fill(0);
    gDABScanCnt = 0;
    gDABActiveCnt = 0;
    gDABReorderTblCmp.fill(kNoStation);
    // An m_channel of -1 makes addStation refuse with NoEnsemble, and makes the name setters do
    // nothing, until an ensemble is added.
    m_channel = -1;
    m_slot = 0;
}

AddRefusal DabTables::addEnsemble(int channel, bool selected)
{
    if (channel < 0 || channel >= kChannelCount)
        return AddRefusal::ChannelOutOfRange;
    // A nonzero slot 1 marks an ensemble, so a channel repeated in the file is refused here,
    // before any count moves.
    if (hasEnsemble(gDABFileBits, channel))
        return AddRefusal::ChannelRepeated;
    if (const AddRefusal refusal = roomFor(selected); refusal != AddRefusal::None)
        return refusal;
    m_channel = channel;
    m_slot = 1;
    place(selected, false);
    return AddRefusal::None;
}

AddRefusal DabTables::addStation(bool selected, bool secondary)
{
    if (m_channel < 0)
        return AddRefusal::NoEnsemble;
    // Slots fill 1, 2, 3 and on without gaps, so refusing at kMaxStationSlot keeps the next slot
    // inside the row.
    if (m_slot >= kMaxStationSlot)
        return AddRefusal::ChannelFull;
    if (const AddRefusal refusal = roomFor(selected); refusal != AddRefusal::None)
        return refusal;
    ++m_slot;
    place(selected, secondary);
    return AddRefusal::None;
}

AddRefusal DabTables::roomFor(bool selected) const
{
    if (gDABScanCnt >= kMaxScanned)
        return AddRefusal::TooManyStations;
    if (selected && gDABActiveCnt >= kMaxActive)
        return AddRefusal::TooManySelected;
    return AddRefusal::None;
}

void DabTables::place(bool selected, bool secondary)
{
    // kStationPresent keeps the byte nonzero even for an unselected primary station, and a nonzero
    // byte is what hasEnsemble and forEachStation test.
    std::uint8_t flags = kStationPresent;
    if (selected)
        flags |= kStationSelected;
    if (secondary)
        flags |= kStationSecondary;
    gDABFileBits.at(m_channel).at(m_slot) = flags;
    ++gDABScanCnt;
    if (selected)
        ++gDABActiveCnt;
}

void DabTables::markLastStationSecondary()
{
    // An m_slot of 1 is the ensemble's own station, which is left unmarked.
    if (m_channel >= 0 && m_slot > 1)
        gDABFileBits.at(m_channel).at(m_slot) |= kStationSecondary;
}

void DabTables::setEnsembleText(const QString &text)
{
    if (m_channel >= 0)
        gDABFileNames.at(m_channel)[0] = text;
}

void DabTables::setLastStationName(const QString &name)
{
    if (m_channel >= 0 && m_slot >= 1)
        gDABFileNames.at(m_channel).at(m_slot) = name;
}

void DabTables::setDefaultOrder()
{
    writeDefaultOrder(gDABFileBits, gDABReorderTbl);
    writeDefaultOrder(gDABFileBits, gDABReorderTblCmp);
}

bool DabTables::checkLoadedOrder()
{
    if (orderIsComplete(gDABFileBits, gDABActiveCnt, gDABReorderTbl))
        return true;
    writeDefaultOrder(gDABFileBits, gDABReorderTbl);
    return false;
}

void DabTables::fillNamesInScanOrder()
{
    int ordinal = 0;
    forEachStation(gDABFileBits, [&](int channel, int slot, std::uint8_t) {
        // The guard keeps a table with more than kMaxScanned flagged slots from writing past
        // gDABNames.
        if (ordinal < kMaxScanned)
            gDABNames.at(ordinal) = gDABFileNames.at(channel).at(slot);
        ++ordinal;
    });
}

std::vector<int> selectedOrdinals(const DabFileBits &bits)
{
    std::vector<int> ordinals;
    int ordinal = 0;
    // ordinal counts every station, selected or not, so it is the scan position that order entries
    // refer to.
    forEachStation(bits, [&](int, int, std::uint8_t flags) {
        if (flags & kStationSelected)
            ordinals.push_back(ordinal);
        ++ordinal;
    });
    return ordinals;
}

bool orderIsComplete(const DabFileBits &bits, int activeCnt, const ReorderTable &order)
{
    if (activeCnt < 0 || activeCnt > kMaxActive)
        return false;
    const std::vector<int> ordinals = selectedOrdinals(bits);
    if (static_cast<int>(ordinals.size()) != activeCnt)
        return false;
    // An entry is one byte, so only ordinals below 256 can be named.
    std::array<bool, 256> selected{};
    for (const int ordinal : ordinals)
        if (ordinal < 256)
            selected.at(ordinal) = true;
    std::array<bool, 256> seen{};
    // Example: ordinals {0, 3, 5} with activeCnt 3 accept entries 5, 0, 3; entries 5, 5, 0 fail on
    // the repeated 5, and 5, 0, 4 fail on the unselected 4.
    for (int k = 0; k < activeCnt; ++k) {
        const std::uint8_t entry = order.at(k);
        if (!selected[entry] || seen[entry])
            return false;
        seen[entry] = true;
    }
    return true;
}

void writeDefaultOrder(const DabFileBits &bits, ReorderTable &order)
{
    const std::vector<int> ordinals = selectedOrdinals(bits);
    // Positions from count on keep their old values; for example, ordinals {1, 4} write 1 and 4
    // into entries 0 and 1 only.
    const int count = std::min(static_cast<int>(ordinals.size()), kMaxActive);
    for (int position = 0; position < count; ++position)
        order.at(position) = static_cast<std::uint8_t>(ordinals.at(position));
}

} // namespace dab
