/*
 * Turns table entries and slider values into level label texts; a lookup outside the table gives
 * 0, which shows as 0dB.
 */
#include "panels/basic/LevelText.h"

int levelAt(const LevelTable &table, int position)
{
    if (position < 0 || position >= static_cast<int>(table.size()))
        return 0;
    return table[static_cast<std::size_t>(position)];
}

QString balanceFaderText(int level, QChar upperSide)
{
    // A negative level keeps its own minus sign: -3 gives "-3dB R".
    if (level < 0)
        return QString::number(level) + QStringLiteral("dB R");
    if (level > 0)
        return QStringLiteral("-") + QString::number(level) + QStringLiteral("dB ") + upperSide;
    return QStringLiteral("0dB");
}

QString toneText(int stepSize, int position)
{
    if (stepSize == 0)
        return QStringLiteral("0dB");
    // Step size 2 at position 200 gives "2dB T"; at 128 or below it gives "2dB B".
    return QString::number(stepSize) + (position > 128 ? QStringLiteral("dB T") : QStringLiteral("dB B"));
}

QString decibelText(int value) { return QString::number(value) + QStringLiteral("dB"); }

QString percentText(int value) { return QStringLiteral("+") + QString::number(value) + QStringLiteral("%"); }
