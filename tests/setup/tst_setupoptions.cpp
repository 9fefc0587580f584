// The setup block's options both ways, the firmware gates and the texts
// that the option handlers share with the refresh.
#include "setup/FirmwareGates.h"
#include "setup/SetupLayout.h"
#include "setup/SetupTexts.h"

#include <QtTest>

using namespace setup;

namespace {

// Builds the four version bytes with patch first, then minor, then major, and a zero last, so
// firmware(0, 1, 26) gives {26, 1, 0, 0}.
VersionBytes firmware(int major, int minor, int patch)
{
    return {std::uint8_t(patch), std::uint8_t(minor), std::uint8_t(major), 0};
}

// What an encoder must give: the field's bits from `decoded`, every other
// bit from `old`.
std::uint8_t expectedByte(std::uint8_t decoded, std::uint8_t old, std::uint8_t mask)
{
    // For example, decoded 0xFF, old 0x5A and mask 0x0F give 0x50 | 0x0F = 0x5F.
    return (old & ~mask) | (decoded & mask);
}

QString hexPair(int a, int b)
{
    // Formats two values as two-digit lowercase hex joined by a slash, so 255 and 0x5A give
    // "ff/5a", which names the failing case in a message.
    return QStringLiteral("%1/%2").arg(a, 2, 16, QLatin1Char('0')).arg(b, 2, 16, QLatin1Char('0'));
}

// The bytes an encoder writes into are all clear, all set and a mix, so each bit outside a field's
// mask is checked both ways.
constexpr std::uint8_t kOldBytes[] = {0x00, 0xFF, 0x5A};

} // namespace

// Each slot that has a matching _data slot runs once for every row that slot adds.
class TestSetupOptions : public QObject {
    Q_OBJECT
private slots:
    void everyBitHasOneOwner();
    void decodeThenEncodeGivesBackTheBits();
    void bitOptionWorkedValues_data();
    void bitOptionWorkedValues();
    void fieldWorkedValues_data();
    void fieldWorkedValues();
    void faderKind_data();
    void faderKind();
    void responsivenessByVersion();
    void gates_data();
    void gates();
    void bandSWModeTexts_data();
    void bandSWModeTexts();
    void centerPercentText_data();
    void centerPercentText();
    void centerPercentTextMatchesRounding();
    void speakerCases_data();
    void speakerCases();
};

// Bytes 0..3 and the grounding nibble of byte 4 belong to exactly one
// control each; the rest of byte 4 and byte 7 are the radio's.
void TestSetupOptions::everyBitHasOneOwner()
{
    // Holds one mask per byte, 0 to 4. own() fails when a field's bits overlap bits already
    // claimed, then claims them, so every field passed here must lie in a byte below 5.
    std::array<int, 5> owned{};
    auto own = [&owned](Field f, const char *who) {
        QVERIFY2((owned[f.byte] & f.mask) == 0, who);
        owned[f.byte] |= f.mask;
    };
    // Takes each bit option, named by its control so a failure message shows which one.
    for (const BitOption &o : bitOptions())
        own(o.field, o.control);
    own(BandRegionBits, "BandPopupMenu");
    own(BandSWBits, "BandSWPopupMenu");
    own(VirtualRespBits, "VirtualRespPopupMenu");
    // Both fader bits count for one radio group, although the fader test shows they lie in bytes 0
    // and 3.
    own(FadTypePotBit, "FadTypeRadioGroup");
    own(FadTypeWiperBit, "FadTypeRadioGroup");
    // Bytes 0 to 3 must be fully claimed and byte 4 only by the grounding field, so an option put
    // on a taken bit, or a bit left unowned, fails here.
    QCOMPARE(owned, (std::array<int, 5>{0xFF, 0xFF, 0xFF, 0xFF, SpkrGroundedBits.mask}));
    // Fixes the table at 28 entries, so adding or removing an option needs this number changed
    // too.
    QCOMPARE(int(bitOptions().size()), 28);
}

// Decoding a byte and encoding that state into any other byte writes back
// exactly the decoded bits; BandSWBits 01 alone is written back as 11.
void TestSetupOptions::decodeThenEncodeGivesBackTheBits()
{
    // Exhaustive: all 256 bytes against the three old bytes, through every bit option and each
    // multi-bit field.
    for (int b = 0; b < 256; ++b) {
        const auto byte = std::uint8_t(b);
        for (std::uint8_t old : kOldBytes) {
            for (const BitOption &o : bitOptions()) {
                // Decoding and then encoding into old must keep old's bits outside the mask and
                // copy the decoded byte's bits inside it.
                QVERIFY2(encode(o, decode(o, byte), old) == expectedByte(byte, old, o.field.mask),
                         qPrintable(QStringLiteral("%1 %2").arg(o.control, hexPair(b, old))));
            }
            QCOMPARE(encodeBandRegion(decodeBandRegion(byte), old),
                     expectedByte(byte, old, BandRegionBits.mask));
            // The band-switch field read as 0x04 has no row of its own and is expected back with
            // 0x08 added, so it is written as if 0x0C had been read, which is row 0 in the worked
            // rows.
            const std::uint8_t bandSW = (byte & BandSWBits.mask) == 0x04 ? byte | 0x08 : byte;
            QCOMPARE(encodeBandSW(decodeBandSW(byte), old), expectedByte(bandSW, old, BandSWBits.mask));
            // Both versions are checked because version 6 reads the same bits as different rows
            // from version 5.
            for (int version : {5, 6}) {
                QVERIFY2(encodeVirtualResp(decodeVirtualResp(byte, version), old, version)
                             == expectedByte(byte, old, VirtualRespBits.mask),
                         qPrintable(QStringLiteral("version %1 %2").arg(version).arg(hexPair(b, old))));
            }
        }
    }
}

// Each row gives a control, the state handed to encode (with -1 for nothing selected), the byte
// before and the byte expected after.
void TestSetupOptions::bitOptionWorkedValues_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    const auto row = [](const char *name, const char *control, int state, int before, int after) {
        QTest::newRow(name) << QString::fromLatin1(control) << state << before << after;
    };
    // Byte 0.
    row("Pot Tuned", "TunerTypeRadioGroup", 1, 0xFF, 0xFE);
    // The tuner bit is inverted: state 1 clears bit 0 and state 0 sets it.
    row("LO Tuned", "TunerTypeRadioGroup", 0, 0xFE, 0xFF);
    // With nothing selected, the tuner, balance, tone, band switch and lamp groups write what
    // state 1 writes, while LED and power write state 0's value.
    row("tuner none selected", "TunerTypeRadioGroup", -1, 0xFF, 0xFE);
    // These three rows chain, each before being the previous after, so unchecking all three sets
    // 0x02, 0x04 and 0x08 in turn.
    row("Aux Power Sel unchecked", "AuxPowerSelCheckBox", 0, 0x00, 0x02);
    row("Aux Tuner Sel unchecked", "AuxTunerSelCheckBox", 0, 0x02, 0x06);
    row("Aux Vox Sel unchecked", "AuxVoxSelCheckBox", 0, 0x06, 0x0E);
    row("Bal detected checked", "BalDetCheckBox", 1, 0xFF, 0xEF);
    row("Bal detected unchecked", "BalDetCheckBox", 0, 0xEF, 0xFF);
    row("Bal Rheostat", "BalTypeRadioGroup", 1, 0xFF, 0xDF);
    row("balance none selected", "BalTypeRadioGroup", -1, 0xFF, 0xDF);
    row("Fader detected checked", "FadDetCheckBox", 1, 0xFF, 0xBF);
    // Byte 1.
    row("Tab SW detected unchecked", "TabSWDetCheckBox", 0, 0x00, 0x10);
    // Tab SW detection is inverted, while tone detection at 0x40 sets its bit when checked.
    row("Tab SW detected checked", "TabSWDetCheckBox", 1, 0x10, 0x00);
    row("E/F-Series", "MotorizedTypeRadioGroup", 0, 0x00, 0x20);
    row("Electro-Touch", "MotorizedTypeRadioGroup", 1, 0xFF, 0xDF);
    row("Tone detected checked", "ToneDetCheckBox", 1, 0x00, 0x40);
    row("Tone detected unchecked", "ToneDetCheckBox", 0, 0x40, 0x00);
    row("Tone Rheostat", "ToneTypeRadioGroup", 1, 0xFF, 0x7F);
    row("tone kind none selected", "ToneTypeRadioGroup", -1, 0xFF, 0x7F);
    // Byte 2.
    row("Max Sen in lvl Lo", "SensitivityRadioGroup", 1, 0xFF, 0xFE);
    // Only bit 0 changes: 0x5A becomes 0x5B and the other seven bits stay.
    row("Max Sen in lvl Hi", "SensitivityRadioGroup", 0, 0x5A, 0x5B);
    row("Band SW AM Gnd", "BandSWRadioGroup", 1, 0xFF, 0xFD);
    row("Band SW FM Gnd", "BandSWRadioGroup", 0, 0x00, 0x02);
    row("mode none selected", "BandSWRadioGroup", -1, 0xFF, 0xFD);
    row("AUX-Enable Hi", "AuxInPadRadioGroup", 0, 0xFF, 0xFB);
    // Bit 2 is already clear in 0x5A, so writing Hi leaves the byte as it was.
    row("AUX-Enable Hi on 5A", "AuxInPadRadioGroup", 0, 0x5A, 0x5A);
    row("AUX-Enable Lo", "AuxInPadRadioGroup", 1, 0x00, 0x04);
    row("FM Reverse checked", "FMRevCheckBox", 1, 0xFF, 0xF7);
    row("FM Reverse unchecked", "FMRevCheckBox", 0, 0x67, 0x6F);
    row("LED RGB", "LEDTypeRadioGroup", 0, 0xFF, 0xEF);
    row("LED none selected", "LEDTypeRadioGroup", -1, 0xFF, 0xEF);
    row("Tube Emulation checked", "TubeEmulCheckBox", 1, 0xFF, 0xDF);
    row("Tuner LO C unchecked", "LOCCheckBox", 0, 0xFF, 0xBF);
    // LO C sets 0x40 when checked and keeps the bit 0 of 0x01.
    row("Tuner LO C checked", "LOCCheckBox", 1, 0x01, 0x41);
    row("Tuner LO L unchecked", "LOLCheckBox", 0, 0xFF, 0x7F);
    // Byte 3.
    row("Hi power SW", "PowerSWRadioGroup", 1, 0x00, 0x01);
    // Hi sets bit 0 and Lo clears it.
    row("Lo power SW", "PowerSWRadioGroup", 0, 0x01, 0x00);
    row("power none selected", "PowerSWRadioGroup", -1, 0xFF, 0xFE);
    row("Motorized Tuner checked", "MotorizedTunerCheckBox", 1, 0xFF, 0xEF);
    row("Motorized Tuner unchecked", "MotorizedTunerCheckBox", 0, 0x00, 0x10);
    row("Enhanced Seek checked", "EnhancedSeekCheckBox", 1, 0xEF, 0xE7);
    row("Stereo FM Seek checked", "StereoFMSeekCheckBox", 1, 0xE7, 0xC7);
    row("LMP-Amp Trigger", "LampOutTypeRadioGroup", 1, 0xFF, 0x7F);
    row("LMP-Stereo Lamp", "LampOutTypeRadioGroup", 0, 0x7F, 0xFF);
    row("lamp none selected", "LampOutTypeRadioGroup", -1, 0xFF, 0x7F);
    // Byte 4: the upper nibble is never touched.
    row("Left F Gnd'd checked", "LeftFrontSpkrGndCheckBox", 1, 0xFF, 0xFE);
    row("Left F Gnd'd unchecked", "LeftFrontSpkrGndCheckBox", 0, 0xFE, 0xFF);
    // Right front grounding clears 0x02, so 0x5A becomes 0x58 with the upper nibble 5 untouched.
    row("Right F Gnd'd checked", "RightFrontSpkrGndCheckBox", 1, 0x5A, 0x58);
    row("Left R Gnd'd unchecked", "LeftRearSpkrGndCheckBox", 0, 0x58, 0x5C);
    row("Right R Gnd'd checked", "RightRearSpkrGndCheckBox", 1, 0xFF, 0xF7);
}

// Looks the option up by control name; an unknown name fails QVERIFY before encode is reached.
void TestSetupOptions::bitOptionWorkedValues()
{
    QFETCH(QString, control);
    QFETCH(int, state);
    QFETCH(int, before);
    QFETCH(int, after);
    const BitOption *option = bitOption(control.toStdString());
    QVERIFY(option);
    QCOMPARE(int(encode(*option, state, std::uint8_t(before))), after);
}

void TestSetupOptions::fieldWorkedValues_data()
{
    QTest::addColumn<QString>("menu");
    // Only the responsiveness menu reads setupVersion; the band menus pass 0.
    QTest::addColumn<int>("setupVersion");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    const auto band = [](const char *name, int row, int before, int after) {
        QTest::newRow(name) << "BandPopupMenu" << 0 << row << before << after;
    };
    // Band region lives in bits 0 and 1 and stores 3 minus the row: row 1 on 0xFF leaves binary
    // 10, giving 0xFE, and row 3 leaves 00.
    band("World band", 1, 0xFF, 0xFE);
    band("N.A. 1610 band", 2, 0xFF, 0xFD);
    band("Japan band", 3, 0xFF, 0xFC);
    band("N.A. 1710 band", 0, 0xFC, 0xFF);
    band("N.A. 1710 band on 00", 0, 0x00, 0x03);
    // 0x5C has 00 in bits 0 and 1, and row 1 writes 10 there, giving 0x5E.
    band("World band keeps bits 2-7", 1, 0x5C, 0x5E);
    // With nothing selected it writes 00, like the Japan row.
    band("band none selected", -1, 0xFF, 0xFC);

    const auto bandSW = [](const char *name, int row, int before, int after) {
        QTest::newRow(name) << "BandSWPopupMenu" << 0 << row << before << after;
    };
    // Row 0 sets both 0x08 and 0x04, row 1 only 0x08 and row 2 neither. On 0xF7, row 0 restores
    // 0x08 to give 0xFF.
    bandSW("No Band SW on 01", 0, 0xF7, 0xFF);
    bandSW("2 pos Band SW", 1, 0xFF, 0xFB);
    bandSW("3 pos Band SW", 2, 0xFF, 0xF3);
    bandSW("2 pos Band SW on 00", 1, 0x00, 0x08);
    // With nothing selected it writes 0x0C, the same as row 0.
    bandSW("band switch none selected", -1, 0x00, 0x0C);

    const auto resp = [](const char *name, int version, int row, int before, int after) {
        QTest::newRow(name) << "VirtualRespPopupMenu" << version << row << before << after;
    };
    // Version 6 maps rows 0 to 3 to 0x02, 0x00, 0x06 and 0x04 in bits 1 and 2. With nothing
    // selected it writes 0x04, like row 3.
    resp("v6 Virtual Disabled", 6, 0, 0x00, 0x02);
    resp("v6 Response low", 6, 1, 0x00, 0x00);
    resp("v6 Response mid", 6, 2, 0x00, 0x06);
    resp("v6 Response high", 6, 3, 0x00, 0x04);
    resp("v6 none selected", 6, -1, 0x00, 0x04);
    // Version 5 maps rows 0 to 3 to 0x04, 0x06, 0x00 and 0x02, so row 0 on 0xFF clears 0x02 to
    // give 0xFD. With nothing selected it writes 0x02, like row 3.
    resp("v5 Response low", 5, 0, 0xFF, 0xFD);
    resp("v5 Response mid1", 5, 1, 0xFF, 0xFF);
    resp("v5 Response mid2", 5, 2, 0xFF, 0xF9);
    resp("v5 Response high", 5, 3, 0xFF, 0xFB);
    resp("v5 none selected", 5, -1, 0xFF, 0xFB);
}

void TestSetupOptions::fieldWorkedValues()
{
    QFETCH(QString, menu);
    QFETCH(int, setupVersion);
    QFETCH(int, row);
    QFETCH(int, before);
    QFETCH(int, after);
    const auto b = std::uint8_t(before);
    int written = -1;
    // Picks the encoder by menu name; any name other than the two band menus goes to the
    // responsiveness encoder with the row's version.
    if (menu == u"BandPopupMenu")
        written = encodeBandRegion(row, b);
    else if (menu == u"BandSWPopupMenu")
        written = encodeBandSW(row, b);
    else
        written = encodeVirtualResp(row, b, setupVersion);
    QCOMPARE(written, after);
}

void TestSetupOptions::faderKind_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("byte0");
    QTest::addColumn<int>("byte3");
    QTest::addColumn<int>("after0");
    QTest::addColumn<int>("after3");

    // Row 0 sets the pot bit 0x80 in byte 0 and keeps byte 3. Row 1 clears the pot bit and sets
    // 0x40 in byte 3. Row 2 clears both, and nothing selected writes like row 2.
    QTest::newRow("Hi Imp Pot keeps the wiper bit") << 0 << 0x7F << 0x00 << 0xFF << 0x00;
    QTest::newRow("Gnd'd Wiper") << 1 << 0xFF << 0x00 << 0x7F << 0x40;
    QTest::newRow("Gnd'd Lug") << 2 << 0x7F << 0x40 << 0x7F << 0x00;
    QTest::newRow("none selected writes Gnd'd Lug") << -1 << 0xFF << 0xFF << 0x7F << 0xBF;
}

// Encoding, and decoding over both bytes: the pot bit decides before the
// wiper bit, which row 0 leaves as it was.
void TestSetupOptions::faderKind()
{
    QFETCH(int, row);
    QFETCH(int, byte0);
    QFETCH(int, byte3);
    QFETCH(int, after0);
    QFETCH(int, after3);
    QCOMPARE(encodeFadType(row, byte0, byte3), (FaderBytes{std::uint8_t(after0), std::uint8_t(after3)}));

    // All 65536 pairs of byte 0 and byte 3.
    for (int b0 = 0; b0 < 256; ++b0) {
        for (int b3 = 0; b3 < 256; ++b3) {
            const int decoded = decodeFadType(b0, b3);
            // A set pot bit 0x80 in byte 0 reads as row 0 whatever byte 3 holds; otherwise the
            // wiper bit 0x40 in byte 3 chooses row 1 over row 2.
            QCOMPARE(decoded, (b0 & 0x80) ? 0 : (b3 & 0x40) ? 1 : 2);
            // Encoding into the complements makes every written bit differ from the old one, so a
            // bit that is not written back would show.
            const FaderBytes back = encodeFadType(decoded, std::uint8_t(~b0), std::uint8_t(~b3));
            QCOMPARE(back.byte0, expectedByte(b0, ~b0, FadTypePotBit.mask));
            // Row 0 leaves byte 3 exactly as given, so only rows 1 and 2 must copy the wiper bit
            // back.
            QCOMPARE(back.byte3, decoded == 0 ? std::uint8_t(~b3)
                                               : expectedByte(b3, ~b3, FadTypeWiperBit.mask));
        }
    }
}

void TestSetupOptions::responsivenessByVersion()
{
    // Value 1 is "Virtual Disabled" for version 6 and "Response high" below.
    QCOMPARE(decodeVirtualResp(0x02, 6), 0);
    // Clear bits read as row 1, "Response low", at version 6, but as row 2, "Response mid2", at
    // versions 0 to 5.
    QCOMPARE(decodeVirtualResp(0x00, 6), 1);
    for (int version = 0; version <= 5; ++version) {
        QCOMPARE(decodeVirtualResp(0x02, version), 3);
        QCOMPARE(decodeVirtualResp(0x00, version), 2);
    }
    QCOMPARE(virtualRespRows(6),
             QStringList({"Virtual Disabled", "Response low", "Response mid", "Response high"}));
    // Versions 0 and 5 both get the same four rows; only version 6 starts with "Virtual Disabled".
    for (int version : {0, 5})
        QCOMPARE(virtualRespRows(version),
                 QStringList({"Response low", "Response mid1", "Response mid2", "Response high"}));
}

void TestSetupOptions::gates_data()
{
    QTest::addColumn<VersionBytes>("fver");
    QTest::addColumn<QString>("holding");   // M motorized, C calibration, F fader lug, L lamp

    // At minor 0, patch alone opens the gates: 14 adds M, 15 adds C and 18 adds F and L.
    QTest::newRow("0.0.0") << firmware(0, 0, 0) << "";
    QTest::newRow("0.0.13") << firmware(0, 0, 13) << "";
    QTest::newRow("0.0.14") << firmware(0, 0, 14) << "M";
    QTest::newRow("0.0.15") << firmware(0, 0, 15) << "MC";
    QTest::newRow("0.0.17") << firmware(0, 0, 17) << "MC";
    QTest::newRow("0.0.18") << firmware(0, 0, 18) << "MCFL";
    QTest::newRow("0.0.255") << firmware(0, 0, 255) << "MCFL";
    // The minor 1 and 2 rows hold M, C and F even at patch 0, but not L.
    QTest::newRow("0.1.0") << firmware(0, 1, 0) << "MCF";
    QTest::newRow("0.1.26") << firmware(0, 1, 26) << "MCF";
    QTest::newRow("0.2.0") << firmware(0, 2, 0) << "MCF";
    // Major 2 gives the same results as major 0, so only the minor and patch bytes count in these
    // rows.
    QTest::newRow("2.0.0 major ignored") << firmware(2, 0, 0) << "";
    QTest::newRow("2.0.14 major ignored") << firmware(2, 0, 14) << "M";
}

void TestSetupOptions::gates()
{
    QFETCH(VersionBytes, fver);
    QFETCH(QString, holding);
    QString held;
    // Letters are appended in a fixed order, so the expected strings must list the held gates as
    // M, C, F, L.
    if (MotorizedTunerGate(fver))
        held += u'M';
    if (LOCalibrationGate(fver))
        held += u'C';
    if (FaderLugGate(fver))
        held += u'F';
    if (LampOutGate(fver))
        held += u'L';
    QCOMPARE(held, holding);
}

void TestSetupOptions::bandSWModeTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<VersionBytes>("fver");
    QTest::addColumn<bool>("powerCycle");
    QTest::addColumn<bool>("enabled");

    // Here the power-cycle gate holds only for row 0, from patch 26 at minor 0 or 1 and at 0.2.0;
    // 2.0.0 reads like 0.0.0. Rows 1 and 2 stay enabled with the grounding texts.
    QTest::newRow("row 0, 0.2.0") << 0 << firmware(0, 2, 0) << true << true;
    QTest::newRow("row 0, 0.1.25") << 0 << firmware(0, 1, 25) << false << false;
    QTest::newRow("row 0, 0.1.26") << 0 << firmware(0, 1, 26) << true << true;
    QTest::newRow("row 0, 0.0.25") << 0 << firmware(0, 0, 25) << false << false;
    QTest::newRow("row 0, 0.0.26") << 0 << firmware(0, 0, 26) << true << true;
    QTest::newRow("row 0, 2.0.0") << 0 << firmware(2, 0, 0) << false << false;
    QTest::newRow("row 1, 0.2.0") << 1 << firmware(0, 2, 0) << false << true;
    QTest::newRow("row 2, 0.0.26") << 2 << firmware(0, 0, 26) << false << true;
    QTest::newRow("row 2, 0.0.0") << 2 << firmware(0, 0, 0) << false << true;
}

void TestSetupOptions::bandSWModeTexts()
{
    QFETCH(int, row);
    QFETCH(VersionBytes, fver);
    QFETCH(bool, powerCycle);
    QFETCH(bool, enabled);
    QCOMPARE(PowerCycleModeGate(fver, row), powerCycle);
    const BandSWGroup group = BandSWModeTexts(row, fver);
    // When the gate holds, the group shows the power-cycle texts; otherwise it shows the grounding
    // texts, enabled as the row's column says.
    const BandSWGroup expected =
        powerCycle ? BandSWGroup{{"Power Cycle Mode", "PB Cycle Mode"},
                                 "Mode select via Power cycle or Pushbutton connected to BND pad", true}
                   : BandSWGroup{{"Band SW FM Gnd", "Band SW AM Gnd"}, "Bandswitch grounding mode", enabled};
    QCOMPARE(group.captions, expected.captions);
    QCOMPARE(group.tooltip, expected.tooltip);
    QCOMPARE(group.enabled, enabled);
}

void TestSetupOptions::centerPercentText_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // Position p shows p × 100 / 256 to one decimal. 1 gives 0.390625, shown as 0.4%, and 16 gives
    // exactly 6.25, shown as 6.3% because halves go up.
    const std::pair<int, const char *> rows[] = {
        {0, "0.0%"},   {1, "0.4%"},    {2, "0.8%"},    {16, "6.3%"},   {64, "25.0%"},
        {100, "39.1%"}, {127, "49.6%"}, {128, "50.0%"}, {129, "50.4%"}, {200, "78.1%"},
        {240, "93.8%"}, {255, "99.6%"},
    };
    for (const auto &[position, text] : rows)
        QTest::addRow("%d", position) << position << QString::fromLatin1(text);
}

void TestSetupOptions::centerPercentText()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(CenterPercentText(std::uint8_t(position)), text);
    // A point whatever the user's locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString underComma = CenterPercentText(std::uint8_t(position));
    QLocale::setDefault(before);
    QCOMPARE(underComma, text);
}

// Against a formatter: every position but the eight exact halves, which go up.
void TestSetupOptions::centerPercentTextMatchesRounding()
{
    for (int p = 0; p < 256; ++p) {
        // The integer product comes first, then division by 256.0, so the quotient is exact in a
        // double: p = 16 gives 6.25.
        const double percent = p * 100 / 256.0;
        // The ties are p = 16, 48, up to 240, where the second decimal is exactly 5. Adding 0.01
        // moves them off the tie, so the expected text rounds up whatever the formatter's tie
        // rule.
        const bool half = p % 32 == 16;
        const QString expected =
            QString::number(half ? percent + 0.01 : percent, 'f', 1) + QLatin1Char('%');
        QCOMPARE(CenterPercentText(std::uint8_t(p)), expected);
    }
}

void TestSetupOptions::speakerCases_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("byte4");
    QTest::addColumn<int>("byte7");
    QTest::addColumn<QString>("label");

    // A clear grounding bit in byte 4 at the channel's bit wins over any byte 7; 0xFE grounds
    // channel 0.
    QTest::newRow("grounded, any load") << 0 << 0xFE << 0xFF << "Left Front: gnd'd load";
    // Otherwise byte 7's bit at the channel decides first. Clear gives spkr; set gives line, or
    // open when the bit four places up is also set.
    QTest::newRow("LF 00") << 0 << 0xFF << 0x00 << "Left Front: spkr load";
    QTest::newRow("LF 01") << 0 << 0xFF << 0x01 << "Left Front: line load";
    QTest::newRow("LF 11") << 0 << 0xFF << 0x11 << "Left Front: open load";
    QTest::newRow("LF 10: bit c decides first") << 0 << 0xFF << 0x10 << "Left Front: spkr load";
    QTest::newRow("RR 08") << 3 << 0xFF << 0x08 << "Right Rear: line load";
    QTest::newRow("RR 88") << 3 << 0xFF << 0x88 << "Right Rear: open load";
    QTest::newRow("RR 80") << 3 << 0xFF << 0x80 << "Right Rear: spkr load";
    QTest::newRow("RF grounded, other bits set") << 1 << 0xFD << 0x00 << "Right Front: gnd'd load";
    // Byte 4 value 0x04 keeps only channel 2 ungrounded, so left rear reads byte 7 value 0x44 as
    // open.
    QTest::newRow("LR open, others grounded") << 2 << 0x04 << 0x44 << "Left Rear: open load";
    QTest::newRow("RF 00") << 1 << 0xFF << 0x00 << "Right Front: spkr load";
    QTest::newRow("LR 00") << 2 << 0xFF << 0x00 << "Left Rear: spkr load";
    QTest::newRow("LR 04") << 2 << 0xFF << 0x04 << "Left Rear: line load";
}

void TestSetupOptions::speakerCases()
{
    QFETCH(int, channel);
    QFETCH(int, byte4);
    QFETCH(int, byte7);
    QFETCH(QString, label);
    const SpeakerCase shown = speakerCase(channel, std::uint8_t(byte4), std::uint8_t(byte7));
    // The returned case is used directly as the column index into the channel's row of
    // SpeakerLoadTexts.
    QCOMPARE(QString::fromLatin1(SpeakerLoadTexts[channel][shown]), label);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, and the moc include supplies
// the Q_OBJECT code for a class declared in this .cpp.
QTEST_APPLESS_MAIN(TestSetupOptions)
#include "tst_setupoptions.moc"
