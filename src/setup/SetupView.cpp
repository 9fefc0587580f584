/*
 * Builds a SetupPanelView from the working setup block, for the caller to apply. The view pairs
 * control names with the text, row, check state, slider position or enabled state each should
 * show, and adds the Info page texts. Editable options are decoded with the SetupLayout codings,
 * and the firmware gates decide which controls are enabled or visible. The radio's own reports
 * (status byte, card and amplifier bits) come from the raw image instead, so edits to the block
 * leave them unchanged.
 */
#include "setup/SetupView.h"

#include "cfgfile/CfgLayout.h"
#include "setup/ByteEntry.h"
#include "setup/FirmwareGates.h"
#include "setup/SetupLayout.h"

namespace setup {

namespace {

// Bits of the radio's status byte (configuration byte 7).
constexpr std::uint8_t kCardFitted = 0x01;
constexpr std::uint8_t kForcedMono = 0x02;
constexpr std::uint8_t kBalanceEnabled = 0x04;
constexpr std::uint8_t kFaderEnabled = 0x08;

// The digital-radio card, as the radio reported it: its own copy of the
// region bit tells the HD card (North America) from the DAB card.
enum class Card { None, HD, DAB };

// The region bit comes from the image's copy of the setup block, not the working block, so
// changing BandPopupMenu does not change the card shown.
Card cardOf(const RawImage &image)
{
    if ((image[cfg::kStatusFlags] & kCardFitted) == 0)
        return Card::None;
    return isSet(image.data() + cfg::kSetupBlock, NorthAmericaBit) ? Card::HD : Card::DAB;
}

// Shared by the balance, fader and tone lines of the Info page.
const QString kPhysical = QStringLiteral("Physical Control");
const QString kVirtual = QStringLiteral("Virtual Control");
const QString kDisabled = QStringLiteral("Disabled");

// Balance or fader: a physical control, else the radio's status bit tells
// a virtual control from none.
QString controlKind(bool detected, bool enabledByRadio)
{
    // Callers pass the inverted detect bit: a clear BalDetBit or FadDetBit means a physical
    // control.
    if (detected)
        return kPhysical;
    return enabledByRadio ? kVirtual : kDisabled;
}

QString auxText(std::uint8_t byte0)
{
    // A clear bit selects a means. 0x0A has only the tuner bit (0x04) clear, so it reads Tune to
    // low end. 0x0E, all set, falls through to the empty text.
    switch (byte0 & AuxModeBits.mask) {
    case 0x0C: return QStringLiteral("Power Cycle");
    case 0x0A: return QStringLiteral("Tune to low end");
    case 0x08: return QStringLiteral("Power Cycle, Tune low");
    case 0x06: return QStringLiteral("VOX");
    case 0x04: return QStringLiteral("VOX, Power Cycle");
    case 0x02: return QStringLiteral("VOX, Tune low end");
    case 0x00: return QStringLiteral("VOX, Power, Tune");
    }
    return {};   // no means selected
}

struct RegionTexts {
    const char *region;
    const char *am;
    const char *fm;
};

constexpr RegionTexts kRegions[4] = {
    {"America's, Extended AM", "530-1710KHz / 10KHz", "87.5-108MHz / 200KHz"},
    {"Worldwide", "531-1611KHz / 9KHz", "87.5-108MHz / 100KHz"},
    {"America's", "530-1610KHz / 10KHz", "87.5-108MHz / 200KHz"},
    {"Japan", "531-1611KHz / 9KHz", "76.0-90.0MHz / 100KHz"},
};

// The Info page's band plan: region, bands, band-switch lines and the extra
// band (shortwave, DAB or longwave); lines a case does not use are empty.
void addBandPlan(std::vector<Shown<QString>> &info, std::uint8_t byte1, Card card)
{
    const int region = decodeBandRegion(byte1);
    const bool northAmerica = region == 0 || region == 2;
    QString band, band1, extraLabel, extra, extra1;
    const auto dabLines = [&] {
        extraLabel = QStringLiteral("DAB:");
        extra = QStringLiteral("168-240MHz");
        extra1 = QStringLiteral("Ensembles 5A-13F");
    };
    // Row 0 has no band switch, row 1 a two-position switch and row 2 a three-position switch,
    // which adds the SW, DAB or LW lines.
    switch (decodeBandSW(byte1)) {
    case 0:
        band = QStringLiteral("AM/FM Power Cycle");
        break;
    case 1:
        band = QStringLiteral("AM/FM Switch");
        // Only the Worldwide plan with a DAB card adds the DAB lines to a two-position switch.
        if (region == 1 && card == Card::DAB) {
            band1 = QStringLiteral("DAB Power Cycle");
            dabLines();
        }
        break;
    default:
        // On America's plans the extra band is shortwave whatever card is fitted; elsewhere a DAB
        // card gives DAB, and any other case gives longwave.
        if (northAmerica) {
            band = region == 0 ? QStringLiteral("AM//FM/SW Switch") : QStringLiteral("AM/FM/SW Switch");
            extraLabel = QStringLiteral("SW:");
            extra = QStringLiteral("5.80-6.30MHz (49m)");
            extra1 = QStringLiteral("7.20-7.60MHz (41m)");
        } else if (card == Card::DAB) {
            band = QStringLiteral("AM/FM/DAB Switch");
            dabLines();
        } else {
            band = QStringLiteral("AM/FM/LW Switch");
            extraLabel = QStringLiteral("LW:");
            extra = QStringLiteral("140-300KHz (2140-1000m)");
        }
        break;
    }
    // This runs after the switch yet overwrites nothing, since case 1 fills band1 only for
    // Worldwide, never for an America's plan.
    if (northAmerica && card == Card::HD)
        band1 = QStringLiteral("HD\u2122 Automatic");

    const RegionTexts &texts = kRegions[region];
    // All eight labels are pushed on every call, empty ones too, so a label that a previous plan
    // filled is cleared.
    info.push_back({"InfoRegionText", QString::fromLatin1(texts.region)});
    info.push_back({"InfoAMText", QString::fromLatin1(texts.am)});
    info.push_back({"InfoFMText", QString::fromLatin1(texts.fm)});
    info.push_back({"InfoBandText", band});
    info.push_back({"InfoBandText1", band1});
    info.push_back({"InfoDABLabel", extraLabel});
    info.push_back({"InfoDABText", extra});
    info.push_back({"InfoDABText1", extra1});
}

// A status label from one bit of a radio status byte.
struct StatusLabel {
    const char *label;
    std::uint8_t mask;
    const char *whenSet;
    const char *whenClear;
};

constexpr StatusLabel kStatusLabels[] = {
    {"BalEnLabel", kBalanceEnabled, "Balance enabled", "Balance disabled"},
    {"FadEnLabel", kFaderEnabled, "Fader enabled", "Fader disabled"},
    {"ForcedMonoLabel", kForcedMono, "Forced Mono", "Stereo enabled"},
};

// From the radio's own copy of setup byte 4: a set bit is a disabled part.
constexpr StatusLabel kAmpLabels[] = {
    {"FrontAmpLabel", 0x10, "Front Amp disabled", "Front Amp enabled"},
    {"RearAmpLabel", 0x20, "Rear Amp disabled", "Rear Amp enabled"},
    {"LeftHiEffLabel", 0x40, "Left Hi-Eff disabled", "Left Hi-Eff enabled"},
    {"RightHiEffLabel", 0x80, "Right Hi-Eff disabled", "Right Hi-Eff enabled"},
};

// A nonzero masked bit picks whenSet: status 0x04 gives Balance enabled and Fader disabled.
void addStatus(std::vector<Shown<QString>> &texts, const StatusLabel &s, std::uint8_t byte)
{
    texts.push_back({s.label, QString::fromLatin1((byte & s.mask) ? s.whenSet : s.whenClear)});
}

// Indexed by SpeakerCase: Grounded, SpeakerLoad, LineLoad and OpenLoad, in that order.
const char *const kInfoSpeakerTexts[4] = {"Grounded Speaker", "Bridged Speaker", "External Amplifier",
                                          "Open Connection"};

// Field n shows setup byte n - 1, matching committedByte's numbering.
const char *const kByteFields[8] = {"Byte1TextField", "Byte2TextField", "Byte3TextField",
                                    "Byte4TextField", "Byte5TextField", "Byte6TextField",
                                    "Byte7TextField", "Byte8TextField"};

QString wordText(const SetupBlock &block, int lowByte)
{
    // Low byte first: 0x10 and 0x27 give 16 + 256 × 39 = 10000.
    return QString::number(block[lowByte] + 256 * block[lowByte + 1]);
}

} // namespace

SetupPanelView setupPanelView(const SetupBlock &block, int setupVersion, const VersionBytes &fver,
                              const RawImage &image)
{
    SetupPanelView view;
    const std::uint8_t status = image[cfg::kStatusFlags];
    const Card card = cardOf(image);

    view.texts.push_back({"SetupVerLabel", QStringLiteral("Setup version: ") + QString::number(setupVersion)});
    view.virtualRespRows = virtualRespRows(setupVersion);

    // The motorized tuner box counts only on firmware that offers it: there
    // the seek boxes follow it, elsewhere it shows unchecked and the stereo
    // seek box is left as it is.
    const bool motorGate = MotorizedTunerGate(fver);
    // The tuner box is active-low, so a clear MotorizedTunerBit shows checked. Without the gate
    // the box reads unchecked whatever the bit holds.
    const bool motorChecked = motorGate && !isSet(block, MotorizedTunerBit);
    view.enabled.push_back({"MotorizedTunerCheckBox", motorGate});
    // Without the gate EnhancedSeekCheckBox stays enabled; with the gate it follows the tuner box.
    view.enabled.push_back({"EnhancedSeekCheckBox", motorGate ? motorChecked : true});
    // Set only under the gate; otherwise the view keeps the value it was built with.
    if (motorGate)
        view.stereoFMSeekEnabled = motorChecked;

    // Every one-bit control, and the kind groups that its box enables.
    for (const BitOption &option : bitOptions()) {
        const bool motor = option.field == MotorizedTunerBit;
        // The tuner box takes motorChecked instead of its decoded bit, so the gate also governs
        // the state it shows.
        const int state = motor ? motorChecked : decode(option, block[option.field.byte]);
        if (option.kind == Kind::RadioRow)
            view.rows.push_back({option.control, state});
        else
            view.checked.push_back({option.control, state != 0});
        for (const char *dependent : option.dependents) {
            // The tuner box's dependents were settled above from the gate, so they are not pushed
            // a second time here.
            if (dependent && !motor)
                view.enabled.push_back({dependent, state != 0});
        }
    }

    const bool calibration = LOCalibrationGate(fver);
    view.enabled.push_back({"LOCCheckBox", calibration});
    view.enabled.push_back({"LOLCheckBox", calibration});
    view.enabled.push_back({"LOLowFreqTextBox", calibration});
    view.enabled.push_back({"LOHighFreqTextBox", calibration});

    // Height and visibility share one gate, so the taller group always comes with its Gnd'd Lug
    // row.
    view.fadTypeHeight = FaderLugGate(fver) ? 65 : 45;
    view.fadLugVisible = FaderLugGate(fver);
    view.lampOutVisible = LampOutGate(fver);

    // The multi-bit fields.
    const int bandSWRow = decodeBandSW(block[BandSWBits.byte]);
    view.rows.push_back({"FadTypeRadioGroup", decodeFadType(block[FadTypePotBit.byte],
                                                           block[FadTypeWiperBit.byte])});
    view.rows.push_back({"BandPopupMenu", decodeBandRegion(block[BandRegionBits.byte])});
    view.rows.push_back({"BandSWPopupMenu", bandSWRow});
    view.rows.push_back({"VirtualRespPopupMenu",
                         decodeVirtualResp(block[VirtualRespBits.byte], setupVersion)});
    // The caption set follows the decoded switch row. Row 0 on firmware with minor 2 or above, or
    // patch 26 or above, gives the power-cycle captions.
    view.bandSWGroup = BandSWModeTexts(bandSWRow, fver);

    for (const SliderOption &slider : kSliders) {
        const std::uint8_t position = block[slider.field.byte];
        view.sliders.push_back({slider.slider, position});
        // Position 128 gives (128000 + 128) / 256 = 500 tenths, shown as 50.0%.
        view.texts.push_back({slider.percentLabel, CenterPercentText(position)});
    }
    view.texts.push_back({"LOLowFreqTextBox", wordText(block, LOLowFreq)});
    view.texts.push_back({"LOHighFreqTextBox", wordText(block, LOHighFreq)});

    // What the radio reported about itself, from its own bytes.
    for (const StatusLabel &label : kStatusLabels)
        addStatus(view.texts, label, status);
    view.texts.push_back({"DigitalRadioLabel", card == Card::None ? QStringLiteral("ZPx not detected")
                                               : card == Card::HD ? QStringLiteral("ZPM detected")
                                                                  : QStringLiteral("ZPN detected")});
    // Amplifier labels read the image's own setup byte 4, since no control writes those bits.
    for (const StatusLabel &label : kAmpLabels)
        addStatus(view.texts, label, image[cfg::kSetupBlock + AmpStatusBits.byte]);

    // Speakers: the grounding from the working copy, else the reported load.
    for (int channel = 0; channel < 4; ++channel) {
        // Both bytes come from the working block, so editing a grounding box changes this label at
        // the next refresh.
        const SpeakerCase shown =
            speakerCase(channel, block[SpkrGroundedBits.byte], block[SpkrLoadBits.byte]);
        view.texts.push_back({kSpeakerOutputs[channel].label,
                              QString::fromLatin1(SpeakerLoadTexts[channel][shown])});
    }

    for (int i = 0; i < 8; ++i)
        view.texts.push_back({kByteFields[i], byteText(block[i])});

    // The Info page.
    auto &info = view.infoTexts;
    info.push_back({"InfoAuxText", auxText(block[AuxModeBits.byte])});
    info.push_back({"InfoBalText", controlKind(!isSet(block, BalDetBit), status & kBalanceEnabled)});
    info.push_back({"InfoFadText", controlKind(!isSet(block, FadDetBit), status & kFaderEnabled)});
    // Tone detection is active-high, unlike balance and fader, and has no Disabled case.
    info.push_back({"InfoToneText", isSet(block, ToneDetBit) ? kPhysical : kVirtual});
    // Region and switch come from the working block; the card comes from the image.
    addBandPlan(info, block[BandRegionBits.byte], card);
    for (int channel = 0; channel < 4; ++channel) {
        const SpeakerCase shown =
            speakerCase(channel, block[SpkrGroundedBits.byte], block[SpkrLoadBits.byte]);
        // The Info text uses the same case as the Setup label, taken from the same two bytes.
        info.push_back({kSpeakerOutputs[channel].infoText, QString::fromLatin1(kInfoSpeakerTexts[shown])});
    }
    return view;
}

} // namespace setup
