// The configuration file's checks and header fields, on bytes alone.
#include "CfgFixture.h"
#include "TestMain.h"

#include "cfgfile/CfgDecode.h"
#include "cfgfile/CfgLayout.h"

#include <QtTest>

using namespace cfg;

namespace {

using Alerts = QList<QPair<QString, QString>>;

// Flattens each alert into a message and explanation pair, so a whole list, including its order,
// compares in one QCOMPARE.
Alerts alertsOf(const FileCheck &check)
{
    Alerts result;
    for (const Alert &alert : check.alerts)
        result.append({alert.message, alert.explanation});
    return result;
}

// These are the four alert pairs checkFile can give. The version alert has no explanation, and the
// size and sum alerts share the same place-back text.
const QPair<QString, QString> kSize{text::sizeMessage, text::placeBack};
const QPair<QString, QString> kStale{text::staleMessage, text::placeBackStale};
const QPair<QString, QString> kSum{text::sumMessage, text::placeBack};
const QPair<QString, QString> kVersion{text::versionMessage, QString()};

// A file without device name or DAB table: 31 fixed bytes, the header
// check byte at 31 (N = 32), no labels, the file check byte at 32.
CfgFixture plain()
{
    CfgFixture f;
    // Zero module and patch bytes keep the file without a name field.
    f.moduleByte = 0x00;
    f.modulePatchByte = 0x00;
    return f;
}

} // namespace

class TestCfgChecks : public QObject {
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void headerSumFailsWhileFileSumsToZero();
    void checkTexts();
    void imageIsZeroPaddedBeyondSize();
    void nameOffsetRule_data();
    void nameOffsetRule();
    void nameFieldWithEmptyTable();
    void versionLine_data();
    void versionLine();
};

void TestCfgChecks::checks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Alerts>("alerts");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("sumFailed");

    // Each row starts from plain() and changes only the fields its lambda sets, so the expected
    // alerts follow from that one change.
    const auto build = [](auto change) {
        CfgFixture f = plain();
        change(f);
        return f.build();
    };

    QTest::newRow("plain file") << plain().build() << Alerts{} << false << false;

    // Size: 31..3599 bytes.
    QTest::newRow("31 bytes, N = Size")
        << build([](CfgFixture &f) { f.headerLength = 31; f.fileSize = 31; })
        << Alerts{} << false << false;
    // This is one byte under the 31-byte minimum, so the size alert refuses the file and no sum
    // fault is reported.
    QTest::newRow("30 bytes") << build([](CfgFixture &f) { f.headerLength = 30; f.fileSize = 30; })
                              << Alerts{kSize} << true << false;
    QTest::newRow("3599 bytes") << build([](CfgFixture &f) { f.fileSize = 3599; })
                                << Alerts{} << false << false;
    // 3600 is the first size over the limit.
    QTest::newRow("3600 bytes") << build([](CfgFixture &f) { f.fileSize = 3600; })
                                << Alerts{kSize} << true << false;
    QTest::newRow("5000 bytes") << build([](CfgFixture &f) { f.fileSize = 5000; })
                                << Alerts{kSize} << true << false;
    // An empty file fails the size rule.
    QTest::newRow("empty file") << QByteArray() << Alerts{kSize} << true << false;
    // A file that is both too short and stale gets only the size alert, so the size check ends the
    // checking.
    QTest::newRow("size before stale")
        << build([](CfgFixture &f) { f.modulePatchByte = 0x80; f.fileSize = 20; f.headerLength = 20; })
        << Alerts{kSize} << true << false;

    // Stale flag: bit 7 of byte 1.
    QTest::newRow("patch 0x7F") << build([](CfgFixture &f) { f.modulePatchByte = 0x7F; })
                                << Alerts{} << false << false;
    QTest::newRow("patch 0x80") << build([](CfgFixture &f) { f.modulePatchByte = 0x80; })
                                << Alerts{kStale} << true << false;
    // A stale file with a broken file check byte still shows only the stale alert, so stale also
    // stops the later checks.
    QTest::newRow("stale before sum")
        << build([](CfgFixture &f) { f.modulePatchByte = 0x80; f.fileCheck = 0x55; })
        << Alerts{kStale} << true << false;

    // Header length: at most 140 and at most Size.
    QTest::newRow("N = 140") << build([](CfgFixture &f) { f.headerLength = 140; })
                             << Alerts{} << false << false;
    // A header longer than 140 is not refused. It counts as a sum failure, which raises an alert
    // but does not refuse the file.
    QTest::newRow("N = 141") << build([](CfgFixture &f) { f.headerLength = 141; })
                             << Alerts{kSum} << false << true;
    // A header longer than the file is treated the same way.
    QTest::newRow("N = Size + 1")
        << build([](CfgFixture &f) { f.headerLength = 41; f.fileSize = 40; })
        << Alerts{kSum} << false << true;
    // With N = 0 no header check byte is verified, so the plain file passes on its file sum alone.
    QTest::newRow("N = 0: only the file sum")
        << build([](CfgFixture &f) { f.headerLength = 0; })
        << Alerts{} << false << false;
    // pokesAfterSums rewrites bytes after both check bytes are computed, so zeroing byte 25 breaks
    // the file sum.
    QTest::newRow("N = 0, file sum broken")
        << build([](CfgFixture &f) { f.headerLength = 0; f.pokesAfterSums = {{25, 0x00}}; })
        << Alerts{kSum} << false << true;
    // The poke lands in the names area after the 32-byte header, where only the file sum covers
    // it.
    QTest::newRow("file sum broken in the names area")
        << build([](CfgFixture &f) { f.names = "\x41\xC2"; f.pokesAfterSums = {{33, 0x43}}; })
        << Alerts{kSum} << false << true;

    // Format byte: marker 1 in the high nibble, version 0..7 in the low one.
    QTest::newRow("format 0x17") << build([](CfgFixture &f) { f.formatByte = 0x17; })
                                 << Alerts{} << false << false;
    QTest::newRow("format 0x10") << build([](CfgFixture &f) { f.formatByte = 0x10; })
                                 << Alerts{} << false << false;
    // 0x18 has marker 1 but version 8, over the maximum of 7, so it gives a version alert that
    // refuses the file.
    QTest::newRow("format 0x18") << build([](CfgFixture &f) { f.formatByte = 0x18; })
                                 << Alerts{kVersion} << true << false;
    // 0x07 and 0x27 lack marker 1 and are reported as a sum failure, not a version one.
    QTest::newRow("format 0x07") << build([](CfgFixture &f) { f.formatByte = 0x07; })
                                 << Alerts{kSum} << false << true;
    QTest::newRow("format 0x27") << build([](CfgFixture &f) { f.formatByte = 0x27; })
                                 << Alerts{kSum} << false << true;
    // 0x08 fails both ways. The sum alert comes before the version alert, and the version fault
    // sets refused.
    QTest::newRow("format 0x08: two alerts") << build([](CfgFixture &f) { f.formatByte = 0x08; })
                                             << Alerts{kSum, kVersion} << true << true;

    // Setup version: high nibble of byte 6, 0..6.
    QTest::newRow("setup byte 0x6F") << build([](CfgFixture &f) { f.setupSpeechByte = 0x6F; })
                                     << Alerts{} << false << false;
    // High nibble 7 is one over the allowed 6.
    QTest::newRow("setup byte 0x70") << build([](CfgFixture &f) { f.setupSpeechByte = 0x70; })
                                     << Alerts{kVersion} << true << false;
    // The poke at byte 32 hits the only name byte, breaking the file sum alongside the setup
    // version fault.
    QTest::newRow("sum and setup version")
        << build([](CfgFixture &f) { f.setupSpeechByte = 0x70; f.names = "x"; f.pokesAfterSums = {{32, 'y'}}; })
        << Alerts{kSum, kVersion} << true << true;
}

void TestCfgChecks::checks()
{
    QFETCH(QByteArray, file);
    QFETCH(Alerts, alerts);
    QFETCH(bool, refused);
    QFETCH(bool, sumFailed);

    // checkFile gives the alert list together with the refused and sumFailed flags; all three are
    // compared.
    const FileCheck check = checkFile(file);
    QCOMPARE(alertsOf(check), alerts);
    QCOMPARE(check.refused, refused);
    QCOMPARE(check.sumFailed, sumFailed);
}

void TestCfgChecks::headerSumFailsWhileFileSumsToZero()
{
    // Header of 32 bytes, check byte at 31; labels follow.
    CfgFixture f = plain();
    f.names = QByteArray("\x41\xC2", 2);
    const QByteArray good = f.build();
    // Byte 2 holds N: the 31 fixed bytes plus the header check byte.
    QCOMPARE(static_cast<std::uint8_t>(good[2]), 32);
    QVERIFY(checkFile(good).alerts.empty());

    // The header check is one too high; the file check still balances all.
    f.headerCheck = static_cast<std::uint8_t>(good[31] + 1);
    const QByteArray badHeader = f.build();
    std::uint8_t sum = 0;
    // Adding every byte modulo 256 gives 0, so the file sum holds and only the header sum can be
    // at fault.
    for (char c : badHeader)
        sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(c));
    QCOMPARE(sum, 0);
    QCOMPARE(alertsOf(checkFile(badHeader)), Alerts{kSum});
}

void TestCfgChecks::checkTexts()
{
    QCOMPARE(text::sizeMessage, QStringLiteral("Corrupt .CFG file size!"));
    QCOMPARE(text::placeBack, QStringLiteral("Place USB drive back into radio to update .CFG file."));
    QCOMPARE(text::staleMessage, QStringLiteral("Stale .CFG file!"));
    QCOMPARE(text::placeBackStale,
             QString::fromUtf8("Place USB drive back into radio to update .CFG file while not in QMX "
                               "Connect\xE2\x84\xA2 App."));
    QCOMPARE(text::sumMessage, QStringLiteral("Corrupt .CFG file, crc error!"));
    QCOMPARE(text::versionMessage,
             QStringLiteral("Incompatible version .CFG file! Update QMX Configurator."));
    QCOMPARE(text::dabLengthMessage, QStringLiteral("Corrupt .CFG file, DAB length error!"));
    QCOMPARE(text::dabRangeMessage, QStringLiteral("Corrupt .CFG file, DAB table value out of range!"));
    QCOMPARE(text::fileSizeMessage, QStringLiteral("Corrupt .CFG file, file size error!"));
}

void TestCfgChecks::imageIsZeroPaddedBeyondSize()
{
    CfgFixture f = plain();
    f.names = QByteArray(60, '\x55');
    const QByteArray file = f.build();
    const FileCheck check = checkFile(file);
    // 31 fixed bytes, the header check byte, 60 name bytes and the file check byte make 93 bytes,
    // the last at offset 92.
    QCOMPARE(check.size, 93);
    QCOMPARE(check.lastOffset, 92);
    QCOMPARE(check.image[32], 0x55);
    // image is kImageSize long whatever the file's size, and everything past the file is zero.
    for (int i = check.size; i < kImageSize; ++i)
        QCOMPARE(check.image[i], 0);
}

void TestCfgChecks::nameOffsetRule_data()
{
    QTest::addColumn<int>("moduleByte");
    QTest::addColumn<int>("patchByte");
    // The rows give 32 only for those labelled WPX at 3.0.6 or later; the USB and kVue rows give
    // 0.
    QTest::addColumn<int>("offset");
    QTest::newRow("WPX 3.0.5") << 0x00 << 0x05 << 0;
    QTest::newRow("WPX 3.0.6") << 0x00 << 0x06 << 32;
    QTest::newRow("WPX 3.1.0") << 0x01 << 0x00 << 32;
    QTest::newRow("WPX Smart 3.0.6") << 0x40 << 0x06 << 32;
    QTest::newRow("USB 3.1.6") << 0x81 << 0x06 << 0;
    QTest::newRow("USB 4.0.16") << 0x90 << 0x10 << 0;
    QTest::newRow("kVue 3.5.7") << 0xC5 << 0x07 << 0;
}

void TestCfgChecks::nameOffsetRule()
{
    QFETCH(int, moduleByte);
    QFETCH(int, patchByte);
    QFETCH(int, offset);
    // Only bytes 0 and 1 are set, so nameOffset depends on them alone.
    RawImage image{};
    image[0] = static_cast<std::uint8_t>(moduleByte);
    image[1] = static_cast<std::uint8_t>(patchByte);
    QCOMPARE(decodeHeader(image).nameOffset, offset);
}

void TestCfgChecks::nameFieldWithEmptyTable()
{
    // WPX 3.1: 31 fixed bytes, the name at 31..62, the check byte at 63.
    CfgFixture f = plain();
    f.moduleByte = 0x01;
    f.deviceName = QByteArray("Den");
    const FileCheck check = checkFile(f.build());
    QVERIFY(check.alerts.empty());
    // N = 64 covers the 31 fixed bytes, the 32-byte name field and the header check byte.
    QCOMPARE(check.image[2], 64);
    QCOMPARE(check.image[31], 'D');
    const Header header = decodeHeader(check.image);
    QCOMPARE(header.nameOffset, 32);
    // deviceNameStart turns the nameOffset of 32 into the start position 31, where the name's
    // first letter sits.
    QCOMPARE(*deviceNameStart(check.image, header.nameOffset), 31);
    QCOMPARE(decodeResetAndName(check.image, header.cfgVersion, header.nameOffset).name,
             QStringLiteral("Den"));
}

void TestCfgChecks::versionLine_data()
{
    QTest::addColumn<QByteArray>("bytes0to6");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("fver");
    QTest::addColumn<QList<int>>("over");

    QTest::newRow("WPX Smart, speech blank")
        << QByteArray("\x52\x07\x00\x17\x31\x1A\x2F", 7)
        << QStringLiteral("QMX 3.1.26  -  WPX Smart 4.2.7  -  Speech ROM blank  -  CFG 7.0")
        << QList<int>{26, 1, 3} << QList<int>{7, 2, 4};
    QTest::newRow("USB 3.0.0, speech 3")
        << QByteArray("\x80\x00\x00\x10\x30\x0E\x03", 7)
        << QStringLiteral("QMX 3.0.14  -  USB 3.0.0  -  Speech ROM 3.3  -  CFG 0.0")
        << QList<int>{14, 0, 3} << QList<int>{0, 0, 3};
    QTest::newRow("kVue 6.5")
        << QByteArray("\xF5\x01\x00\x12\x21\x02\x60", 7)
        << QStringLiteral("QMX 2.1.2  -  kVue 6.5.1  -  Speech ROM 3.0  -  CFG 2.0")
        << QList<int>{2, 1, 2} << QList<int>{1, 5, 6};
    QTest::newRow("WPX 6.0")
        << QByteArray("\x30\x00\x00\x15\x31\x00\x0A", 7)
        << QStringLiteral("QMX 3.1.0  -  WPX 6.0.0  -  Speech ROM 3.10  -  CFG 5.0")
        << QList<int>{0, 1, 3} << QList<int>{0, 0, 6};
    // Fields at their largest print unclamped, as QMX 15.15.255 shows.
    QTest::newRow("speech 14, patch 255")
        << QByteArray("\x00\x7F\x00\x16\xFF\xFF\x0E", 7)
        << QStringLiteral("QMX 15.15.255  -  WPX 3.0.127  -  Speech ROM 3.14  -  CFG 6.0")
        << QList<int>{255, 15, 15} << QList<int>{127, 0, 3};
    QTest::newRow("firmware 0.0.0")
        << QByteArray("\x40\x00\x00\x11\x00\x00\x1F", 7)
        << QStringLiteral("QMX 0.0.0  -  WPX Smart 3.0.0  -  Speech ROM blank  -  CFG 1.0")
        << QList<int>{0, 0, 0} << QList<int>{0, 0, 3};
}

void TestCfgChecks::versionLine()
{
    QFETCH(QByteArray, bytes0to6);
    QFETCH(QString, line);
    QFETCH(QList<int>, fver);
    QFETCH(QList<int>, over);

    RawImage image{};
    // Only bytes 0..6 are filled, so the line and the fver and over triples depend on nothing
    // else.
    for (int i = 0; i < 7; ++i)
        image[i] = static_cast<std::uint8_t>(bytes0to6[i]);
    QCOMPARE(cfg::versionLine(image), line);
    const Header header = decodeHeader(image);
    QCOMPARE((QList<int>{header.fver[0], header.fver[1], header.fver[2]}), fver);
    QCOMPARE((QList<int>{header.over[0], header.over[1], header.over[2]}), over);
}

QMX_TEST_MAIN(TestCfgChecks)
#include "tst_cfgchecks.moc"
