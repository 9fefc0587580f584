// The refresh as the window runs it: what the Setup and Info pages show,
// and that showing it leaves the setup block as it was.
#include "../app/ShellFixture.h"
#include "CfgFixture.h"
#include "FakeKeys.h"
#include "SetupPageFixture.h"
#include "TestMain.h"

#include "ScriptedUi.h"
#include "panels/info/ui/Container_Info.h"
#include "panels/ui/PanelControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

// Every helper reaches the one MainWindow instance. The tests call shell::freshStart in init and
// cleanup around each use.
MainWindow &window() { return MainWindow::instance(); }
Container_Setup *setupPage() { return window().Container_Setup_Panel(); }

template <typename T = QWidget>
T *on(const char *name)
{
    // findChild searches all of the Setup page's descendants by name. Only if none matches is the
    // name looked up on the Info page, so a name present on both pages resolves to the Setup
    // control.
    if (T *found = setupPage()->findChild<T *>(QString::fromLatin1(name)))
        return found;
    return control<T>(window().Container_Info_Panel(), name);
}

// n runs from 1 to 8, and field n shows block byte n - 1, as refreshLeavesTheBlockAsItIs checks.
QLineEdit *byteField(int n) { return on<QLineEdit>(qPrintable(QStringLiteral("Byte%1TextField").arg(n))); }

// The state the refresh reads, set directly.
void setState(const SetupBlock &block, int version, int minor, int patch)
{
    // Writes straight into the globals the refresh reads, with no file and no handler, so the
    // caller must run UpdateSetupPanel itself. Patch goes in the first byte of gFver and minor in
    // the second, so setState(block, 6, 0, 26) gives {26, 0, 0, 0}.
    app().gSetupLocal = block;
    app().gSetupVersion = version;
    app().gFver = {std::uint8_t(patch), std::uint8_t(minor), 0, 0};
}
SetupBlock filled(std::uint8_t fill)
{
    // The block is zeroed first and then its first kSetupBytes bytes are set, so two blocks filled
    // alike compare equal.
    SetupBlock block{};
    std::fill_n(block.begin(), kSetupBytes, fill);
    return block;
}

// Every shown property of the Setup page's controls and the Info page's
// status texts, by "control/property".
using Snapshot = QMap<QString, QString>;

// Every direct child of the Setup page gives an enabled and a visible entry, then more by kind.
// The Info page adds only label texts, under "Info/". Visibility is read through isHidden, so a
// control hidden on purpose shows "no" even when the window is not on screen.
Snapshot snapshot()
{
    Snapshot s;
    const auto put = [&s](const QWidget *w, const char *what, const QString &value) {
        s.insert(w->objectName() + u'/' + QLatin1String(what), value);
    };
    const auto yes = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    for (QWidget *w : setupPage()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        put(w, "enabled", yes(w->isEnabled()));
        put(w, "visible", yes(!w->isHidden()));
        // The casts are tried in this order. A control matching none of them gets only the two
        // common entries.
        if (auto *label = qobject_cast<QLabel *>(w))
            put(w, "text", label->text());
        else if (auto *field = qobject_cast<QLineEdit *>(w))
            put(w, "text", field->text());
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            put(w, "checked", yes(box->isChecked()));
        else if (auto *slider = qobject_cast<QSlider *>(w))
            put(w, "value", QString::number(slider->value()));
        else if (auto *menu = qobject_cast<QComboBox *>(w)) {
            QStringList rows;
            for (int i = 0; i < menu->count(); ++i)
                rows << menu->itemText(i);
            put(w, "rows", rows.join(u'|'));
            put(w, "shows", menu->currentText());
        } else if (auto *group = qobject_cast<PanelRadioGroup *>(w)) {
            QStringList captions;
            for (int i = 0; i < group->count(); ++i)
                captions << group->button(i)->text();
            put(w, "captions", captions.join(u'|'));
            // A group whose selectedIndex is negative shows as an empty string.
            put(w, "shows", group->selectedIndex() < 0 ? QString() : group->button(group->selectedIndex())->text());
            put(w, "height", QString::number(group->height()));
            put(w, "tooltip", group->toolTip());
        }
    }
    // Speaker lines come from kSpeakerOutputs and the rest from the fixed list below. on() falls
    // back to the Info page for these names.
    for (const setup::SpeakerOutput &output : setup::kSpeakerOutputs)
        s.insert(u"Info/"_qs + QLatin1String(output.infoText), on<QLabel>(output.infoText)->text());
    for (const char *name : {"InfoAuxText", "InfoBalText", "InfoFadText", "InfoToneText", "InfoRegionText",
                             "InfoAMText", "InfoFMText", "InfoBandText", "InfoBandText1", "InfoDABLabel",
                             "InfoDABText", "InfoDABText1"})
        s.insert(u"Info/"_qs + QLatin1String(name), on<QLabel>(name)->text());
    return s;
}

// Each expected entry that the snapshot lacks or shows otherwise.
QString differences(const Snapshot &shown, const Snapshot &expected)
{
    // Only keys in expected are checked, so a test lists just what it cares about, and extra
    // snapshot entries are ignored. Each mismatch becomes one message such as "X/text: \"a\",
    // expected \"b\"", and the messages are joined with "; ".
    QStringList out;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (!shown.contains(it.key()))
            out << it.key() + u" missing"_qs;
        else if (shown[it.key()] != it.value())
            out << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(it.key(), shown[it.key()], it.value());
    }
    return out.join(u"; ");
}
// Compares each key of after against before. QMap::value yields an empty string for a key that
// before lacks, so a new entry with an empty value does not count, and keys that only before holds
// are not reported.
QStringList changedKeys(const Snapshot &before, const Snapshot &after)
{
    QStringList keys;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            keys << it.key();
    return keys;
}

// The do/while(false) makes the macro a single statement. Being a macro, its QVERIFY2 returns from
// the calling test itself on failure.
#define COMPARE_SHOWN(expected)                                  \
    do {                                                         \
        const QString diff = differences(snapshot(), expected);  \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));              \
    } while (false)

void chordToSetup()
{
    // Holds the key chord and runs the hot-key timer's action once directly, so the test does not
    // wait for the timer. The FakeKeys object lives only for this call.
    FakeKeys keys;
    keys.holdChord();
    window().HotKeyWatchTimer_Action();
}

} // namespace

class TestSetupRefresh : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Loads a file of the complete radio with these changes, quietly.
    void load(const CfgFixture &fixture, const char *name = "~QK_QMX.CFG")
    {
        // The fixture's bytes go into a file in this test's temporary directory and are opened
        // through OpenCFGFile. ScriptedUi records whatever the window shows, and any message fails
        // the load and lists its texts. A QVERIFY here returns only from load, so the calling test
        // runs on after a failure.
        const QString path = m_dir->filePath(QString::fromLatin1(name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fixture.build());
        file.close();
        ScriptedUi quiet;
        window().OpenCFGFile(path);
        QVERIFY2(quiet.shown.isEmpty(), qPrintable(quiet.texts().join(u"; ")));
    }
    static CfgFixture radio(int minor, int patch, std::initializer_list<std::pair<int, int>> setupBytes)
    {
        // Starts from the complete fixture, with minor in firmwareByte and patch in firmwarePatch.
        // Setup indices are 0-based, so {1, 0xFB} sets the byte that field B2 shows.
        CfgFixture f = CfgFixture::complete();
        f.firmwareByte = std::uint8_t(minor);
        f.firmwarePatch = std::uint8_t(patch);
        for (const auto &[index, value] : setupBytes)
            f.setup[index] = std::uint8_t(value);
        return f;
    }

private slots:
    void init()
    {
        // Each test gets a fresh temporary directory, and replacing the pointer destroys the
        // previous one. freshStart and removePrefs give each test the starting state that
        // beforeAnyLoad checks.
        m_dir = std::make_unique<QTemporaryDir>();
        shell::freshStart();
        shell::removePrefs();
    }
    void cleanup() { shell::freshStart(); }

    void refreshLeavesTheBlockAsItIs();
    void beforeAnyLoad();
    void allZeroBlock();

    void committedB2KeepsBandSwitch01();
    void loadedBandSwitch01Stays();
    void motorizedTunerBitStaysUnderOldFirmware();
    void stereoSeekStaysDisabledUnderOldFirmware();
    void unchangedLoadThenChordHasNothingToSave();
    void committingTheStoredByteStillRefreshes();

    void tenRefreshesLeaveFourRowsAndTwoModeButtons();
    void byteEntryRefreshesOnlyItsOwnControls();
    void speakersFollowAByte8Entry();
    void auxEntryShowsOnBothPages();
    void staleBandLinesAreEmptied();
    void cardComesFromTheImageAfterARegionEdit();
    void enteredFrequencyShowsAsStored();
    void handlerLeavesTheInfoPageToTheRefresh();
};

// Every value of each of bytes 0..7, for setup versions 5 and 6 and for
// firmware that fails (0.0.13) or passes (0.0.26) every gate, refreshed
// over two earlier pages: all 0x00 under 0.0.26 ("3 pos Band SW",
// "Motorized Tuner" checked) and all 0xFF before any load. The block comes
// out as it went in and the byte fields show it. Where a handler would run
// whenever the refresh changes its control, these cases would end
// otherwise: byte 1 with bits 3-2 = 01 after the 0x00 page (the band
// switch menu moves to "No Band SW" and writes 11); byte 3 with bit 4 clear
// under 0.0.13 after the 0x00 page (the motorized tuner box is unchecked and
// writes bit 4); and with signals raised while the responsiveness rows and
// the mode buttons are replaced, byte 3 bits 2-1 and byte 2 bit 1.
void TestSetupRefresh::refreshLeavesTheBlockAsItIs()
{
    // The loops run 2 priors × 2 setup versions × 2 firmware patches × 8 bytes × 256 values =
    // 16384 cases, each with two refreshes. quiet catches any message they would show.
    ScriptedUi quiet;
    MainWindow &w = window();
    struct Prior {
        const char *name;
        std::uint8_t fill;
        int version;
        int patch;
    };
    // Each prior is a full state (fill byte, setup version and firmware patch), with minor 0.
    const Prior priors[] = {{"0x00 page", 0x00, 6, 26}, {"0xFF page", 0xFF, 0, 0}};
    int bandSwitch01AfterZero = 0;
    int motorBitClearUnderOldFirmwareAfterZero = 0;
    for (const Prior &prior : priors) {
        for (int version : {5, 6}) {
            for (int patch : {13, 26}) {
                for (int byte = 0; byte < 8; ++byte) {
                    for (int value = 0; value < 256; ++value) {
                        // The prior page is refreshed first, so the refresh under test moves
                        // controls away from that page, which is where handlers reacting to a
                        // change would fire.
                        setState(filled(prior.fill), prior.version, 0, prior.patch);
                        w.UpdateSetupPanel();
                        // The block under test differs from the prior fill only at the chosen
                        // byte.
                        SetupBlock block = filled(prior.fill);
                        block[byte] = std::uint8_t(value);
                        setState(block, version, 0, patch);
                        w.UpdateSetupPanel();

                        // A lambda, so the case text is built only when a check fails.
                        const auto where = [&] {
                            return QStringLiteral("after the %1, setup version %2, firmware 0.0.%3, byte %4 = %5")
                                .arg(QLatin1String(prior.name))
                                .arg(version)
                                .arg(patch)
                                .arg(byte)
                                .arg(setup::byteText(std::uint8_t(value)));
                        };
                        // QFAIL with the case text, rather than QCOMPARE, so the failure names the
                        // prior, version, firmware, byte and value.
                        if (app().gSetupLocal != block)
                            QFAIL(qPrintable(where() + u": block changed"_qs));
                        for (int n = 1; n <= 8; ++n)
                            if (byteField(n)->text() != setup::byteText(block[n - 1]))
                                QFAIL(qPrintable(where() + QStringLiteral(": B%1 shows ").arg(n) + byteField(n)->text()));
                        // (value & 0x0C) == 0x04 picks bits 3-2 = 01. That is 64 of the 256
                        // values, in each of 2 versions × 2 patches, hence 64 × 4 at the end.
                        // These counts show the risky cases were actually run.
                        if (prior.fill == 0x00 && byte == 1 && (value & 0x0C) == 0x04)
                            ++bandSwitch01AfterZero;
                        // Bit 4 clear covers 128 of the 256 values, counted only for patch 13 in 2
                        // versions, hence 128 × 2.
                        if (prior.fill == 0x00 && byte == 3 && patch == 13 && !(value & 0x10))
                            ++motorBitClearUnderOldFirmwareAfterZero;
                    }
                }
            }
        }
    }
    QCOMPARE(bandSwitch01AfterZero, 64 * 4);
    QCOMPARE(motorBitClearUnderOldFirmwareAfterZero, 128 * 2);
}

// Before any load: block and image all 0xFF, setup version 0, firmware 0.0.0.
void TestSetupRefresh::beforeAnyLoad()
{
    // After init's freshStart, setup version and firmware must still be zero before anything is
    // shown.
    QCOMPARE(app().gSetupVersion, 0);
    QCOMPARE(app().gFver, (VersionBytes{0, 0, 0, 0}));
    ScriptedUi scripted;
    // The key chord, not a direct refresh, brings the Setup page up, so the refresh runs as the
    // window runs it.
    chordToSetup();
    QCOMPARE(window().PagePanel1()->currentIndex(), int(MainWindow::PageSetup));
    Snapshot expected{
        {"SetupVerLabel/text", "Setup version: 0"},
        {"TunerTypeRadioGroup/shows", "LO Tuned"},
        {"AuxPowerSelCheckBox/checked", "no"}, {"AuxTunerSelCheckBox/checked", "no"},
        {"AuxVoxSelCheckBox/checked", "no"}, {"Info/InfoAuxText", ""},
        {"BalDetCheckBox/checked", "no"}, {"BalTypeRadioGroup/enabled", "no"},
        {"BalTypeRadioGroup/shows", "Bal Pot"}, {"Info/InfoBalText", "Virtual Control"},
        {"FadDetCheckBox/checked", "no"}, {"FadTypeRadioGroup/enabled", "no"},
        {"FadTypeRadioGroup/shows", "Hi Imp Pot"}, {"FadTypeRadioGroup/height", "45"},
        {"Info/InfoFadText", "Virtual Control"},
        {"BandPopupMenu/shows", "N.A. 1710 band"}, {"Info/InfoRegionText", "America's, Extended AM"},
        {"Info/InfoAMText", "530-1710KHz / 10KHz"}, {"Info/InfoFMText", "87.5-108MHz / 200KHz"},
        {"Info/InfoBandText", "AM/FM Power Cycle"}, {"Info/InfoBandText1", u"HD\u2122 Automatic"_qs},
        {"Info/InfoDABLabel", ""}, {"Info/InfoDABText", ""}, {"Info/InfoDABText1", ""},
        {"BandSWPopupMenu/shows", "No Band SW"},
        {"BandSWRadioGroup/captions", "Band SW FM Gnd|Band SW AM Gnd"},
        {"BandSWRadioGroup/tooltip", "Bandswitch grounding mode"}, {"BandSWRadioGroup/enabled", "no"},
        {"BandSWRadioGroup/shows", "Band SW FM Gnd"},
        {"TabSWDetCheckBox/checked", "no"}, {"MotorizedTypeRadioGroup/enabled", "no"},
        {"MotorizedTypeRadioGroup/shows", "E/F-Series"},
        {"ToneDetCheckBox/checked", "yes"}, {"ToneTypeRadioGroup/enabled", "yes"},
        {"ToneTypeRadioGroup/shows", "Tone Pot"}, {"Info/InfoToneText", "Physical Control"},
        {"SensitivityRadioGroup/shows", "Max Sen in lvl Hi"}, {"AuxInPadRadioGroup/shows", "AUX-Enable Lo"},
        {"FMRevCheckBox/checked", "no"}, {"LEDTypeRadioGroup/shows", "LED Bi-Color"},
        {"TubeEmulCheckBox/checked", "no"},
        {"LOCCheckBox/checked", "yes"}, {"LOCCheckBox/enabled", "no"},
        {"LOLCheckBox/checked", "yes"}, {"LOLCheckBox/enabled", "no"},
        {"PowerSWRadioGroup/shows", "Hi power SW"},
        {"VirtualRespPopupMenu/rows", "Response low|Response mid1|Response mid2|Response high"},
        {"VirtualRespPopupMenu/shows", "Response mid1"},
        {"EnhancedSeekCheckBox/checked", "no"}, {"EnhancedSeekCheckBox/enabled", "yes"},
        {"MotorizedTunerCheckBox/checked", "no"}, {"MotorizedTunerCheckBox/enabled", "no"},
        {"StereoFMSeekCheckBox/checked", "no"}, {"StereoFMSeekCheckBox/enabled", "yes"},
        {"LampOutTypeRadioGroup/visible", "no"}, {"LampOutTypeRadioGroup/shows", "LMP-Stereo Lamp"},
        {"VolCenterSlider/value", "255"}, {"VolCenterPercentLabel/text", "99.6%"},
        {"ToneCenterSlider/value", "255"}, {"ToneCenterPercentLabel/text", "99.6%"},
        {"LOLowFreqTextBox/text", "65535"}, {"LOLowFreqTextBox/enabled", "no"},
        {"LOHighFreqTextBox/text", "65535"}, {"LOHighFreqTextBox/enabled", "no"},
        {"BalEnLabel/text", "Balance enabled"}, {"FadEnLabel/text", "Fader enabled"},
        {"ForcedMonoLabel/text", "Forced Mono"}, {"DigitalRadioLabel/text", "ZPM detected"},
        {"FrontAmpLabel/text", "Front Amp disabled"}, {"RearAmpLabel/text", "Rear Amp disabled"},
        {"LeftHiEffLabel/text", "Left Hi-Eff disabled"}, {"RightHiEffLabel/text", "Right Hi-Eff disabled"},
    };
    // The side names follow kSpeakerOutputs in order. Each output adds a box, a label and an Info
    // entry.
    const char *sides[] = {"Left Front", "Right Front", "Left Rear", "Right Rear"};
    for (int c = 0; c < 4; ++c) {
        const setup::SpeakerOutput &out = setup::kSpeakerOutputs[c];
        expected.insert(QLatin1String(out.box) + u"/checked"_qs, "no");
        expected.insert(QLatin1String(out.label) + u"/text"_qs, QLatin1String(sides[c]) + u": open load"_qs);
        expected.insert(u"Info/"_qs + QLatin1String(out.infoText), "Open Connection");
    }
    // All eight byte fields show "FF", and after the refresh the block is still all 0xFF.
    for (int n = 1; n <= 8; ++n)
        expected.insert(QStringLiteral("Byte%1TextField/text").arg(n), "FF");
    COMPARE_SHOWN(expected);
    QCOMPARE(app().gSetupLocal, filled(0xFF));
}

// Every bit clear, setup version 6, firmware 0.0.26, a radio reporting nothing.
void TestSetupRefresh::allZeroBlock()
{
    // Makes sure the window exists before the state is written. gRawFileData is zeroed too, so
    // whatever the refresh reads from the image reports nothing.
    window();
    app().gRawFileData.fill(0x00);
    setState(filled(0x00), 6, 0, 26);
    window().UpdateSetupPanel();
    // Unlike beforeAnyLoad, the fader group here is 65 high, the lamp output group is visible and
    // the responsiveness menu holds the version 6 rows.
    Snapshot expected{
        {"SetupVerLabel/text", "Setup version: 6"},
        {"TunerTypeRadioGroup/shows", "Pot Tuned"},
        {"AuxPowerSelCheckBox/checked", "yes"}, {"AuxTunerSelCheckBox/checked", "yes"},
        {"AuxVoxSelCheckBox/checked", "yes"}, {"Info/InfoAuxText", "VOX, Power, Tune"},
        {"BalDetCheckBox/checked", "yes"}, {"BalTypeRadioGroup/enabled", "yes"},
        {"BalTypeRadioGroup/shows", "Bal Rheostat"}, {"Info/InfoBalText", "Physical Control"},
        {"FadDetCheckBox/checked", "yes"}, {"FadTypeRadioGroup/enabled", "yes"},
        {"FadTypeRadioGroup/shows", "Gnd'd Lug"}, {"FadTypeRadioGroup/height", "65"},
        {"Info/InfoFadText", "Physical Control"},
        {"BandPopupMenu/shows", "Japan band"}, {"Info/InfoRegionText", "Japan"},
        {"Info/InfoBandText", "AM/FM/LW Switch"}, {"Info/InfoBandText1", ""}, {"Info/InfoDABLabel", "LW:"},
        {"Info/InfoDABText", "140-300KHz (2140-1000m)"}, {"Info/InfoDABText1", ""},
        {"BandSWPopupMenu/shows", "3 pos Band SW"},
        {"BandSWRadioGroup/captions", "Band SW FM Gnd|Band SW AM Gnd"}, {"BandSWRadioGroup/enabled", "yes"},
        {"BandSWRadioGroup/shows", "Band SW AM Gnd"},
        {"TabSWDetCheckBox/checked", "yes"}, {"MotorizedTypeRadioGroup/enabled", "yes"},
        {"MotorizedTypeRadioGroup/shows", "Electro-Touch"},
        {"ToneDetCheckBox/checked", "no"}, {"ToneTypeRadioGroup/enabled", "no"},
        {"ToneTypeRadioGroup/shows", "Tone Rheostat"}, {"Info/InfoToneText", "Virtual Control"},
        {"SensitivityRadioGroup/shows", "Max Sen in lvl Lo"}, {"AuxInPadRadioGroup/shows", "AUX-Enable Hi"},
        {"FMRevCheckBox/checked", "yes"}, {"LEDTypeRadioGroup/shows", "LED RGB"},
        {"TubeEmulCheckBox/checked", "yes"},
        {"LOCCheckBox/checked", "no"}, {"LOCCheckBox/enabled", "yes"},
        {"LOLCheckBox/checked", "no"}, {"LOLCheckBox/enabled", "yes"},
        {"PowerSWRadioGroup/shows", "Lo power SW"},
        {"VirtualRespPopupMenu/rows", "Virtual Disabled|Response low|Response mid|Response high"},
        {"VirtualRespPopupMenu/shows", "Response low"},
        {"EnhancedSeekCheckBox/checked", "yes"}, {"EnhancedSeekCheckBox/enabled", "yes"},
        {"MotorizedTunerCheckBox/checked", "yes"}, {"MotorizedTunerCheckBox/enabled", "yes"},
        {"StereoFMSeekCheckBox/checked", "yes"}, {"StereoFMSeekCheckBox/enabled", "yes"},
        {"LampOutTypeRadioGroup/visible", "yes"}, {"LampOutTypeRadioGroup/shows", "LMP-Amp Trigger"},
        {"VolCenterSlider/value", "0"}, {"VolCenterPercentLabel/text", "0.0%"},
        {"ToneCenterSlider/value", "0"}, {"ToneCenterPercentLabel/text", "0.0%"},
        {"LOLowFreqTextBox/text", "0"}, {"LOLowFreqTextBox/enabled", "yes"},
        {"LOHighFreqTextBox/text", "0"}, {"LOHighFreqTextBox/enabled", "yes"},
        {"BalEnLabel/text", "Balance disabled"}, {"FadEnLabel/text", "Fader disabled"},
        {"ForcedMonoLabel/text", "Stereo enabled"}, {"DigitalRadioLabel/text", "ZPx not detected"},
        {"FrontAmpLabel/text", "Front Amp enabled"}, {"RearAmpLabel/text", "Rear Amp enabled"},
        {"LeftHiEffLabel/text", "Left Hi-Eff enabled"}, {"RightHiEffLabel/text", "Right Hi-Eff enabled"},
    };
    const char *sides[] = {"Left Front", "Right Front", "Left Rear", "Right Rear"};
    for (int c = 0; c < 4; ++c) {
        const setup::SpeakerOutput &out = setup::kSpeakerOutputs[c];
        expected.insert(QLatin1String(out.box) + u"/checked"_qs, "yes");
        expected.insert(QLatin1String(out.label) + u"/text"_qs, QLatin1String(sides[c]) + u": gnd'd load"_qs);
        expected.insert(u"Info/"_qs + QLatin1String(out.infoText), "Grounded Speaker");
    }
    for (int n = 1; n <= 8; ++n)
        expected.insert(QStringLiteral("Byte%1TextField/text").arg(n), "00");
    COMPARE_SHOWN(expected);
    QCOMPARE(app().gSetupLocal, filled(0x00));
}

// ---------------------------------------------------------------- the ruling, through the real callers

void TestSetupRefresh::committedB2KeepsBandSwitch01()
{
    // 0xFB has bits 3-2 = 10, shown as "2 pos Band SW". Entering F7 gives bits 3-2 = 01, which the
    // menu shows as "No Band SW", yet the byte keeps F7. Pressing Return then commits the same
    // byte again: it stays F7 and nothing beeps.
    load(radio(1, 26, {{1, 0xFB}}));
    QCOMPARE(on<QComboBox>("BandSWPopupMenu")->currentText(), QStringLiteral("2 pos Band SW"));
    ScriptedUi scripted;
    enter(byteField(2), QStringLiteral("F7"));
    QCOMPARE(app().gSetupLocal[1], 0xF7);
    QCOMPARE(byteField(2)->text(), QStringLiteral("F7"));
    QCOMPARE(on<QComboBox>("BandSWPopupMenu")->currentText(), QStringLiteral("No Band SW"));
    press(byteField(2), QStringLiteral("Return"));
    QCOMPARE(app().gSetupLocal[1], 0xF7);
    QCOMPARE(scripted.beeps, 0);
}

void TestSetupRefresh::loadedBandSwitch01Stays()
{
    // The same two values, reached by loading files instead of typing. The second load keeps 0xF7
    // while the menu shows "No Band SW".
    load(radio(1, 26, {{1, 0xFB}}));
    QCOMPARE(on<QComboBox>("BandSWPopupMenu")->currentText(), QStringLiteral("2 pos Band SW"));
    load(radio(1, 26, {{1, 0xF7}}));
    QCOMPARE(app().gSetupLocal[1], 0xF7);
    QCOMPARE(on<QComboBox>("BandSWPopupMenu")->currentText(), QStringLiteral("No Band SW"));
}

// A motorized tuner the firmware does not offer keeps its bit; the stereo
// seek box keeps the enabled state it had.
void TestSetupRefresh::motorizedTunerBitStaysUnderOldFirmware()
{
    // Under 0.0.26, byte 3 = 0x00 shows the motorized box checked and stereo seek enabled. Under
    // 0.0.13 the box is unchecked and disabled, but the byte and field B4 still hold 00, and both
    // seek boxes are enabled.
    load(radio(0, 26, {{3, 0x00}}));
    QVERIFY(on<QCheckBox>("MotorizedTunerCheckBox")->isChecked());
    QVERIFY(on<QCheckBox>("StereoFMSeekCheckBox")->isEnabled());
    load(radio(0, 13, {{3, 0x00}}));
    QCOMPARE(app().gSetupLocal[3], 0x00);
    QVERIFY(!on<QCheckBox>("MotorizedTunerCheckBox")->isChecked());
    QVERIFY(!on<QCheckBox>("MotorizedTunerCheckBox")->isEnabled());
    QVERIFY(on<QCheckBox>("EnhancedSeekCheckBox")->isEnabled());
    QVERIFY(on<QCheckBox>("StereoFMSeekCheckBox")->isEnabled());
    QCOMPARE(byteField(4)->text(), QStringLiteral("00"));
}

void TestSetupRefresh::stereoSeekStaysDisabledUnderOldFirmware()
{
    // With bit 4 of byte 3 set, both seek boxes are disabled under 0.0.26. Under 0.0.13 only the
    // enhanced seek box becomes enabled, and stereo seek keeps its disabled state.
    load(radio(0, 26, {{3, 0x10}}));
    QVERIFY(!on<QCheckBox>("StereoFMSeekCheckBox")->isEnabled());
    QVERIFY(!on<QCheckBox>("EnhancedSeekCheckBox")->isEnabled());
    load(radio(0, 13, {{3, 0x10}}));
    QVERIFY(!on<QCheckBox>("StereoFMSeekCheckBox")->isEnabled());
    QVERIFY(on<QCheckBox>("EnhancedSeekCheckBox")->isEnabled());
}

// The settings file carries the setup block while the Setup page shows;
// a refresh that wrote nothing leaves nothing to save.
void TestSetupRefresh::unchangedLoadThenChordHasNothingToSave()
{
    // A file in the writer's own form: after loading it and showing the Setup page,
    // SaveSETFile(false) returns false. After one click on FMRevCheckBox it returns true.
    load(CfgFixture::writersOwnForm());
    ScriptedUi scripted;
    chordToSetup();
    QCOMPARE(window().PagePanel1()->currentIndex(), int(MainWindow::PageSetup));
    QVERIFY(!window().SaveSETFile(false));
    // The same with an edit: the record goes.
    click(on<QCheckBox>("FMRevCheckBox"));
    QVERIFY(window().SaveSETFile(false));
}

// A control set by code to another state is set back by a commit of the
// byte already stored.
void TestSetupRefresh::committingTheStoredByteStillRefreshes()
{
    load(radio(1, 26, {}));
    auto *tuner = on<PanelRadioGroup>("TunerTypeRadioGroup");
    const int shown = tuner->selectedIndex();
    // 1 - shown swaps between the first two buttons. The refresh that Return in B1 runs, with the
    // byte unchanged, must put the stored selection back without a beep.
    tuner->setSelectedIndex(1 - shown);
    ScriptedUi scripted;
    press(byteField(1), QStringLiteral("Return"));
    QCOMPARE(tuner->selectedIndex(), shown);
    QCOMPARE(scripted.beeps, 0);
}

// ---------------------------------------------------------------- what the pages show

void TestSetupRefresh::tenRefreshesLeaveFourRowsAndTwoModeButtons()
{
    // Fill 0x5A, setup version 6, firmware 0.2.0 (gFver {0, 2, 0, 0}). One refresh is snapshotted
    // and nine more follow, ten in all.
    window();
    setState(filled(0x5A), 6, 2, 0);
    window().UpdateSetupPanel();
    const Snapshot once = snapshot();
    for (int i = 0; i < 9; ++i)
        window().UpdateSetupPanel();
    // Counting QRadioButton descendants also finds any buttons a refresh left behind, not just
    // those the group reports. So rebuilding the mode buttons must not add to them, and the menu
    // must keep exactly four rows.
    QCOMPARE(on<QComboBox>("VirtualRespPopupMenu")->count(), 4);
    QCOMPARE(on<PanelRadioGroup>("BandSWRadioGroup")->findChildren<QRadioButton *>().size(), 2);
    QCOMPARE(changedKeys(once, snapshot()), QStringList());
}

// A B3 entry changes the controls of byte 2 and its field, nothing else.
void TestSetupRefresh::byteEntryRefreshesOnlyItsOwnControls()
{
    // Byte index 2 is field B3. Entering FF over 0x00 changes exactly nine keys: the field's text
    // and eight controls of that byte, with no Info key among them.
    load(radio(1, 26, {{2, 0x00}}));
    const Snapshot before = snapshot();
    ScriptedUi scripted;
    enter(byteField(3), QStringLiteral("FF"));
    QStringList changed = changedKeys(before, snapshot());
    changed.sort();
    QCOMPARE(changed, QStringList({"AuxInPadRadioGroup/shows", "BandSWRadioGroup/shows", "Byte3TextField/text",
                                   "FMRevCheckBox/checked", "LEDTypeRadioGroup/shows", "LOCCheckBox/checked",
                                   "LOLCheckBox/checked", "SensitivityRadioGroup/shows", "TubeEmulCheckBox/checked"}));
}

// The loads come from the working copy: a B8 entry shows on both pages,
// although the file still says otherwise.
void TestSetupRefresh::speakersFollowAByte8Entry()
{
    // Bytes 4 and 7 are set to 0xFF, so field B8 holds FF and the left front Info line reads "Open
    // Connection". Entering 0E in B8 changes both the Setup labels and the Info lines, while the
    // loaded file still holds FF.
    load(radio(1, 26, {{4, 0xFF}, {7, 0xFF}}));
    QCOMPARE(on<QLabel>("InfoLFText")->text(), QStringLiteral("Open Connection"));
    ScriptedUi scripted;
    enter(byteField(8), QStringLiteral("0E"));
    COMPARE_SHOWN((Snapshot{{"LeftFrontSpkrLabel/text", "Left Front: spkr load"},
                            {"RightFrontSpkrLabel/text", "Right Front: line load"},
                            {"RightRearSpkrLabel/text", "Right Rear: line load"},
                            {"Info/InfoLFText", "Bridged Speaker"},
                            {"Info/InfoRFText", "External Amplifier"},
                            {"Info/InfoRRText", "External Amplifier"}}));
}

void TestSetupRefresh::auxEntryShowsOnBothPages()
{
    // Byte 0 is field B1. With 0B only the aux tuner box is checked, and the Info line names that
    // one means. Entering 0E afterwards must leave the Info line empty rather than holding the
    // previous text.
    load(radio(1, 26, {{0, 0xFF}}));
    ScriptedUi scripted;
    enter(byteField(1), QStringLiteral("0B"));
    COMPARE_SHOWN((Snapshot{{"TunerTypeRadioGroup/shows", "LO Tuned"},
                            {"AuxPowerSelCheckBox/checked", "no"},
                            {"AuxTunerSelCheckBox/checked", "yes"},
                            {"AuxVoxSelCheckBox/checked", "no"},
                            {"Info/InfoAuxText", "Tune to low end"}}));
    // No means selected: no text, not the last one.
    enter(byteField(1), QStringLiteral("0E"));
    COMPARE_SHOWN((Snapshot{{"Info/InfoAuxText", ""}}));
}

void TestSetupRefresh::staleBandLinesAreEmptied()
{
    load(radio(1, 26, {{1, 0x0A}}));   // World band, 2 pos switch, DAB card
    COMPARE_SHOWN((Snapshot{{"Info/InfoBandText", "AM/FM Switch"},
                            {"Info/InfoBandText1", "DAB Power Cycle"},
                            {"Info/InfoDABLabel", "DAB:"},
                            {"Info/InfoDABText", "168-240MHz"},
                            {"Info/InfoDABText1", "Ensembles 5A-13F"}}));
    // After 0E in B2 only the first band line keeps a text. The other four must be cleared, not
    // left over from the earlier band.
    ScriptedUi scripted;
    enter(byteField(2), QStringLiteral("0E"));   // no band switch: power cycling
    COMPARE_SHOWN((Snapshot{{"Info/InfoBandText", "AM/FM Power Cycle"},
                            {"Info/InfoBandText1", ""},
                            {"Info/InfoDABLabel", ""},
                            {"Info/InfoDABText", ""},
                            {"Info/InfoDABText1", ""}}));
}

// The card is the radio's report: its region bit in the file decides,
// whatever region the working copy holds now.
void TestSetupRefresh::cardComesFromTheImageAfterARegionEdit()
{
    CfgFixture file = radio(1, 26, {{1, 0x03}});   // N.A. 1710 band, 3 pos switch
    file.statusFlags = 0x01;                          // a card fitted
    load(file);
    QCOMPARE(on<QLabel>("DigitalRadioLabel")->text(), QStringLiteral("ZPM detected"));
    // Pressing Down in the band menu moves to the next row and writes 0x02 over 0x03 in the
    // working copy. A Return in B8 then refreshes both pages: the region follows the working copy,
    // while the card label still reads "ZPM detected" from the file.
    auto *band = on<QComboBox>("BandPopupMenu");
    band->setFocus();
    press(band, QStringLiteral("Down"));   // "World band"
    QCOMPARE(app().gSetupLocal[1], 0x02);
    ScriptedUi scripted;
    press(byteField(8), QStringLiteral("Return"));
    COMPARE_SHOWN((Snapshot{{"DigitalRadioLabel/text", "ZPM detected"},
                            {"Info/InfoRegionText", "Worldwide"},
                            {"Info/InfoBandText", "AM/FM/LW Switch"},
                            {"Info/InfoDABLabel", "LW:"}}));
}

void TestSetupRefresh::enteredFrequencyShowsAsStored()
{
    // An entered 530 shows back as 529, the value stored. The same refresh rewrites the high field
    // from the block, replacing the uncommitted "12" with "0". The high field also commits on the
    // Enter key, and an empty entry shows 0.
    load(radio(1, 26, {}));
    ScriptedUi scripted;
    auto *low = on<QLineEdit>("LOLowFreqTextBox");
    auto *high = on<QLineEdit>("LOHighFreqTextBox");
    QVERIFY(low->isEnabled());
    high->setText(QStringLiteral("12"));   // typed, not entered
    enter(low, QStringLiteral("530"));
    QCOMPARE(low->text(), QStringLiteral("529"));
    QCOMPARE(high->text(), QStringLiteral("0"));
    enter(high, QStringLiteral("1000"), QStringLiteral("Enter"));
    QCOMPARE(high->text(), QStringLiteral("1000"));
    QCOMPARE(low->text(), QStringLiteral("529"));
    enter(low, QString());
    QCOMPARE(low->text(), QStringLiteral("0"));
}

// A handler writes its bits and its own controls; the Info page follows at
// the next refresh.
void TestSetupRefresh::handlerLeavesTheInfoPageToTheRefresh()
{
    // Byte 0 = 0x00 shows the balance control as physical. The click unchecks BalDetCheckBox and
    // disables the balance type group, but the Info line changes only when Return in B1 runs the
    // refresh.
    load(radio(1, 26, {{0, 0x00}}));
    QCOMPARE(on<QLabel>("InfoBalText")->text(), QStringLiteral("Physical Control"));
    click(on<QCheckBox>("BalDetCheckBox"));
    QVERIFY(!on<PanelRadioGroup>("BalTypeRadioGroup")->isEnabled());
    QCOMPARE(on<QLabel>("InfoBalText")->text(), QStringLiteral("Physical Control"));
    ScriptedUi scripted;
    press(byteField(1), QStringLiteral("Return"));
    QCOMPARE(on<QLabel>("InfoBalText")->text(), QStringLiteral("Virtual Control"));
}

QMX_TEST_MAIN(TestSetupRefresh)
#include "tst_setuprefresh.moc"
