#pragma once

// The Basic page's settings as values: what a load shows, what the settings
// file's basic record carries, and what the defaults restore. A row of -1
// means no row selected.
struct BasicSettings {
    int loudnessRow = 1;      // LoundessSelector: 0 Off, 1 Loudness On, 2 EQ On
    int treble = 0;           // TrebleSlider, -10..10
    int mid = 0;              // MidSlider, -10..10
    int bass = 0;             // BassSlider, -10..10
    int loudness = 12;        // LoudnessSlider, 0..15
    int subwoofer = 0;        // SubwooferSlider, -10..10
    int xoverRow = 2;         // XoverSelector: 55, 85, 120, 160 Hz
    bool hdFm = true;         // HDFMCheckbox
    bool hdAm = true;         // HDAMCheckbox
    int balance = 128;        // BalanceSlider, 0..255
    int fader = 128;          // FaderSlider, 0..255
    int tone = 128;           // ToneSlider, 0..255
    bool autoVolOn = true;    // AutoVolCheckbox
    int autoVol = 26;         // AutoVolSlider, 20..60
    bool tubeEnable = true;   // TubeEnableCheckbox
    bool tubeSound = true;    // TubeSoundCheckbox
    int limitRow = 0;         // VirtualControlsLimitRadioGroup: 0 Full, 1 Limited
    int ledRow = -1;          // StatusLEDRadioGroup: 0 Enable, 1 Disable

    friend bool operator==(const BasicSettings &, const BasicSettings &) = default;
};

// The factory settings, which Defaults restores (all but the status LED,
// which it leaves as it is).
inline constexpr BasicSettings kFactoryBasic{};

// The page as designed, before the window's opening puts the factory
// settings in: nothing chosen in the rows that the opening sets.
inline constexpr BasicSettings kDesignBasic = [] {
    BasicSettings design = kFactoryBasic;
    design.loudnessRow = 0;
    design.xoverRow = 0;
    design.autoVolOn = false;
    design.limitRow = -1;
    return design;
}();

// Which Basic controls the loaded radio can use: enabled, and where they
// have a group, with a bold caption.
struct BasicAvailability {
    bool balance = false;     // BalanceSlider
    bool fader = false;       // FaderSlider
    bool tone = false;        // ToneSlider
    bool tube = false;        // TubeEmulationBox and its boxes
    bool hd = false;          // HDRadioBox and its boxes
    bool limit = false;       // VirtualControlsLimitRadioGroup
    bool led = false;         // StatusLEDBox and StatusLEDRadioGroup

    friend bool operator==(const BasicAvailability &, const BasicAvailability &) = default;
};
