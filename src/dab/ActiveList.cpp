/*
 * Keeps the active DAB list's order table in step with the selection and turns it into display
 * rows. updateOrderTable either rebuilds the order from the selection or repairs it after one
 * change. activeRows pairs each order entry with a dial position from dialPosition and a station
 * name, and moveOrderEntry moves a single entry.
 */
#include "dab/ActiveList.h"

#include "dab/DabTables.h"

#include <algorithm>

namespace dab {

namespace {
void repairOrder(const DabFileBits &bits, int activeCnt, ReorderTable &order)
{
    const int n = std::min(activeCnt, kMaxActive);
    if (n < 1)
        return;
    // The search also looks one place past the active count, capped at the table's last index.
    const int lastSearched = std::min(n, kMaxActive - 1);
    std::array<bool, kMaxActive + 1> marks{};
    for (const int ordinal : selectedOrdinals(bits)) {
        int found = -1;
        for (int p = 0; p <= lastSearched; ++p)
            if (order.at(p) == ordinal) {
                found = p;
                break;
            }
        // Only one change is handled per call: the first selected ordinal not found overwrites the
        // last active place, and the call returns.
        if (found < 0) {
            // A newly selected station goes to the end of the list.
            order.at(n - 1) = static_cast<std::uint8_t>(ordinal);
            return;
        }
        marks.at(found) = true;
    }
    // A deselected station leaves a gap: close it up.
    for (int i = 0; i < n; ++i)
        if (!marks.at(i)) {
            for (int j = i; j < n && j + 1 < kMaxActive; ++j)
                order.at(j) = order.at(j + 1);
            return;
        }
}

} // namespace

void updateOrderTable(int cfgVersion, const DabFileBits &bits, int activeCnt, ReorderTable &order)
{
    if (cfgVersion < kFirstReorderVersion)
        writeDefaultOrder(bits, order);
    else
        repairOrder(bits, activeCnt, order);
}

QString dialPosition(int row, int count, bool inKHz)
{
    if (count < 1)
        return {};
    // Row k lies at (2k + 1) / (2N) of the band; rounding half up is
    // floor(x + 1/2), done on the numerator over 2N.
    const long long twoN = 2LL * count;
    const long long odd = 2LL * row + 1;
    if (inKHz) {
        // Example for row 0 of 2 in kHz: 531*4 + 1*1071 = 3195, plus 2 gives 3197, and 3197 / 4 is
        // 799, shown as 799kHz.
        const long long numerator = 531 * twoN + odd * 1071;
        return QString::number((numerator + count) / twoN) + QStringLiteral("kHz");
    }
    // Metres fall as the row rises, so the offset is subtracted; the result is in tenths of a
    // metre.
    const long long tenthsNumerator = 5640 * twoN - odd * 3770;
    const long long tenths = (tenthsNumerator + count) / twoN;
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10) + QLatin1Char('m');
}

QList<ActiveRow> activeRows(const ReorderTable &order, const DabNames &names, int activeCnt, bool inKHz)
{
    const int n = std::min(activeCnt, kMaxActive);
    QList<ActiveRow> rows;
    for (int k = 0; k < n; ++k) {
        const int ordinal = order.at(k);
        rows.append({dialPosition(k, n, inKHz), ordinal < kMaxScanned ? names.at(ordinal) : QString()});
    }
    return rows;
}

QString activeCountText(int activeCnt)
{
    if (activeCnt <= 0)
        return QStringLiteral("No stations found!");
    return QStringLiteral("Active DAB/DAB+ Stations: ") + QString::number(activeCnt);
}

bool moveOrderEntry(ReorderTable &order, int from, int to)
{
    if (from < 0 || from >= kMaxActive || to < 0 || to >= kMaxActive)
        return false;
    const std::uint8_t value = order.at(from);
    // The entry is removed first and then inserted, so `to` counts places in the table without the
    // moved entry.
    for (int i = from; i < kMaxActive - 1; ++i)
        order.at(i) = order.at(i + 1);
    for (int i = kMaxActive - 2; i >= to; --i)
        order.at(i + 1) = order.at(i);
    order.at(to) = value;
    return true;
}

} // namespace dab
