#pragma once

#include "app/ConfigState.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Texts and rules that the Setup page's option handlers and the refresh
// share, so that a click and a refresh show the same thing.
namespace setup {

// A centre position 0..255 as its percentage label: p × 100 / 256 to one
// decimal, halves rounded up, always with a point ("6.3%" for 16).
QString CenterPercentText(std::uint8_t position);

// Rows of VirtualRespPopupMenu for a setup version (6 has its own set).
QStringList virtualRespRows(int setupVersion);

// BandSWRadioGroup as rebuilt for the band-switch menu row and the
// firmware: power-cycle or grounding captions, tooltip and enabled state.
struct BandSWGroup {
    std::array<QString, 2> captions;
    QString tooltip;
    bool enabled = false;
    friend bool operator==(const BandSWGroup &, const BandSWGroup &) = default;
};
BandSWGroup BandSWModeTexts(int bandSWRow, const VersionBytes &fver);

// One speaker output c (0 left front, 1 right front, 2 left rear, 3 right
// rear): its grounding box, its Setup label and its Info page text.
struct SpeakerOutput {
    const char *box;
    const char *label;
    const char *infoText;
};
inline constexpr SpeakerOutput kSpeakerOutputs[4] = {
    {"LeftFrontSpkrGndCheckBox", "LeftFrontSpkrLabel", "InfoLFText"},
    {"RightFrontSpkrGndCheckBox", "RightFrontSpkrLabel", "InfoRFText"},
    {"LeftRearSpkrGndCheckBox", "LeftRearSpkrLabel", "InfoLRText"},
    {"RightRearSpkrGndCheckBox", "RightRearSpkrLabel", "InfoRRText"},
};

// An output is grounded when its bit of byte 4 is clear; otherwise byte 7
// decides: bit c clear a speaker, else bit c + 4 clear a line, else open.
enum SpeakerCase : int { Grounded, SpeakerLoad, LineLoad, OpenLoad };
SpeakerCase speakerCase(int channel, std::uint8_t byte4, std::uint8_t byte7);

// The Setup speaker labels by output and case.
inline constexpr const char *SpeakerLoadTexts[4][4] = {
    {"Left Front: gnd'd load", "Left Front: spkr load", "Left Front: line load", "Left Front: open load"},
    {"Right Front: gnd'd load", "Right Front: spkr load", "Right Front: line load",
     "Right Front: open load"},
    {"Left Rear: gnd'd load", "Left Rear: spkr load", "Left Rear: line load", "Left Rear: open load"},
    {"Right Rear: gnd'd load", "Right Rear: spkr load", "Right Rear: line load", "Right Rear: open load"},
};

} // namespace setup
