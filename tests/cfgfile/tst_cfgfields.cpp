// Decoding of the basic block, the reset requests and device name, the DAB
// page gate, the folder and the USB playback mode file.
#include "CfgFixture.h"
#include "TestMain.h"

#include "cfgfile/CfgDecode.h"
#include "cfgfile/UsbModeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace cfg;

namespace {

// Holds the bytes that decodeBasic reads. imageOf places status at offset 7, setup at 8..11 and
// the ten basic bytes at 20..29. The defaults leave every group usable.
struct Fields {
    std::uint8_t status = 0x0D;  // DAB card, balance and fader usable
    // Setup bytes 0..3 with every Basic group usable: no physical balance
    // or fader (0x50), N.A. band without tone control (0x01), single-colour
    // LED with tube emulation (0x00), virtual responsiveness 00.
    std::array<std::uint8_t, 4> setup{0x50, 0x01, 0x00, 0x00};
    // All 0xFF is the baseline that allBasicBytesFF checks; each basic_data row changes one or two
    // bytes from it.
    std::array<std::uint8_t, 10> basic{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

RawImage imageOf(const Fields &fields)
{
    // Zero-initialised, so the placed fields are the only differences between rows.
    RawImage image{};
    image[7] = fields.status;
    std::copy(fields.setup.begin(), fields.setup.end(), image.begin() + 8);
    std::copy(fields.basic.begin(), fields.basic.end(), image.begin() + 20);
    return image;
}

// Maps a row's field name to a BasicFill member, so a row lists only the fields it cares about and
// availability flags compare as ints.
int field(const BasicFill &fill, const QString &name)
{
    const QHash<QString, int> values{
        {"loudnessRow", fill.settings.loudnessRow}, {"treble", fill.settings.treble},
        {"mid", fill.settings.mid}, {"bass", fill.settings.bass}, {"loudness", fill.settings.loudness},
        {"subwoofer", fill.settings.subwoofer}, {"xoverRow", fill.settings.xoverRow},
        {"balance", fill.settings.balance}, {"balanceEnabled", fill.availability.balance},
        {"fader", fill.settings.fader}, {"faderEnabled", fill.availability.fader},
        {"tone", fill.settings.tone}, {"toneEnabled", fill.availability.tone},
        {"autoVol", fill.settings.autoVol}, {"autoVolChecked", fill.settings.autoVolOn},
        {"tubeUsable", fill.availability.tube}, {"tubeEnable", fill.settings.tubeEnable},
        {"tubeSound", fill.settings.tubeSound}, {"hdUsable", fill.availability.hd},
        {"hdFM", fill.settings.hdFm}, {"hdAM", fill.settings.hdAm},
        {"limitUsable", fill.availability.limit}, {"limitRow", fill.settings.limitRow},
        {"ledUsable", fill.availability.led}, {"ledRow", fill.settings.ledRow}};
    // Catches a misspelt name in the rows; QHash::value returns 0 for a missing key.
    Q_ASSERT(values.contains(name));
    return values.value(name);
}

using Expected = QList<QPair<QString, int>>;

} // namespace

Q_DECLARE_METATYPE(Fields)

class TestCfgFields : public QObject {
    Q_OBJECT
private slots:
    void allBasicBytesFF();
    void basic_data();
    void basic();
    void resetAndName_data();
    void resetAndName();
    void defaultDeviceLine();
    void dabPageGate_data();
    void dabPageGate();
    void folder();
    void usbMode_data();
    void usbMode();
    void usbModeFileRead();
};

void TestCfgFields::allBasicBytesFF()
{
    // Version 7 with all basic bytes at 0xFF. The expected values are the transforms applied to
    // all-ones input: loudness 0xF XOR 3 = 12, balance 0xFF XOR 0x7F = 128, and auto volume (0xFF
    // XOR 0xE5) & 0x7F = 26.
    const BasicFill fill = decodeBasic(imageOf(Fields{}), 7);
    const Expected expected{
        {"loudnessRow", 1}, {"treble", 0}, {"mid", 0}, {"bass", 0}, {"loudness", 12},
        {"subwoofer", 0}, {"xoverRow", 2}, {"balance", 128}, {"balanceEnabled", 1},
        {"fader", 128}, {"faderEnabled", 1}, {"tone", 128}, {"toneEnabled", 1}, {"autoVol", 26},
        {"autoVolChecked", 1}, {"tubeUsable", 1}, {"tubeEnable", 1}, {"tubeSound", 1},
        {"hdUsable", 1}, {"hdFM", 1}, {"hdAM", 1}, {"limitUsable", 1}, {"limitRow", 0},
        {"ledUsable", 1}, {"ledRow", 0}};
    for (const auto &[name, value] : expected)
        QVERIFY2(field(fill, name) == value, qPrintable(name));
}

void TestCfgFields::basic_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("cfgVersion");
    QTest::addColumn<Expected>("expected");

    const auto with = [](auto change) {
        Fields f;
        change(f);
        return f;
    };
    // Takes the absolute image offset, 20..29, and writes the matching index into basic.
    const auto basicByte = [&with](int offset, std::uint8_t value) {
        return with([=](Fields &f) { f.basic[offset - 20] = value; });
    };

    // Loudness/EQ mode, UserFlags bits 1-0.
    QTest::newRow("flags ..11") << basicByte(20, 0x03) << 7 << Expected{{"loudnessRow", 1}};
    QTest::newRow("flags ..10") << basicByte(20, 0x02) << 7 << Expected{{"loudnessRow", 0}};
    QTest::newRow("flags ..01") << basicByte(20, 0x01) << 7 << Expected{{"loudnessRow", 2}};
    QTest::newRow("flags ..00") << basicByte(20, 0x00) << 7 << Expected{{"loudnessRow", 2}};

    // Treble, mid and bass: complement of a signed byte.
    QTest::newRow("treble F5") << basicByte(25, 0xF5) << 7 << Expected{{"treble", 10}};
    QTest::newRow("treble 09") << basicByte(25, 0x09) << 7 << Expected{{"treble", -10}};
    QTest::newRow("treble 00") << basicByte(25, 0x00) << 7 << Expected{{"treble", -1}};
    QTest::newRow("treble 80") << basicByte(25, 0x80) << 7 << Expected{{"treble", 127}};
    QTest::newRow("treble 7F") << basicByte(25, 0x7F) << 7 << Expected{{"treble", -128}};
    // The mid and bass rows also check that a neighbouring field keeps its 0xFF value of 0, so
    // each byte feeds only its own field.
    QTest::newRow("mid F5") << basicByte(26, 0xF5) << 7 << Expected{{"mid", 10}, {"treble", 0}};
    QTest::newRow("bass 09") << basicByte(27, 0x09) << 7 << Expected{{"bass", -10}, {"mid", 0}};

    // Loudness: low nibble XOR 3.
    QTest::newRow("loudness F3") << basicByte(28, 0xF3) << 7 << Expected{{"loudness", 0}};
    QTest::newRow("loudness FC") << basicByte(28, 0xFC) << 7 << Expected{{"loudness", 15}};
    QTest::newRow("loudness 0F") << basicByte(28, 0x0F) << 7 << Expected{{"loudness", 12}};

    // Subwoofer (6-bit complement) and crossover (bits 7-6 XOR 1).
    QTest::newRow("sub/xover 75") << basicByte(29, 0x75) << 7
                                  << Expected{{"subwoofer", 10}, {"xoverRow", 0}};
    QTest::newRow("sub/xover 00") << basicByte(29, 0x00) << 7
                                  << Expected{{"subwoofer", -1}, {"xoverRow", 1}};
    QTest::newRow("sub/xover A0") << basicByte(29, 0xA0) << 7
                                  << Expected{{"subwoofer", 31}, {"xoverRow", 3}};
    QTest::newRow("sub/xover DF") << basicByte(29, 0xDF) << 7
                                  << Expected{{"subwoofer", -32}, {"xoverRow", 2}};

    // Balance and fader: value XOR 0x7F when usable, else 128 disabled.
    QTest::newRow("balance 7F") << basicByte(21, 0x7F) << 7
                                << Expected{{"balance", 0}, {"balanceEnabled", 1}};
    QTest::newRow("balance 80") << basicByte(21, 0x80) << 7
                                << Expected{{"balance", 255}, {"balanceEnabled", 1}};
    // Setup byte 0 at 0x40 instead of 0x50 disables balance alone while the fader stays enabled;
    // 0x10 in the fader row does the reverse.
    QTest::newRow("balance, physical control")
        << with([](Fields &f) { f.basic[1] = 0x7F; f.setup[0] = 0x40; }) << 7
        << Expected{{"balance", 128}, {"balanceEnabled", 0}, {"faderEnabled", 1}};
    // Status 0x09 clears bit 2 of the default 0x0D and disables balance; the fader depends on bit
    // 3 in the same way.
    QTest::newRow("balance, status bit 2 clear")
        << with([](Fields &f) { f.basic[1] = 0x7F; f.status = 0x09; }) << 7
        << Expected{{"balance", 128}, {"balanceEnabled", 0}};
    QTest::newRow("fader 00") << basicByte(22, 0x00) << 7
                              << Expected{{"fader", 127}, {"faderEnabled", 1}};
    QTest::newRow("fader, physical control")
        << with([](Fields &f) { f.basic[2] = 0x00; f.setup[0] = 0x10; }) << 7
        << Expected{{"fader", 128}, {"faderEnabled", 0}, {"balanceEnabled", 1}};
    QTest::newRow("fader, status bit 3 clear")
        << with([](Fields &f) { f.basic[2] = 0x00; f.status = 0x05; }) << 7
        << Expected{{"fader", 128}, {"faderEnabled", 0}};

    // Tone: only the tone detection bit decides.
    QTest::newRow("tone 7F") << basicByte(23, 0x7F) << 7 << Expected{{"tone", 0}, {"toneEnabled", 1}};
    // Tone stays enabled even with status 0, so no status bit gates it; setup byte 1 at 0x41 does.
    QTest::newRow("tone, status 0")
        << with([](Fields &f) { f.basic[3] = 0x7F; f.status = 0x00; }) << 7
        << Expected{{"tone", 0}, {"toneEnabled", 1}};
    QTest::newRow("tone, physical control")
        << with([](Fields &f) { f.basic[3] = 0x7F; f.setup[1] = 0x41; }) << 7
        << Expected{{"tone", 128}, {"toneEnabled", 0}};

    // Auto volume: gain XOR 0xE5 (7 bits); the switch by version.
    QTest::newRow("auto volume 7F, v7") << basicByte(24, 0x7F) << 7
                                        << Expected{{"autoVol", 26}, {"autoVolChecked", 0}};
    // Under version 6 the switch comes from byte 20 instead: 0xFB clears its bit 2 and unchecks
    // the switch, while byte 24 at 0xFF still gives a gain of 26.
    QTest::newRow("auto volume 7F, v6, flag set") << basicByte(24, 0x7F) << 6
                                                  << Expected{{"autoVol", 26}, {"autoVolChecked", 1}};
    QTest::newRow("auto volume FF, v6, flag clear")
        << with([](Fields &f) { f.basic[4] = 0xFF; f.basic[0] = 0xFB; }) << 6
        << Expected{{"autoVol", 26}, {"autoVolChecked", 0}};
    // (0x00 XOR 0xE5) & 0x7F = 0x65 = 101.
    QTest::newRow("auto volume 00") << basicByte(24, 0x00) << 7 << Expected{{"autoVol", 101}};

    // Tube emulation.
    QTest::newRow("tube usable, flags clear") << basicByte(20, 0xE7) << 7
        << Expected{{"tubeUsable", 1}, {"tubeEnable", 0}, {"tubeSound", 0}};
    QTest::newRow("tube usable, sound only") << basicByte(20, 0xF7) << 7
        << Expected{{"tubeEnable", 0}, {"tubeSound", 1}};
    // With emulation unusable, the same cleared bits read as 1, so the flags count only while
    // emulation is usable.
    QTest::newRow("no tube emulation")
        << with([](Fields &f) { f.basic[0] = 0xE7; f.setup[2] = 0x20; }) << 7
        << Expected{{"tubeUsable", 0}, {"tubeEnable", 1}, {"tubeSound", 1}};

    // HD Radio: N.A. band and a digital-radio card.
    QTest::newRow("HD usable, FM only") << basicByte(20, 0x7F) << 7
        << Expected{{"hdUsable", 1}, {"hdFM", 1}, {"hdAM", 0}};
    QTest::newRow("HD, World band")
        << with([](Fields &f) { f.basic[0] = 0x3F; f.setup[1] = 0x00; }) << 7
        << Expected{{"hdUsable", 0}, {"hdFM", 1}, {"hdAM", 1}};
    QTest::newRow("HD, no card")
        << with([](Fields &f) { f.basic[0] = 0x3F; f.status = 0x0C; }) << 7
        << Expected{{"hdUsable", 0}, {"hdFM", 1}, {"hdAM", 1}};

    // Virtual controls limit: responsiveness 01 disables it.
    QTest::newRow("limit, resp 01") << with([](Fields &f) { f.setup[3] = 0x02; }) << 7
                                    << Expected{{"limitUsable", 0}, {"limitRow", -1}};
    // With 10 the limit works, and 0xDF clears bit 5 of byte 20 to give row 1; with 11 and the bit
    // set, the row is 0.
    QTest::newRow("limit, resp 10, flag clear")
        << with([](Fields &f) { f.setup[3] = 0x04; f.basic[0] = 0xDF; }) << 7
        << Expected{{"limitUsable", 1}, {"limitRow", 1}};
    QTest::newRow("limit, resp 11") << with([](Fields &f) { f.setup[3] = 0xFF; }) << 7
                                    << Expected{{"limitUsable", 1}, {"limitRow", 0}};

    // Status LED: version 7 and a single-colour LED.
    QTest::newRow("LED v7, flag clear") << basicByte(20, 0xFB) << 7
                                        << Expected{{"ledUsable", 1}, {"ledRow", 1}};
    QTest::newRow("LED v6") << basicByte(20, 0xFB) << 6 << Expected{{"ledUsable", 0}, {"ledRow", 0}};
    QTest::newRow("LED v0") << basicByte(20, 0xFB) << 0 << Expected{{"ledUsable", 0}, {"ledRow", 0}};
    QTest::newRow("LED bi-colour")
        << with([](Fields &f) { f.basic[0] = 0xFB; f.setup[2] = 0x10; }) << 7
        << Expected{{"ledUsable", 0}, {"ledRow", 0}};
}

void TestCfgFields::basic()
{
    QFETCH(Fields, fields);
    QFETCH(int, cfgVersion);
    QFETCH(Expected, expected);
    const BasicFill fill = decodeBasic(imageOf(fields), cfgVersion);
    // Only the listed fields are checked, and a failure message prints the field's actual value.
    for (const auto &[name, value] : expected)
        QVERIFY2(field(fill, name) == value,
                 qPrintable(QStringLiteral("%1 = %2").arg(name).arg(field(fill, name))));
}

void TestCfgFields::resetAndName_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("qmxReset");
    QTest::addColumn<bool>("btReset");
    QTest::addColumn<bool>("nameEnabled");
    QTest::addColumn<QString>("name");

    // Builds a whole file through CfgFixture so that checkFile and the decoders see real check
    // bytes; n overrides the header length.
    const auto build = [](std::uint8_t module, std::uint8_t patch, std::uint8_t format,
                          std::optional<QByteArray> name, std::optional<int> n = {}) {
        CfgFixture f;
        f.moduleByte = module;
        f.modulePatchByte = patch;
        f.formatByte = format;
        f.deviceName = name;
        f.headerLength = n;
        return f.build();
    };

    QTest::newRow("three letters") << build(0x01, 0x00, 0x17, QByteArray("Abc"))
                                   << true << true << true << QStringLiteral("Abc");
    // Format 0x10 has version 0 in its low nibble, which turns both reset boxes off but leaves the
    // name alone.
    QTest::newRow("version 0: boxes off, name as always")
        << build(0x01, 0x00, 0x10, QByteArray("Abc")) << false << false << true
        << QStringLiteral("Abc");
    QTest::newRow("version 0 without name field") << build(0x00, 0x00, 0x10, std::nullopt)
                                                  << false << false << false << QString();
    // Module 0x80 keeps the QMX reset but not the BT reset, and the file has no name field.
    QTest::newRow("USB module") << build(0x80, 0x00, 0x11, std::nullopt)
                                << true << false << false << QString();
    QTest::newRow("WPX without name field") << build(0x00, 0x05, 0x17, std::nullopt)
                                            << true << true << false << QString();
    // A full 32-byte name is read without the header check byte that follows it.
    QTest::newRow("32 letters, check byte not appended")
        << build(0x00, 0x06, 0x17, QByteArray(32, 'z')) << true << true << true
        << QString(32, QLatin1Char('z'));
    // An empty name still enables the field and gives an empty string.
    QTest::newRow("first name byte 0") << build(0x01, 0x00, 0x17, QByteArray())
                                       << true << true << true << QString();
    // Name bytes are read as Latin-1 with leading and trailing blanks kept, so 0xE9 becomes é.
    QTest::newRow("blanks kept, Latin-1")
        << build(0x01, 0x00, 0x17, QByteArray(" Caf\xE9 ", 6)) << true << true << true
        << QStringLiteral(" Caf\u00E9 ");
    QTest::newRow("control codes kept") << build(0x01, 0x00, 0x17, QByteArray("a\x01\x1F" "b"))
                                        << true << true << true << QStringLiteral("a\x01\x1F" "b");
    // With a name field, N must reach 64: 31 fixed bytes, 32 name bytes and the check byte. N of
    // 32, 33 or 63 disables the name, and 64 enables it even when it is empty.
    QTest::newRow("name field, header of 32 bytes")
        << build(0x01, 0x00, 0x17, std::nullopt, 32) << true << true << false << QString();
    // The name would overlap the fixed fields: no name, whatever those hold.
    QTest::newRow("name field, header of 33 bytes")
        << build(0x01, 0x00, 0x17, std::nullopt, 33) << true << true << false << QString();
    QTest::newRow("name field, header of 63 bytes")
        << build(0x01, 0x00, 0x17, std::nullopt, 63) << true << true << false << QString();
    QTest::newRow("name field, header of 64 bytes")
        << build(0x01, 0x00, 0x17, std::nullopt, 64) << true << true << true << QString();
}

void TestCfgFields::resetAndName()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, qmxReset);
    QFETCH(bool, btReset);
    QFETCH(bool, nameEnabled);
    QFETCH(QString, name);

    const FileCheck check = checkFile(file);
    QVERIFY(!check.refused);
    const Header header = decodeHeader(check.image);
    const ResetAndName result = decodeResetAndName(check.image, header.cfgVersion, header.nameOffset);
    QCOMPARE(result.qmxResetEnabled, qmxReset);
    QCOMPARE(result.btResetEnabled, btReset);
    QCOMPARE(result.nameEnabled, nameEnabled);
    QCOMPARE(result.name, name);
}

void TestCfgFields::defaultDeviceLine()
{
    // The first three version bytes print in reverse order, so 7, 1, 4 becomes 4.1.7, and the
    // fourth is not shown. The module byte picks WPX or USB, and 0xC0 also prints USB.
    QCOMPARE(cfg::defaultDeviceLine(0x41, VersionBytes{7, 1, 4, 0}),
             QStringLiteral("Zantor Design WPX-4.1.7"));
    QCOMPARE(cfg::defaultDeviceLine(0x82, VersionBytes{5, 2, 3, 0}),
             QStringLiteral("Zantor Design USB-3.2.5"));
    QCOMPARE(cfg::defaultDeviceLine(0xC0, VersionBytes{0, 0, 3, 0}),
             QStringLiteral("Zantor Design USB-3.0.0"));
}

void TestCfgFields::dabPageGate_data()
{
    QTest::addColumn<int>("setupByte1");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("headerLength");
    QTest::addColumn<int>("nameOffset");
    QTest::addColumn<bool>("dab");
    // N must be at least 32 plus the name offset: without a name field 32 passes and 31 fails, and
    // with one 64 passes and 63 fails.
    QTest::newRow("World band, card, N 32") << 0x00 << 0x01 << 32 << 0 << true;
    QTest::newRow("N 31") << 0x00 << 0x01 << 31 << 0 << false;
    QTest::newRow("name field, N 64") << 0x02 << 0xF1 << 64 << 32 << true;
    QTest::newRow("name field, N 63") << 0x00 << 0x01 << 63 << 32 << false;
    // Setup byte 1 at 0x01 turns the page off even with a long header, and so does a status
    // lacking the low bit that both passing rows have.
    QTest::newRow("N.A. band") << 0x01 << 0x01 << 100 << 0 << false;
    QTest::newRow("no card") << 0x00 << 0x0E << 100 << 0 << false;
}

void TestCfgFields::dabPageGate()
{
    QFETCH(int, setupByte1);
    QFETCH(int, status);
    QFETCH(int, headerLength);
    QFETCH(int, nameOffset);
    QFETCH(bool, dab);
    RawImage image{};
    image[2] = static_cast<std::uint8_t>(headerLength);
    image[7] = static_cast<std::uint8_t>(status);
    image[9] = static_cast<std::uint8_t>(setupByte1);
    QCOMPARE(hasDabPage(image, nameOffset), dab);
}

void TestCfgFields::folder()
{
    // folderOf cuts after the last slash and keeps that slash, so a dot in a folder name does not
    // matter; no path gives an empty string.
    QCOMPARE(folderOf(QStringLiteral("/Volumes/DRIVE/~QK_QMX.CFG")), QStringLiteral("/Volumes/DRIVE/"));
    QCOMPARE(folderOf(QStringLiteral("/media/a.b/x.cfg")), QStringLiteral("/media/a.b/"));
    QCOMPARE(folderOf(std::nullopt), QString());
}

void TestCfgFields::usbMode_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("sequential");
    QTest::addColumn<QString>("device");

    const QString def = QStringLiteral("Zantor Design WPX-4.1.7");
    // A missing file and an empty file both give mode -1, with the default sequential line and the
    // device name passed in.
    QTest::newRow("missing") << false << QByteArray() << -1 << "/::0" << def;
    QTest::newRow("empty") << true << QByteArray() << -1 << "/::0" << def;
    // A first line containing a colon selects mode 1 and is kept byte for byte, blanks included;
    // the second line is the device name.
    QTest::newRow("sequential, CR LF, device")
        << true << QByteArray("/::0\r\nMy Radio") << 1 << "/::0" << "My Radio";
    QTest::newRow("sequential line kept exactly")
        << true << QByteArray(" /:3:7 \r\nD") << 1 << " /:3:7 " << "D";
    // An empty or colon-less first line gives mode 0 and the default sequential line, while a
    // second line still names the device.
    QTest::newRow("random as written") << true << QByteArray("\r\nMy Radio") << 0 << "/::0" << "My Radio";
    QTest::newRow("only CR LF") << true << QByteArray("\r\n") << 0 << "/::0" << def;
    // Without a second line the device falls back to the default, but an empty second line gives
    // an empty name.
    QTest::newRow("sequential without line end") << true << QByteArray("/::0") << 1 << "/::0" << def;
    QTest::newRow("no colon, device") << true << QByteArray("abc\r\nDev") << 0 << "/::0" << "Dev";
    // A lone LF or a lone CR also ends a line, and anything past the second line is ignored.
    QTest::newRow("LF line ends, third line ignored")
        << true << QByteArray("a:b\nDev\nthird") << 1 << "a:b" << "Dev";
    QTest::newRow("CR line ends") << true << QByteArray("a:b\rDev\rthird") << 1 << "a:b" << "Dev";
    QTest::newRow("empty second line") << true << QByteArray("a:b\r\n\r\nthird") << 1 << "a:b" << "";
    // LF followed by CR counts as two line ends, unlike CR LF, so the device line here is empty.
    QTest::newRow("LF then CR is two line ends")
        << true << QByteArray("a:b\n\rDev") << 1 << "a:b" << "";
    QTest::newRow("Latin-1 bytes") << true << QByteArray("\xE9:\r\nD\xFC") << 1
                                   << QStringLiteral("\u00E9:") << QStringLiteral("D\u00FC");
}

void TestCfgFields::usbMode()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, contents);
    QFETCH(int, mode);
    QFETCH(QString, sequential);
    QFETCH(QString, device);

    // An absent optional means no file exists; the first two rows show that it parses the same as
    // an empty file.
    const UsbMode result = parseUsbModeFile(exists ? std::optional(contents) : std::nullopt,
                                            QStringLiteral("Zantor Design WPX-4.1.7"));
    QCOMPARE(result.mode, mode);
    QCOMPARE(result.sequential, sequential);
    QCOMPARE(result.device, device);
}

void TestCfgFields::usbModeFileRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');

    // No file in the folder, or no folder named at all, gives nullopt.
    QVERIFY(!readUsbModeFile(folder));
    QVERIFY(!readUsbModeFile(QString()));

    QFile file(folder + QStringLiteral("~QK_USB0.TXT"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The 10006-byte file is read from its start but only up to 4096 bytes.
    file.write(QByteArray("/::0\r\n") + QByteArray(10000, 'x'));
    file.close();
    const auto bytes = readUsbModeFile(folder);
    QVERIFY(bytes);
    QCOMPARE(bytes->size(), 4096);
    QVERIFY(bytes->startsWith("/::0\r\nxxx"));

    // Unreadable or a folder of that name: missing.
    if (::geteuid() != 0) {
        QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        QVERIFY(!readUsbModeFile(folder));
    }
    QVERIFY(file.remove());
    // A directory bearing the file's name also reads as missing.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("~QK_USB0.TXT")));
    QVERIFY(!readUsbModeFile(folder));
}

QMX_TEST_MAIN(TestCfgFields)
#include "tst_cfgfields.moc"
