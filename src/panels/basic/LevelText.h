#pragma once

#include "app/ConfigState.h"

#include <QChar>
#include <QString>

// Texts of the Basic page's level labels.

// Table entry at a slider position; 0 for a position outside the table.
int levelAt(const LevelTable &table, int position);

// Balance or fader: level k from the balance/fader table. Negative levels
// name the "R" side, positive ones `upperSide` ("F" fader, "L" balance);
// the number shown is never positive.
QString balanceFaderText(int level, QChar upperSide);
// Tone: step size m from the tone table; the side comes from the position.
QString toneText(int stepSize, int position);
// Equaliser, loudness and subwoofer: the value in dB.
QString decibelText(int value);
// Automatic volume gain.
QString percentText(int value);
