/*
 * Builds the constant tables the window fills in when it opens: the channel labels by channel
 * index, and two slider-position-to-dB tables that fromRuns expands from lists of (length, value)
 * runs.
 */
#include "app/LevelTables.h"

#include <initializer_list>
#include <utility>

namespace {

// Fills the table from runs of (length, value), starting at position 0.
LevelTable fromRuns(std::initializer_list<std::pair<int, int>> runs)
{
    LevelTable table{};
    int position = 0;
    // A run that would pass position 255 is cut short, and any position no run reaches keeps 0.
    for (const auto &[length, value] : runs)
        for (int i = 0; i < length && position < kLevelTableSize; ++i)
            table[position++] = value;
    return table;
}

} // namespace

std::array<QString, kChannelCount> makeChannelLabels()
{
    std::array<QString, kChannelCount> labels;
    int index = 0;
    // Blocks 5 to 9 give four labels each (20), 10 to 12 five each (15) and 13 six, 41 in all, so
    // index 20 is "10A" and 21 is "10N".
    for (int block = 5; block <= 13; ++block) {
        const QString letters = block == 13 ? QStringLiteral("ABCDEF")
            : block >= 10 ? QStringLiteral("ANBCD")   // the N channel sits between A and B
                          : QStringLiteral("ABCD");
        for (const QChar letter : letters)
            labels[index++] = QString::number(block) + letter;
    }
    return labels;
}

// The runs cover exactly 256 positions, 122 on each side of the 12-position plateau at 0, so
// position 0 reads -24 and position 255 reads +24.
LevelTable makeBalFadTable()
{
    // Five positions a dB, six at -16, -8, +8 and +16, twelve at 0.
    return fromRuns({{5, -24}, {5, -23}, {5, -22}, {5, -21}, {5, -20}, {5, -19}, {5, -18}, {5, -17},
                     {6, -16}, {5, -15}, {5, -14}, {5, -13}, {5, -12}, {5, -11}, {5, -10}, {5, -9},
                     {6, -8},  {5, -7},  {5, -6},  {5, -5},  {5, -4},  {5, -3},  {5, -2},  {5, -1},
                     {12, 0},
                     {5, 1},   {5, 2},   {5, 3},   {5, 4},   {5, 5},   {5, 6},   {5, 7},   {6, 8},
                     {5, 9},   {5, 10},  {5, 11},  {5, 12},  {5, 13},  {5, 14},  {5, 15},  {6, 16},
                     {5, 17},  {5, 18},  {5, 19},  {5, 20},  {5, 21},  {5, 22},  {5, 23},  {5, 24}});
}

LevelTable makeToneTable()
{
    // The runs cover exactly 256 positions, 116 on each side of the 24 at 0 (positions 116 to
    // 139), so both ends read 10.
    return fromRuns({{11, 10}, {12, 9}, {11, 8}, {12, 7}, {12, 6}, {11, 5}, {12, 4}, {12, 3},
                     {11, 2},  {12, 1}, {24, 0},
                     {12, 1},  {11, 2}, {12, 3}, {12, 4}, {11, 5}, {12, 6}, {12, 7}, {11, 8},
                     {12, 9},  {11, 10}});
}
