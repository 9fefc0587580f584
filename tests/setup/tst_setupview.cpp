// The refresh as a value: what the Setup page and the Info page's status
// texts show for a setup block, setup version, firmware and radio status.
#include "cfgfile/CfgLayout.h"
#include "setup/ByteEntry.h"
#include "setup/SetupLayout.h"
#include "setup/SetupView.h"

#include <QtTest>

using namespace setup;

namespace {

// The state the refresh reads; by default as before any load.
struct State {
    // The working copy of the setup bytes that the Setup page edits. The constructor sets all of
    // it to 0xFF, so each test changes only the bytes it is about and every other control shows
    // its "before any load" state.
    SetupBlock block{};
    // Setup version 0 reads like 5 for the responsiveness menu: responsiveness_data expects
    // kRowsUpTo5 and the same row order for both, while 6 switches to kRowsOf6.
    int setupVersion = 0;
    // Firmware bytes stored lowest part first: patch, minor, major, then a zero byte, the order
    // both firmware() and gates_data() use. All zero reads as 0.0.0, which fails every gate in
    // gates_data.
    VersionBytes fver{};
    // A raw image of the radio, also 0xFF by default. radio() writes the status flags and the
    // radio's own copies of setup bytes 1 and 4 into it; the status labels and the card texts read
    // these rather than the working block.
    RawImage image{};

    // Filling both arrays with 0xFF gives the state beforeAnyLoad pins down. Tests that want the
    // opposite, such as allZeroBlock and statusLabels, refill after construction.
    State()
    {
        block.fill(0xFF);
        image.fill(0xFF);
    }
    // Takes the parts in reading order but stores them reversed. Values above 255 wrap through the
    // uint8_t casts. Returns the state so calls can chain.
    State &firmware(int major, int minor, int patch)
    {
        fver = {std::uint8_t(patch), std::uint8_t(minor), std::uint8_t(major), 0};
        return *this;
    }
    // The radio's status byte and its own copies of setup bytes 1 and 4.
    State &radio(int status, int ownByte1, int ownByte4)
    {
        // The radio's copy of the setup block starts at cfg::kSetupBlock, so +1 and +4 line up
        // with block[1] and block[4]. Setting these while leaving block alone lets bandPlan and
        // statusLabels show which texts follow the radio's own bytes.
        image[cfg::kStatusFlags] = std::uint8_t(status);
        image[cfg::kSetupBlock + 1] = std::uint8_t(ownByte1);
        image[cfg::kSetupBlock + 4] = std::uint8_t(ownByte4);
        return *this;
    }
    // The whole refresh as one call on the four inputs. COMPARE_SHOWN calls it after each test has
    // set up a fresh State, so no test depends on an earlier one.
    SetupPanelView view() const { return setupPanelView(block, setupVersion, fver, image); }
};

// The view flattened into "kind/control" keys, so a table can name any
// shown value.
using Snapshot = QMap<QString, QVariant>;

// Keys are "kind/control", where the kind names the list or member a value came from, so "row/X"
// and "rows/X" stay distinct. A later put overwrites an earlier one with the same key. The
// optional list records each such key, which is how everyControlOnce finds a control drawn twice.
Snapshot flatten(const SetupPanelView &view, QStringList *duplicates = nullptr)
{
    Snapshot s;
    // The duplicate check runs before the insert, so the list holds a key once per extra
    // occurrence: a control put three times appears twice.
    const auto put = [&](const QString &key, const QVariant &value) {
        if (s.contains(key) && duplicates)
            duplicates->append(key);
        s.insert(key, value);
    };
    // Generic over the element type. Any list whose entries have a char-based control name and a
    // value a QVariant can hold works here, which covers the checked, row, slider, enabled, text
    // and info lists alike.
    const auto putAll = [&](const QString &kind, const auto &list) {
        for (const auto &shown : list)
            put(kind + u'/' + QLatin1String(shown.control), QVariant::fromValue(shown.value));
    };
    putAll(QStringLiteral("checked"), view.checked);
    putAll(QStringLiteral("row"), view.rows);
    putAll(QStringLiteral("slider"), view.sliders);
    putAll(QStringLiteral("enabled"), view.enabled);
    putAll(QStringLiteral("text"), view.texts);
    putAll(QStringLiteral("info"), view.infoTexts);
    // The members below lie outside the per-kind lists, so each gets its own key.
    // everyControlOnce's duplicate check also proves no list repeats these names under the same
    // kind.
    put(QStringLiteral("rows/VirtualRespPopupMenu"), view.virtualRespRows);
    put(QStringLiteral("captions/BandSWRadioGroup"),
        QStringList{view.bandSWGroup.captions[0], view.bandSWGroup.captions[1]});
    put(QStringLiteral("tooltip/BandSWRadioGroup"), view.bandSWGroup.tooltip);
    put(QStringLiteral("enabled/BandSWRadioGroup"), view.bandSWGroup.enabled);
    // An empty optional means the refresh leaves the box's enabled state as it was. Mapping it to
    // the string "unchanged" lets a table tell that apart from false, as beforeAnyLoad and the
    // failing motor gate expect.
    put(QStringLiteral("enabled/StereoFMSeekCheckBox"),
        view.stereoFMSeekEnabled ? QVariant(*view.stereoFMSeekEnabled) : QVariant(u"unchanged"_qs));
    // The height is 65 when the third fader row is visible and 45 otherwise, as the lug gate in
    // gates_data pairs them.
    put(QStringLiteral("height/FadTypeRadioGroup"), view.fadTypeHeight);
    put(QStringLiteral("visible/FadTypeRadioGroup/2"), view.fadLugVisible);
    put(QStringLiteral("visible/LampOutTypeRadioGroup"), view.lampOutVisible);
    return s;
}

// Every expected key with its value; with `whole`, no other key either.
QString differences(const Snapshot &shown, const Snapshot &expected, bool whole = false)
{
    // Walks the expected keys only, so a table lists just the values it is about. A key absent
    // from the view, or one with an unequal QVariant, adds one line. The result is empty exactly
    // when everything matched, which is what COMPARE_SHOWN tests.
    QStringList out;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (!shown.contains(it.key()))
            out << it.key() + QStringLiteral(" missing");
        else if (shown.value(it.key()) != it.value())
            out << QStringLiteral("%1: %2, expected %3")
                       .arg(it.key(), shown.value(it.key()).toString(), it.value().toString());
    }
    // The whole-view check. beforeAnyLoad and allZeroBlock pass true, so a control the refresh
    // newly shows fails them until its value is added to both tables.
    if (whole) {
        for (const QString &key : shown.keys()) {
            if (!expected.contains(key))
                out << key + QStringLiteral(" not expected");
        }
    }
    return out.join(u"; ");
}

// do/while(false) makes the macro a single statement. QVERIFY2 returns from the function it runs
// in, so the macro belongs directly in a test slot. Braced Snapshot arguments need an extra pair
// of parentheses, as several slots use, because their commas would otherwise split the macro
// arguments.
#define COMPARE_SHOWN(state, expected)                                               \
    do {                                                                             \
        const QString diff = differences(flatten((state).view()), (expected));       \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                  \
    } while (false)

// Responsiveness menu rows for setup versions 5 and below; responsiveness checks both 0 and 5
// against it.
const QStringList kRowsUpTo5{"Response low", "Response mid1", "Response mid2", "Response high"};
// The version 6 rows start with "Virtual Disabled" and have one mid row where the older list has
// two.
const QStringList kRowsOf6{"Virtual Disabled", "Response low", "Response mid", "Response high"};

} // namespace

// QtTest runs each private slot as a test. A slot named X_data supplies rows that X reads with
// QFETCH, one run per row.
class TestSetupView : public QObject {
    Q_OBJECT
private slots:
    void everyControlOnce();
    void beforeAnyLoad();
    void allZeroBlock();
    void showingWritesBackTheBlock();
    void tunerAndAux_data();
    void tunerAndAux();
    void balanceAndFader_data();
    void balanceAndFader();
    void bandPlan_data();
    void bandPlan();
    void gates_data();
    void gates();
    void motorizedTuner_data();
    void motorizedTuner();
    void responsiveness_data();
    void responsiveness();
    void detectionAndKinds();
    void centreAndCalibration_data();
    void centreAndCalibration();
    void enteredFrequencyShowsAsStored();
    void statusLabels_data();
    void statusLabels();
    void speakers_data();
    void speakers();
    void speakersFollowAByte8Entry();
};

// The widget side draws by object name: every control appears once.
void TestSetupView::everyControlOnce()
{
    // The default state, with every byte 0xFF. Only the view's shape matters here, not its values.
    const SetupPanelView view = State().view();
    QStringList duplicates;
    flatten(view, &duplicates);
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(u", ")));
    // These counts add to 85 listed entries. Together with the eight extra keys flatten adds, they
    // pin the set of controls, so a control added to or dropped from a list fails here before the
    // value tables.
    QCOMPARE(view.checked.size(), 18u);
    QCOMPARE(view.rows.size(), 14u);
    QCOMPARE(view.sliders.size(), 2u);
    QCOMPARE(view.enabled.size(), 10u);
    QCOMPARE(view.texts.size(), 25u);
    QCOMPARE(view.infoTexts.size(), 16u);
}

// Block and image all 0xFF, setup version 0, firmware 0.0.0.
void TestSetupView::beforeAnyLoad()
{
    // Worked values: each centre slider holds the byte 0xFF = 255, and its label fits 255 × 100 /
    // 256 = 99.6%. Each calibration box reads its two 0xFF bytes as 65535. Byte 1 = 0xFF is N.A.
    // 1710 with no band switch, row 0. Status 0xFF reports a card and own byte 1 has bit 0 set,
    // hence the HD line and "ZPM detected".
    const Snapshot expected{
        {"checked/AuxPowerSelCheckBox", false}, {"checked/AuxTunerSelCheckBox", false},
        {"checked/AuxVoxSelCheckBox", false}, {"checked/BalDetCheckBox", false},
        {"checked/FadDetCheckBox", false}, {"checked/TabSWDetCheckBox", false},
        {"checked/ToneDetCheckBox", true}, {"checked/FMRevCheckBox", false},
        {"checked/TubeEmulCheckBox", false}, {"checked/LOCCheckBox", true},
        {"checked/LOLCheckBox", true}, {"checked/EnhancedSeekCheckBox", false},
        {"checked/MotorizedTunerCheckBox", false}, {"checked/StereoFMSeekCheckBox", false},
        {"checked/LeftFrontSpkrGndCheckBox", false}, {"checked/RightFrontSpkrGndCheckBox", false},
        {"checked/LeftRearSpkrGndCheckBox", false}, {"checked/RightRearSpkrGndCheckBox", false},

        {"row/TunerTypeRadioGroup", 0}, {"row/BalTypeRadioGroup", 0}, {"row/FadTypeRadioGroup", 0},
        {"row/MotorizedTypeRadioGroup", 0}, {"row/ToneTypeRadioGroup", 0},
        {"row/SensitivityRadioGroup", 0}, {"row/BandSWRadioGroup", 0}, {"row/AuxInPadRadioGroup", 1},
        {"row/LEDTypeRadioGroup", 1}, {"row/PowerSWRadioGroup", 1}, {"row/LampOutTypeRadioGroup", 0},
        {"row/BandPopupMenu", 0}, {"row/BandSWPopupMenu", 0}, {"row/VirtualRespPopupMenu", 1},
        {"slider/VolCenterSlider", 255}, {"slider/ToneCenterSlider", 255},

        {"enabled/BalTypeRadioGroup", false}, {"enabled/FadTypeRadioGroup", false},
        {"enabled/MotorizedTypeRadioGroup", false}, {"enabled/ToneTypeRadioGroup", true},
        {"enabled/MotorizedTunerCheckBox", false}, {"enabled/EnhancedSeekCheckBox", true},
        {"enabled/StereoFMSeekCheckBox", "unchanged"}, {"enabled/LOCCheckBox", false},
        {"enabled/LOLCheckBox", false}, {"enabled/LOLowFreqTextBox", false},
        {"enabled/LOHighFreqTextBox", false}, {"enabled/BandSWRadioGroup", false},

        {"text/SetupVerLabel", "Setup version: 0"}, {"text/VolCenterPercentLabel", "99.6%"},
        {"text/ToneCenterPercentLabel", "99.6%"}, {"text/LOLowFreqTextBox", "65535"},
        {"text/LOHighFreqTextBox", "65535"}, {"text/BalEnLabel", "Balance enabled"},
        {"text/FadEnLabel", "Fader enabled"}, {"text/ForcedMonoLabel", "Forced Mono"},
        {"text/DigitalRadioLabel", "ZPM detected"}, {"text/FrontAmpLabel", "Front Amp disabled"},
        {"text/RearAmpLabel", "Rear Amp disabled"}, {"text/LeftHiEffLabel", "Left Hi-Eff disabled"},
        {"text/RightHiEffLabel", "Right Hi-Eff disabled"},
        {"text/LeftFrontSpkrLabel", "Left Front: open load"},
        {"text/RightFrontSpkrLabel", "Right Front: open load"},
        {"text/LeftRearSpkrLabel", "Left Rear: open load"},
        {"text/RightRearSpkrLabel", "Right Rear: open load"},
        {"text/Byte1TextField", "FF"}, {"text/Byte2TextField", "FF"}, {"text/Byte3TextField", "FF"},
        {"text/Byte4TextField", "FF"}, {"text/Byte5TextField", "FF"}, {"text/Byte6TextField", "FF"},
        {"text/Byte7TextField", "FF"}, {"text/Byte8TextField", "FF"},

        {"info/InfoAuxText", ""}, {"info/InfoBalText", "Virtual Control"},
        {"info/InfoFadText", "Virtual Control"}, {"info/InfoToneText", "Physical Control"},
        {"info/InfoRegionText", "America's, Extended AM"}, {"info/InfoAMText", "530-1710KHz / 10KHz"},
        {"info/InfoFMText", "87.5-108MHz / 200KHz"}, {"info/InfoBandText", "AM/FM Power Cycle"},
        {"info/InfoBandText1", u"HD\u2122 Automatic"_qs}, {"info/InfoDABLabel", ""},
        {"info/InfoDABText", ""}, {"info/InfoDABText1", ""}, {"info/InfoLFText", "Open Connection"},
        {"info/InfoRFText", "Open Connection"}, {"info/InfoLRText", "Open Connection"},
        {"info/InfoRRText", "Open Connection"},

        {"rows/VirtualRespPopupMenu", kRowsUpTo5},
        {"captions/BandSWRadioGroup", QStringList{"Band SW FM Gnd", "Band SW AM Gnd"}},
        {"tooltip/BandSWRadioGroup", "Bandswitch grounding mode"},
        {"height/FadTypeRadioGroup", 45}, {"visible/FadTypeRadioGroup/2", false},
        {"visible/LampOutTypeRadioGroup", false},
    };
    // With true, any key outside the table fails as well.
    const QString diff = differences(flatten(State().view()), expected, true);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Every bit clear, on firmware that passes every gate, setup version 6 and a
// radio that reports nothing.
void TestSetupView::allZeroBlock()
{
    // Firmware 0.0.26 passes every gate in gates_data, so all gated controls are enabled and
    // visible. Version 6 selects kRowsOf6.
    State state;
    state.block.fill(0x00);
    // A zero image means status 0: balance and fader disabled, stereo, and no card, so no HD line.
    state.image.fill(0x00);
    state.setupVersion = 6;
    state.firmware(0, 0, 26);
    const Snapshot expected{
        {"checked/AuxPowerSelCheckBox", true}, {"checked/AuxTunerSelCheckBox", true},
        {"checked/AuxVoxSelCheckBox", true}, {"checked/BalDetCheckBox", true},
        {"checked/FadDetCheckBox", true}, {"checked/TabSWDetCheckBox", true},
        {"checked/ToneDetCheckBox", false}, {"checked/FMRevCheckBox", true},
        {"checked/TubeEmulCheckBox", true}, {"checked/LOCCheckBox", false},
        {"checked/LOLCheckBox", false}, {"checked/EnhancedSeekCheckBox", true},
        {"checked/MotorizedTunerCheckBox", true}, {"checked/StereoFMSeekCheckBox", true},
        {"checked/LeftFrontSpkrGndCheckBox", true}, {"checked/RightFrontSpkrGndCheckBox", true},
        {"checked/LeftRearSpkrGndCheckBox", true}, {"checked/RightRearSpkrGndCheckBox", true},

        {"row/TunerTypeRadioGroup", 1}, {"row/BalTypeRadioGroup", 1}, {"row/FadTypeRadioGroup", 2},
        {"row/MotorizedTypeRadioGroup", 1}, {"row/ToneTypeRadioGroup", 1},
        {"row/SensitivityRadioGroup", 1}, {"row/BandSWRadioGroup", 1}, {"row/AuxInPadRadioGroup", 0},
        {"row/LEDTypeRadioGroup", 0}, {"row/PowerSWRadioGroup", 0}, {"row/LampOutTypeRadioGroup", 1},
        {"row/BandPopupMenu", 3}, {"row/BandSWPopupMenu", 2}, {"row/VirtualRespPopupMenu", 1},
        {"slider/VolCenterSlider", 0}, {"slider/ToneCenterSlider", 0},

        {"enabled/BalTypeRadioGroup", true}, {"enabled/FadTypeRadioGroup", true},
        {"enabled/MotorizedTypeRadioGroup", true}, {"enabled/ToneTypeRadioGroup", false},
        {"enabled/MotorizedTunerCheckBox", true}, {"enabled/EnhancedSeekCheckBox", true},
        {"enabled/StereoFMSeekCheckBox", true}, {"enabled/LOCCheckBox", true},
        {"enabled/LOLCheckBox", true}, {"enabled/LOLowFreqTextBox", true},
        {"enabled/LOHighFreqTextBox", true}, {"enabled/BandSWRadioGroup", true},

        {"text/SetupVerLabel", "Setup version: 6"}, {"text/VolCenterPercentLabel", "0.0%"},
        {"text/ToneCenterPercentLabel", "0.0%"}, {"text/LOLowFreqTextBox", "0"},
        {"text/LOHighFreqTextBox", "0"}, {"text/BalEnLabel", "Balance disabled"},
        {"text/FadEnLabel", "Fader disabled"}, {"text/ForcedMonoLabel", "Stereo enabled"},
        {"text/DigitalRadioLabel", "ZPx not detected"}, {"text/FrontAmpLabel", "Front Amp enabled"},
        {"text/RearAmpLabel", "Rear Amp enabled"}, {"text/LeftHiEffLabel", "Left Hi-Eff enabled"},
        {"text/RightHiEffLabel", "Right Hi-Eff enabled"},
        {"text/LeftFrontSpkrLabel", "Left Front: gnd'd load"},
        {"text/RightFrontSpkrLabel", "Right Front: gnd'd load"},
        {"text/LeftRearSpkrLabel", "Left Rear: gnd'd load"},
        {"text/RightRearSpkrLabel", "Right Rear: gnd'd load"},
        {"text/Byte1TextField", "00"}, {"text/Byte2TextField", "00"}, {"text/Byte3TextField", "00"},
        {"text/Byte4TextField", "00"}, {"text/Byte5TextField", "00"}, {"text/Byte6TextField", "00"},
        {"text/Byte7TextField", "00"}, {"text/Byte8TextField", "00"},

        {"info/InfoAuxText", "VOX, Power, Tune"}, {"info/InfoBalText", "Physical Control"},
        {"info/InfoFadText", "Physical Control"}, {"info/InfoToneText", "Virtual Control"},
        {"info/InfoRegionText", "Japan"}, {"info/InfoAMText", "531-1611KHz / 9KHz"},
        {"info/InfoFMText", "76.0-90.0MHz / 100KHz"}, {"info/InfoBandText", "AM/FM/LW Switch"},
        {"info/InfoBandText1", ""}, {"info/InfoDABLabel", "LW:"},
        {"info/InfoDABText", "140-300KHz (2140-1000m)"}, {"info/InfoDABText1", ""},
        {"info/InfoLFText", "Grounded Speaker"}, {"info/InfoRFText", "Grounded Speaker"},
        {"info/InfoLRText", "Grounded Speaker"}, {"info/InfoRRText", "Grounded Speaker"},

        {"rows/VirtualRespPopupMenu", kRowsOf6},
        {"captions/BandSWRadioGroup", QStringList{"Band SW FM Gnd", "Band SW AM Gnd"}},
        {"tooltip/BandSWRadioGroup", "Bandswitch grounding mode"},
        {"height/FadTypeRadioGroup", 65}, {"visible/FadTypeRadioGroup/2", true},
        {"visible/LampOutTypeRadioGroup", true},
    };
    const QString diff = differences(flatten(state.view()), expected, true);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Choosing again what a refresh shows writes back the block it came from,
// for every value of every setup byte; the only exceptions are the two
// values the refresh shows without their bits: BandSWBits 01 (shown as
// "No Band SW") and a motorized tuner bit on firmware without the option.
void TestSetupView::showingWritesBackTheBlock()
{
    // 2 versions × 2 patches × 8 bytes × 256 values = 8192 refreshes. Patch 13 fails the motor
    // gate and patch 26 passes every gate, so both sides of the motor exception are covered.
    for (int version : {5, 6}) {
        for (int patch : {13, 26}) {
            for (int byte = 0; byte < 8; ++byte) {
                for (int value = 0; value < 256; ++value) {
                    // Each case starts from the all-0xFF block and changes one byte, so every
                    // other control shows its 0xFF reading.
                    State state;
                    state.setupVersion = version;
                    state.firmware(0, 0, patch);
                    state.block[byte] = std::uint8_t(value);
                    const SetupPanelView view = state.view();

                    // Rebuilds the block from what was shown. Each control's value goes back
                    // through the encoder for its field, which takes the current byte and so keeps
                    // the bits of other fields. Starting from the original block keeps any bits no
                    // control shows.
                    SetupBlock back = state.block;
                    for (const auto &shown : view.checked) {
                        // Every checked control is a single bit option, looked up by its name in
                        // the layout table.
                        const BitOption &o = *bitOption(shown.control);
                        back[o.field.byte] = encode(o, shown.value, back[o.field.byte]);
                    }
                    // A row control is either a bit option or one of four multi-bit fields handled
                    // by name. An unhandled name fails the test, so a new row control needs a
                    // branch here.
                    for (const auto &shown : view.rows) {
                        const std::string_view name = shown.control;
                        if (const BitOption *o = bitOption(name))
                            back[o->field.byte] = encode(*o, shown.value, back[o->field.byte]);
                        else if (name == "FadTypeRadioGroup") {
                            // The fader type spans bytes 0 and 3, so both are encoded together. In
                            // balanceAndFader, byte 0 = 0x80 with byte 3 = 0x40 reads as row 0;
                            // byte 0 = 0x00 with byte 3 = 0x40 reads as row 1; both zero read as
                            // row 2.
                            const FaderBytes f = encodeFadType(shown.value, back[0], back[3]);
                            back[0] = f.byte0;
                            back[3] = f.byte3;
                        } else if (name == "BandPopupMenu")
                            back[1] = encodeBandRegion(shown.value, back[1]);
                        else if (name == "BandSWPopupMenu")
                            back[1] = encodeBandSW(shown.value, back[1]);
                        else if (name == "VirtualRespPopupMenu")
                            back[3] = encodeVirtualResp(shown.value, back[3], version);
                        else
                            QFAIL(shown.control);
                    }
                    // Only two sliders exist (see everyControlOnce), so any slider other than the
                    // volume one is the tone slider at byte 6. The slider value is the whole byte,
                    // as centreAndCalibration shows.
                    for (const auto &shown : view.sliders)
                        back[shown.control == std::string_view("VolCenterSlider") ? 5 : 6] =
                            std::uint8_t(shown.value);

                    // Start from the stored block, then allow for the two values the refresh
                    // cannot show as stored.
                    SetupBlock expected = state.block;
                    // Switch bits 01 show as "No Band SW", which encodes as 11. For example, byte
                    // 1 = 0x04 writes back 0x0C, the same pair as bandPlan's "04 as 0C" row.
                    if (byte == 1 && (value & 0x0C) == 0x04)
                        expected[1] |= 0x08;
                    // On 0.0.13 the motorized tuner box shows unchecked whatever byte 3 holds, and
                    // unchecked encodes as bit 0x10 set. So byte 3 = 0x00 writes back 0x10. On
                    // 0.0.26 the bit comes back as stored.
                    if (byte == 3 && patch == 13 && (value & 0x10) == 0)
                        expected[3] |= 0x10;
                    // The message names the failing case, with the byte value printed in base 16.
                    QVERIFY2(back == expected,
                             qPrintable(QStringLiteral("version %1, 0.0.%2, byte %3 = %4")
                                            .arg(version).arg(patch).arg(byte).arg(value, 2, 16)));
                    // The byte text fields count from 1, so block index byte maps to
                    // "Byte<byte+1>TextField". This checks that the field for the changed byte
                    // shows the raw value through byteText.
                    const QByteArray field = "Byte" + QByteArray::number(byte + 1) + "TextField";
                    const auto shown = std::find_if(view.texts.begin(), view.texts.end(),
                                                    [&](const auto &t) { return field == t.control; });
                    QVERIFY(shown != view.texts.end());
                    QCOMPARE(shown->value, byteText(value));
                }
            }
        }
    }
}

void TestSetupView::tunerAndAux_data()
{
    QTest::addColumn<int>("byte0");
    QTest::addColumn<Snapshot>("expected");
    // Each row sets only byte 0. When clear, bits 1, 2 and 3 select power cycle, tune and VOX
    // (0xFD, 0xFB and 0xF7 each clear one of them), and bit 0 clear selects tuner row 1. The upper
    // four bits change nothing: 0x03 shows as 0xF3 and 0x0D as 0xFD. The Info text lists VOX, then
    // power, then tune, and shortens all three to "VOX, Power, Tune".
    const auto row = [](int byte0, int tunerRow, bool power, bool tune, bool vox, const char *text) {
        // Rows are named by byte 0 in two-digit hex.
        QTest::addRow("%02X", byte0)
            << byte0
            << Snapshot{{"row/TunerTypeRadioGroup", tunerRow}, {"checked/AuxPowerSelCheckBox", power},
                        {"checked/AuxTunerSelCheckBox", tune}, {"checked/AuxVoxSelCheckBox", vox},
                        {"info/InfoAuxText", text}};
    };
    row(0xFD, 0, true, false, false, "Power Cycle");
    row(0xFB, 0, false, true, false, "Tune to low end");
    row(0xF9, 0, true, true, false, "Power Cycle, Tune low");
    row(0xF7, 0, false, false, true, "VOX");
    row(0xF5, 0, true, false, true, "VOX, Power Cycle");
    row(0xF3, 0, false, true, true, "VOX, Tune low end");
    row(0x03, 0, false, true, true, "VOX, Tune low end");
    row(0x0D, 0, true, false, false, "Power Cycle");
    row(0x00, 1, true, true, true, "VOX, Power, Tune");
    row(0x0E, 1, false, false, false, "");
}

void TestSetupView::tunerAndAux()
{
    QFETCH(int, byte0);
    QFETCH(Snapshot, expected);
    State state;
    // Only byte 0 changes; the image stays 0xFF.
    state.block[0] = std::uint8_t(byte0);
    COMPARE_SHOWN(state, expected);
}

// A checked detection box shows "Physical Control" whatever the status. With detection off, status
// bit 0x04 chooses virtual or disabled for balance and 0x08 does the same for the fader. Status
// 0x08 gives a disabled balance and a virtual fader; 0x04 gives the reverse.
void TestSetupView::balanceAndFader_data()
{
    QTest::addColumn<int>("byte0");
    QTest::addColumn<int>("byte3");
    QTest::addColumn<int>("status");
    QTest::addColumn<Snapshot>("expected");

    QTest::newRow("both physical") << 0x00 << 0x00 << 0xFF
        << Snapshot{{"checked/BalDetCheckBox", true}, {"enabled/BalTypeRadioGroup", true},
                    {"info/InfoBalText", "Physical Control"}, {"row/BalTypeRadioGroup", 1},
                    {"checked/FadDetCheckBox", true}, {"enabled/FadTypeRadioGroup", true},
                    {"info/InfoFadText", "Physical Control"}, {"row/FadTypeRadioGroup", 2}};
    QTest::newRow("physical whatever the status") << 0x00 << 0x00 << 0x00
        << Snapshot{{"info/InfoBalText", "Physical Control"}, {"info/InfoFadText", "Physical Control"}};
    // Byte 0 = 0x50 unchecks both detection boxes and disables both kind groups.
    QTest::newRow("balance disabled, fader virtual") << 0x50 << 0x00 << 0x08
        << Snapshot{{"checked/BalDetCheckBox", false}, {"enabled/BalTypeRadioGroup", false},
                    {"info/InfoBalText", "Disabled"}, {"checked/FadDetCheckBox", false},
                    {"enabled/FadTypeRadioGroup", false}, {"info/InfoFadText", "Virtual Control"}};
    QTest::newRow("balance virtual, fader disabled") << 0x50 << 0x00 << 0x04
        << Snapshot{{"info/InfoBalText", "Virtual Control"}, {"info/InfoFadText", "Disabled"}};
    // Byte 0 = 0x80 wins over the byte 3 bit that selects the wiper row.
    QTest::newRow("pot bit decides first") << 0x80 << 0x40 << 0xFF
        << Snapshot{{"row/FadTypeRadioGroup", 0}};
    QTest::newRow("wiper") << 0x00 << 0x40 << 0xFF << Snapshot{{"row/FadTypeRadioGroup", 1}};
}

void TestSetupView::balanceAndFader()
{
    QFETCH(int, byte0);
    QFETCH(int, byte3);
    QFETCH(int, status);
    QFETCH(Snapshot, expected);
    State state;
    state.block[0] = std::uint8_t(byte0);
    state.block[3] = std::uint8_t(byte3);
    // Own bytes 1 and 4 stay 0xFF; only the status byte varies.
    state.radio(status, 0xFF, 0xFF);
    COMPARE_SHOWN(state, expected);
}

// Byte 1 bits 0–1 pick the region, and the menu row runs in reverse: 11 → N.A. 1710 row 0, 10 →
// Worldwide row 1, 01 → N.A. 1610 row 2, 00 → Japan row 3. Bits 2–3 pick the band switch: 00 is
// three positions, 10 is two, 11 is none, and 01 shows as 11. The upper bits change nothing, as
// 0xF3 shows like 0x03.
void TestSetupView::bandPlan_data()
{
    QTest::addColumn<int>("byte1");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("ownByte1");
    QTest::addColumn<QStringList>("texts");   // region, AM, FM, band, band 1, extra label, extra 1, 2
    QTest::addColumn<int>("bandRow");

    const QString hd = u"HD\u2122 Automatic"_qs;
    const QStringList na1710{"America's, Extended AM", "530-1710KHz / 10KHz", "87.5-108MHz / 200KHz"};
    const QStringList world{"Worldwide", "531-1611KHz / 9KHz", "87.5-108MHz / 100KHz"};
    const QStringList na1610{"America's", "530-1610KHz / 10KHz", "87.5-108MHz / 200KHz"};
    const QStringList japan{"Japan", "531-1611KHz / 9KHz", "76.0-90.0MHz / 100KHz"};
    const QStringList sw{"SW:", "5.80-6.30MHz (49m)", "7.20-7.60MHz (41m)"};
    const QStringList dab{"DAB:", "168-240MHz", "Ensembles 5A-13F"};
    const QStringList lw{"LW:", "140-300KHz (2140-1000m)", ""};
    const QStringList none{"", "", ""};
    // Radio status: no card, the HD card (own region bit set), the DAB card.
    const int noCard = 0x00, card = 0x01, hdOwn = 0x03, dabOwn = 0x02;

    QTest::newRow("N.A. 1710, 3 pos") << 0x03 << noCard << hdOwn
        << na1710 + QStringList{"AM//FM/SW Switch", ""} + sw << 0;
    // The HD line needs the status card bit 0x01 together with bit 0 set in the radio's own byte
    // 1.
    QTest::newRow("N.A. 1710, 3 pos, HD") << 0x03 << card << hdOwn
        << na1710 + QStringList{"AM//FM/SW Switch", hd} + sw << 0;
    QTest::newRow("F3 as 03") << 0xF3 << noCard << hdOwn
        << na1710 + QStringList{"AM//FM/SW Switch", ""} + sw << 0;
    QTest::newRow("N.A. 1710, none, HD") << 0x0F << card << hdOwn
        << na1710 + QStringList{"AM/FM Power Cycle", hd} + none << 0;
    QTest::newRow("N.A. 1710, 2 pos, HD") << 0x0B << card << hdOwn
        << na1710 + QStringList{"AM/FM Switch", hd} + none << 0;
    QTest::newRow("N.A. 1610, 3 pos") << 0x01 << noCard << hdOwn
        << na1610 + QStringList{"AM/FM/SW Switch", ""} + sw << 2;
    QTest::newRow("N.A. 1610, 3 pos, HD") << 0x01 << card << hdOwn
        << na1610 + QStringList{"AM/FM/SW Switch", hd} + sw << 2;
    // The same card bit, but own byte 1 with bit 0 clear means the DAB card, which adds nothing to
    // a North American band plan.
    QTest::newRow("N.A. 1610, 2 pos, DAB card: no HD line") << 0x09 << card << dabOwn
        << na1610 + QStringList{"AM/FM Switch", ""} + none << 2;
    // On Worldwide with two positions, the DAB card adds its own power-cycle line and the DAB
    // band.
    QTest::newRow("World, 2 pos, DAB") << 0x0A << card << dabOwn
        << world + QStringList{"AM/FM Switch", "DAB Power Cycle"} + dab << 1;
    QTest::newRow("World, 2 pos") << 0x0A << noCard << dabOwn
        << world + QStringList{"AM/FM Switch", ""} + none << 1;
    QTest::newRow("World, none, DAB") << 0x0E << card << dabOwn
        << world + QStringList{"AM/FM Power Cycle", ""} + none << 1;
    QTest::newRow("World, 3 pos, DAB") << 0x02 << card << dabOwn
        << world + QStringList{"AM/FM/DAB Switch", ""} + dab << 1;
    // The card follows the radio's own region bit, not the edited one.
    QTest::newRow("World edited, HD card: longwave") << 0x02 << card << hdOwn
        << world + QStringList{"AM/FM/LW Switch", ""} + lw << 1;
    QTest::newRow("Japan, 2 pos, DAB") << 0x08 << card << dabOwn
        << japan + QStringList{"AM/FM Switch", ""} + none << 3;
    // Japan's third switch position without a card is longwave; with the DAB card it becomes DAB,
    // as the next row shows.
    QTest::newRow("Japan, 3 pos") << 0x00 << noCard << dabOwn
        << japan + QStringList{"AM/FM/LW Switch", ""} + lw << 3;
    QTest::newRow("Japan, 3 pos, DAB") << 0x00 << card << dabOwn
        << japan + QStringList{"AM/FM/DAB Switch", ""} + dab << 3;
    // Switch bits 01 read as 11, the first exception in showingWritesBackTheBlock.
    QTest::newRow("04 (switch bits 01) as 0C") << 0x04 << noCard << dabOwn
        << japan + QStringList{"AM/FM Power Cycle", ""} + none << 3;
    QTest::newRow("0C") << 0x0C << noCard << dabOwn
        << japan + QStringList{"AM/FM Power Cycle", ""} + none << 3;
}

void TestSetupView::bandPlan()
{
    QFETCH(int, byte1);
    QFETCH(int, status);
    QFETCH(int, ownByte1);
    QFETCH(QStringList, texts);
    QFETCH(int, bandRow);
    State state;
    state.block[1] = std::uint8_t(byte1);
    state.radio(status, ownByte1, 0xFF);
    // The eight labels pair in order with the eight texts: three region texts, two band texts,
    // then three extra-band texts. Each texts row must therefore hold eight entries.
    const char *labels[] = {"InfoRegionText", "InfoAMText", "InfoFMText", "InfoBandText",
                            "InfoBandText1", "InfoDABLabel", "InfoDABText", "InfoDABText1"};
    Snapshot expected{{"row/BandPopupMenu", bandRow}};
    for (int i = 0; i < 8; ++i)
        expected.insert(u"info/"_qs + QLatin1String(labels[i]), texts[i]);
    COMPARE_SHOWN(state, expected);
}

void TestSetupView::gates_data()
{
    QTest::addColumn<VersionBytes>("fver");
    QTest::addColumn<Snapshot>("expected");

    // Each row sets only the firmware, so block and image stay 0xFF and the band-switch menu sits
    // on "No Band SW". The calibration gate covers four controls at once. The lug gate covers both
    // the fader height and its third row. The power-cycle gate covers both the enabled state and
    // the captions of the band-switch group.
    const auto row = [](const char *name, int major, int minor, int patch, bool calibration, bool motor,
                        bool lug, bool lamp, bool powerCycle) {
        const VersionBytes fver{std::uint8_t(patch), std::uint8_t(minor), std::uint8_t(major), 0};
        QTest::newRow(name) << fver
            << Snapshot{{"enabled/LOCCheckBox", calibration}, {"enabled/LOLCheckBox", calibration},
                        {"enabled/LOLowFreqTextBox", calibration},
                        {"enabled/LOHighFreqTextBox", calibration},
                        {"enabled/MotorizedTunerCheckBox", motor},
                        {"height/FadTypeRadioGroup", lug ? 65 : 45},
                        {"visible/FadTypeRadioGroup/2", lug},
                        {"visible/LampOutTypeRadioGroup", lamp},
                        {"enabled/BandSWRadioGroup", powerCycle},
                        {"captions/BandSWRadioGroup",
                         powerCycle ? QStringList{"Power Cycle Mode", "PB Cycle Mode"}
                                    : QStringList{"Band SW FM Gnd", "Band SW AM Gnd"}}};
    };
    // Band-switch menu on "No Band SW" (block all 0xFF).
    row("0.0.13", 0, 0, 13, false, false, false, false, false);
    // From here each patch step adds gates: 14 the motor, 15 calibration, 18 the lug row and lamp
    // output, and 26 power cycle.
    row("0.0.14", 0, 0, 14, false, true, false, false, false);
    row("0.0.15", 0, 0, 15, true, true, false, false, false);
    row("0.0.17", 0, 0, 17, true, true, false, false, false);
    row("0.0.18", 0, 0, 18, true, true, true, true, false);
    row("0.0.25", 0, 0, 25, true, true, true, true, false);
    row("0.0.26", 0, 0, 26, true, true, true, true, true);
    // On minor 1 the lamp output stays hidden at every patch shown, and power cycle still needs
    // patch 26.
    row("0.1.0", 0, 1, 0, true, true, true, false, false);
    row("0.1.25", 0, 1, 25, true, true, true, false, false);
    row("0.1.26", 0, 1, 26, true, true, true, false, true);
    row("0.2.0", 0, 2, 0, true, true, true, false, true);
    // Major 2 at patch 0 passes nothing, yet 0.1.0 passes calibration and 2.0.17 passes
    // calibration and motor. So these gates do not follow one ordering of the full version.
    row("2.0.0", 2, 0, 0, false, false, false, false, false);
    row("2.0.17", 2, 0, 17, true, true, false, false, false);
}

void TestSetupView::gates()
{
    QFETCH(VersionBytes, fver);
    QFETCH(Snapshot, expected);
    State state;
    // The firmware comes straight from the row; nothing else changes.
    state.fver = fver;
    COMPARE_SHOWN(state, expected);
}

void TestSetupView::motorizedTuner_data()
{
    QTest::addColumn<int>("patch");
    QTest::addColumn<int>("byte3");
    QTest::addColumn<Snapshot>("expected");

    // Bit 0x10 of byte 3 is clear when a motor is fitted. The box is checked only when the
    // firmware gate also holds, so on 0.0.13 it stays unchecked and disabled even with byte 3 =
    // 0x00. The stereo seek box's enabled state is left as it was.
    QTest::newRow("gate fails, motor fitted") << 13 << 0x00
        << Snapshot{{"checked/MotorizedTunerCheckBox", false}, {"enabled/MotorizedTunerCheckBox", false},
                    {"enabled/EnhancedSeekCheckBox", true},
                    {"enabled/StereoFMSeekCheckBox", "unchanged"},
                    {"checked/EnhancedSeekCheckBox", true}, {"checked/StereoFMSeekCheckBox", true}};
    // With the gate holding and no motor, both seek boxes are disabled but still show their own
    // bits. 0xFF leaves them unchecked; 0x10 clears those bits and checks them.
    QTest::newRow("gate holds, no motor") << 14 << 0xFF
        << Snapshot{{"checked/MotorizedTunerCheckBox", false}, {"enabled/MotorizedTunerCheckBox", true},
                    {"enabled/EnhancedSeekCheckBox", false}, {"enabled/StereoFMSeekCheckBox", false},
                    {"checked/EnhancedSeekCheckBox", false}, {"checked/StereoFMSeekCheckBox", false}};
    QTest::newRow("gate holds, no motor, seek marks kept") << 14 << 0x10
        << Snapshot{{"checked/MotorizedTunerCheckBox", false}, {"enabled/StereoFMSeekCheckBox", false},
                    {"checked/EnhancedSeekCheckBox", true}, {"checked/StereoFMSeekCheckBox", true}};
    QTest::newRow("gate holds, motor fitted") << 14 << 0x00
        << Snapshot{{"checked/MotorizedTunerCheckBox", true}, {"enabled/MotorizedTunerCheckBox", true},
                    {"enabled/EnhancedSeekCheckBox", true}, {"enabled/StereoFMSeekCheckBox", true}};
}

void TestSetupView::motorizedTuner()
{
    QFETCH(int, patch);
    QFETCH(int, byte3);
    QFETCH(Snapshot, expected);
    State state;
    state.firmware(0, 0, patch);
    state.block[3] = std::uint8_t(byte3);
    COMPARE_SHOWN(state, expected);
}

void TestSetupView::responsiveness_data()
{
    QTest::addColumn<int>("setupVersion");
    QTest::addColumn<int>("byte3");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected");

    // Bits 1–2 of byte 3 choose the row, and the order depends on the version. On 6: 01 → 0, 00 →
    // 1, 11 → 2, 10 → 3. On 5 and below the same values give 3 minus that row, so 0x02 shows row 0
    // on version 6 and row 3 on version 5.
    QTest::newRow("v6 02") << 6 << 0x02 << kRowsOf6 << 0;
    QTest::newRow("v6 00") << 6 << 0x00 << kRowsOf6 << 1;
    QTest::newRow("v6 06") << 6 << 0x06 << kRowsOf6 << 2;
    QTest::newRow("v6 04") << 6 << 0x04 << kRowsOf6 << 3;
    QTest::newRow("v5 02") << 5 << 0x02 << kRowsUpTo5 << 3;
    QTest::newRow("v5 00") << 5 << 0x00 << kRowsUpTo5 << 2;
    QTest::newRow("v5 FF") << 5 << 0xFF << kRowsUpTo5 << 1;
    QTest::newRow("v0 02") << 0 << 0x02 << kRowsUpTo5 << 3;
    QTest::newRow("v0 04") << 0 << 0x04 << kRowsUpTo5 << 0;
}

void TestSetupView::responsiveness()
{
    QFETCH(int, setupVersion);
    QFETCH(int, byte3);
    QFETCH(QStringList, rows);
    QFETCH(int, selected);
    State state;
    state.setupVersion = setupVersion;
    state.block[3] = std::uint8_t(byte3);
    // Also checks that the setup version label follows the version given.
    COMPARE_SHOWN(state, (Snapshot{{"rows/VirtualRespPopupMenu", rows},
                                   {"row/VirtualRespPopupMenu", selected},
                                   {"text/SetupVerLabel", QStringLiteral("Setup version: %1").arg(setupVersion)}}));
}

// Bits 0-3 of byte 1 change nothing here; the kind groups show their kind
// while disabled.
void TestSetupView::detectionAndKinds()
{
    // Byte 1 = 0x30 sets bits 4 and 5 and clears bits 6 and 7, with bits 0–3 clear. Byte 2 = 0x5A
    // alternates its bits, so neighbouring options in byte 2 show different states and a field
    // read one bit off would change the result.
    State state;
    state.block[1] = 0x30;
    state.block[2] = 0x5A;
    COMPARE_SHOWN(state, (Snapshot{{"checked/TabSWDetCheckBox", false},
                                   {"enabled/MotorizedTypeRadioGroup", false},
                                   {"row/MotorizedTypeRadioGroup", 0},
                                   {"checked/ToneDetCheckBox", false},
                                   {"enabled/ToneTypeRadioGroup", false},
                                   {"row/ToneTypeRadioGroup", 1},
                                   {"info/InfoToneText", "Virtual Control"},
                                   {"row/SensitivityRadioGroup", 1},
                                   {"row/BandSWRadioGroup", 0},
                                   {"row/AuxInPadRadioGroup", 0},
                                   {"checked/FMRevCheckBox", false},
                                   {"row/LEDTypeRadioGroup", 1},
                                   {"checked/TubeEmulCheckBox", true},
                                   {"checked/LOCCheckBox", true},
                                   {"checked/LOLCheckBox", false}}));
}

void TestSetupView::centreAndCalibration_data()
{
    // Seven bytes starting at block index 5: the two centre sliders, byte 7 held at 0xFF, then the
    // low and high calibration frequencies as two-byte pairs, low byte first.
    QTest::addColumn<QList<int>>("bytes5to11");
    QTest::addColumn<Snapshot>("expected");

    // 0xE8, 0x03 reads as 0x03E8 = 1000, and 0x10, 0x27 as 0x2710 = 10000. The percent labels fit
    // value × 100 / 256: 128 gives 50.0%, and 1 gives 0.39, shown as 0.4%.
    QTest::newRow("centres 128 and 1, 1000 and 10000")
        << QList<int>{128, 1, 0xFF, 0xE8, 0x03, 0x10, 0x27}
        << Snapshot{{"slider/VolCenterSlider", 128}, {"text/VolCenterPercentLabel", "50.0%"},
                    {"slider/ToneCenterSlider", 1}, {"text/ToneCenterPercentLabel", "0.4%"},
                    {"text/LOLowFreqTextBox", "1000"}, {"text/LOHighFreqTextBox", "10000"}};
    // Low byte first: 0x01, 0x00 is 1 and 0x00, 0x01 is 256. 100 gives 39.0625, shown as 39.1%.
    QTest::newRow("centres 0 and 100, 1 and 256")
        << QList<int>{0, 100, 0xFF, 0x01, 0x00, 0x00, 0x01}
        << Snapshot{{"text/VolCenterPercentLabel", "0.0%"}, {"text/ToneCenterPercentLabel", "39.1%"},
                    {"text/LOLowFreqTextBox", "1"}, {"text/LOHighFreqTextBox", "256"}};
    // 64 gives 25.0% and 200 gives 78.125, shown as 78.1%. The calibration bytes stay 0xFF.
    QTest::newRow("centres 64 and 200")
        << QList<int>{64, 200, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}
        << Snapshot{{"text/VolCenterPercentLabel", "25.0%"}, {"text/ToneCenterPercentLabel", "78.1%"}};
}

void TestSetupView::centreAndCalibration()
{
    QFETCH(QList<int>, bytes5to11);
    QFETCH(Snapshot, expected);
    State state;
    for (int i = 0; i < bytes5to11.size(); ++i)
        state.block[5 + i] = std::uint8_t(bytes5to11[i]);
    COMPARE_SHOWN(state, expected);
}

void TestSetupView::enteredFrequencyShowsAsStored()
{
    State state;
    // Both results are checked for a value before their bytes are copied in. "530" comes back as
    // "529" while "1000" comes back unchanged, so the box shows the value as stored rather than as
    // typed.
    const auto low = quantisedFrequency(u"530", 167);
    const auto high = quantisedFrequency(u"1000", 167);
    QVERIFY(low && high);
    std::copy(low->begin(), low->end(), state.block.begin() + LOLowFreq);
    std::copy(high->begin(), high->end(), state.block.begin() + LOHighFreq);
    COMPARE_SHOWN(state, (Snapshot{{"text/LOLowFreqTextBox", "529"}, {"text/LOHighFreqTextBox", "1000"}}));
}

// Status bits: 0x04 balance, 0x08 fader, 0x02 forced mono, 0x01 a card; the upper nibble does
// nothing, so 0xF0 reads like 0x00. With a card, bit 0 of the radio's own byte 1 gives "ZPM" when
// set and "ZPN" when clear. The amplifier labels read the upper nibble of own byte 4, where a set
// bit means disabled.
void TestSetupView::statusLabels_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("ownByte1");
    QTest::addColumn<int>("ownByte4");
    QTest::addColumn<QStringList>("texts");   // balance, fader, mono, card, 4 amplifier labels

    const QStringList ampsOff{"Front Amp disabled", "Rear Amp disabled", "Left Hi-Eff disabled",
                              "Right Hi-Eff disabled"};
    const QStringList ampsOn{"Front Amp enabled", "Rear Amp enabled", "Left Hi-Eff enabled",
                             "Right Hi-Eff enabled"};
    const QStringList nothing{"Balance disabled", "Fader disabled", "Stereo enabled", "ZPx not detected"};
    QTest::newRow("all set") << 0xFF << 0xFF << 0xFF
        << QStringList{"Balance enabled", "Fader enabled", "Forced Mono", "ZPM detected"} + ampsOff;
    QTest::newRow("status 00") << 0x00 << 0xFF << 0x0F << nothing + ampsOn;
    QTest::newRow("status F0") << 0xF0 << 0xFF << 0x0F << nothing + ampsOn;
    QTest::newRow("status 0E") << 0x0E << 0xFF << 0x0F
        << QStringList{"Balance enabled", "Fader enabled", "Forced Mono", "ZPx not detected"} + ampsOn;
    const QStringList cardOnly{"Balance disabled", "Fader disabled", "Stereo enabled"};
    QTest::newRow("card, N.A. 1710") << 0x01 << 0x03 << 0x0F << cardOnly + QStringList{"ZPM detected"} + ampsOn;
    QTest::newRow("card, N.A. 1610") << 0x01 << 0x01 << 0x0F << cardOnly + QStringList{"ZPM detected"} + ampsOn;
    QTest::newRow("card, World") << 0x01 << 0x02 << 0x0F << cardOnly + QStringList{"ZPN detected"} + ampsOn;
    QTest::newRow("card, Japan") << 0x01 << 0x00 << 0x0F << cardOnly + QStringList{"ZPN detected"} + ampsOn;
    // 0xA0 sets bits 7 and 5 and clears bits 6 and 4, so the rear and right Hi-Eff labels read
    // disabled while front and left read enabled.
    QTest::newRow("amplifiers A0") << 0x00 << 0xFF << 0xA0
        << nothing + QStringList{"Front Amp enabled", "Rear Amp disabled", "Left Hi-Eff enabled",
                                 "Right Hi-Eff disabled"};
}

// From the radio's own bytes, whatever the working copy holds (all 0x00 here).
void TestSetupView::statusLabels()
{
    QFETCH(int, status);
    QFETCH(int, ownByte1);
    QFETCH(int, ownByte4);
    QFETCH(QStringList, texts);
    State state;
    // Zeroing the working copy makes a label read from it stand out: block byte 4 = 0x00 would
    // show every amplifier on, where own byte 4 = 0xFF in "all set" shows all off.
    state.block.fill(0x00);
    state.radio(status, ownByte1, ownByte4);
    const char *labels[] = {"BalEnLabel", "FadEnLabel", "ForcedMonoLabel", "DigitalRadioLabel",
                            "FrontAmpLabel", "RearAmpLabel", "LeftHiEffLabel", "RightHiEffLabel"};
    Snapshot expected;
    for (int i = 0; i < 8; ++i)
        expected.insert(u"text/"_qs + QLatin1String(labels[i]), texts[i]);
    COMPARE_SHOWN(state, expected);
}

void TestSetupView::speakers_data()
{
    QTest::addColumn<int>("byte4");
    QTest::addColumn<int>("byte7");
    QTest::addColumn<QList<int>>("cases");   // per output, left front first

    // For output c, counting from left front, bit c of byte 4 clear means grounded, and this
    // overrides byte 7. Otherwise byte 7 bits c and c+4 pick the load: both set is open, only c+4
    // set is speaker, only c set is line, and both clear is speaker, as speakersFollowAByte8Entry
    // shows. The upper nibble of byte 4 changes nothing.
    QTest::newRow("FF FF") << 0xFF << 0xFF << QList<int>{OpenLoad, OpenLoad, OpenLoad, OpenLoad};
    QTest::newRow("F0 any") << 0xF0 << 0x8C << QList<int>{Grounded, Grounded, Grounded, Grounded};
    // 0x0E grounds left front through bit 0. Byte 7 = 0x8C gives output 1 neither bit (speaker),
    // output 2 bit 2 only (line), and output 3 bits 3 and 7 (open).
    QTest::newRow("0E 8C") << 0x0E << 0x8C << QList<int>{Grounded, SpeakerLoad, LineLoad, OpenLoad};
    QTest::newRow("0F F0") << 0x0F << 0xF0
                           << QList<int>{SpeakerLoad, SpeakerLoad, SpeakerLoad, SpeakerLoad};
    QTest::newRow("0F 0F") << 0x0F << 0x0F << QList<int>{LineLoad, LineLoad, LineLoad, LineLoad};
    QTest::newRow("FF 0F as 0F 0F") << 0xFF << 0x0F << QList<int>{LineLoad, LineLoad, LineLoad, LineLoad};
}

void TestSetupView::speakers()
{
    QFETCH(int, byte4);
    QFETCH(int, byte7);
    QFETCH(QList<int>, cases);
    State state;
    state.block[4] = std::uint8_t(byte4);
    state.block[7] = std::uint8_t(byte7);
    // Indexed by the case value, so these texts follow the order Grounded, SpeakerLoad, LineLoad,
    // OpenLoad.
    const char *info[] = {"Grounded Speaker", "Bridged Speaker", "External Amplifier", "Open Connection"};
    Snapshot expected;
    for (int c = 0; c < 4; ++c) {
        // kSpeakerOutputs gives each output's checkbox, label and Info names. The expected label
        // text comes from SpeakerLoadTexts, indexed by output and then by case.
        const SpeakerOutput &out = kSpeakerOutputs[c];
        expected.insert(u"checked/"_qs + QLatin1String(out.box), cases[c] == Grounded);
        expected.insert(u"text/"_qs + QLatin1String(out.label), SpeakerLoadTexts[c][cases[c]]);
        expected.insert(u"info/"_qs + QLatin1String(out.infoText), info[cases[c]]);
    }
    COMPARE_SHOWN(state, expected);
}

// The loads come from the working copy: a B8 entry shows at once, although
// the radio's own byte 15 still says "open".
void TestSetupView::speakersFollowAByte8Entry()
{
    State state;
    // committedByte takes the field number 8, counted from 1, and the typed text, with the
    // firmware and radio image as further inputs. Its result is dereferenced, so the entry must be
    // accepted on firmware 0.0.0 with an all-0xFF image. Field 8 lands at block index 7.
    state.block[7] = *committedByte(8, u"00", state.fver, state.image);
    COMPARE_SHOWN(state, (Snapshot{{"text/LeftFrontSpkrLabel", "Left Front: spkr load"},
                                   {"text/RightRearSpkrLabel", "Right Rear: spkr load"},
                                   {"info/InfoLFText", "Bridged Speaker"},
                                   {"text/Byte8TextField", "00"}}));
}

// QTEST_APPLESS_MAIN runs the slots without constructing a QApplication, which works here because
// the view is computed without widgets.
QTEST_APPLESS_MAIN(TestSetupView)
#include "tst_setupview.moc"
