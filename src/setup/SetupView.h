#pragma once

#include "app/ConfigState.h"
#include "setup/SetupTexts.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the Setup page and the Info page's status texts show for the
// configuration state: the refresh, computed without widgets. The pages
// draw it with their change signals blocked; nothing here writes state.
namespace setup {

// One control's shown value, by the control's object name.
template <class T> struct Shown {
    const char *control;
    T value;
};

struct SetupPanelView {
    std::vector<Shown<bool>> checked;     // the 18 check boxes
    std::vector<Shown<int>> rows;         // selected row of the 11 radio groups and 3 popup menus
    std::vector<Shown<int>> sliders;      // VolCenterSlider, ToneCenterSlider
    std::vector<Shown<bool>> enabled;     // enabled state of ten controls
    std::vector<Shown<QString>> texts;    // Setup labels, percentages, frequency and byte fields
    std::vector<Shown<QString>> infoTexts;  // the sixteen Info page texts
    QStringList virtualRespRows;          // VirtualRespPopupMenu's rows, replaced before selecting
    BandSWGroup bandSWGroup;              // BandSWRadioGroup's captions, tooltip and enabled state
    std::optional<bool> stereoFMSeekEnabled;  // empty: leave StereoFMSeekCheckBox as it is
    int fadTypeHeight = 65;               // FadTypeRadioGroup: 45 leaves room for two rows
    bool fadLugVisible = true;            // FadTypeRadioGroup's "Gnd'd Lug" row
    bool lampOutVisible = true;           // LampOutTypeRadioGroup
};

// The refresh of gSetupLocal, gSetupVersion, gFver and the radio's own
// status in gRawFileData (bytes 7, 9 and 12).
SetupPanelView setupPanelView(const SetupBlock &block, int setupVersion, const VersionBytes &fver,
                              const RawImage &image);

} // namespace setup
