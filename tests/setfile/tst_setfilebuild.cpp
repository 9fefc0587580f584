/*
 * Checks setfile::build, which turns a BuildInput into a byte stream with a header byte first, and
 * compares the result as spaced hex. The BuildInput carries the loaded file image in state, the
 * page's edits and the reset requests. Most tests start from loaded() or beforeLoad(), apply an
 * edit, then compare records() with an expected string; an empty expectation means only the header
 * byte was kept. Records follow in a fixed order: name, basic, reset, setup, DAB order, then DAB
 * selection, as sizeBounds and the DAB rows show. fileBytes, differsFromBaseline and
 * usbModeFileBytes are checked on their own.
 */
#include "TestMain.h"

#include "SetFileInputs.h"
#include "dab/ActiveList.h"
#include "setfile/SetFileBuild.h"

using namespace inputs;
using setfile::BuildInput;
using setfile::Refusal;

namespace {

// Joins count copies of one hex byte with single spaces, the same form toHex(' ') gives, so
// repeat("00", 3) is "00 00 00".
QByteArray repeat(const char *byteHex, int count)
{
    QByteArrayList parts;
    for (int i = 0; i < count; ++i)
        parts << byteHex;
    return parts.join(' ');
}

// The basic record with every data byte 0xFF but one.
QByteArray basicWith(int blockByte, int code)
{
    // The length is passed so the 0x05 is taken as one raw byte. The record is that byte then ten
    // data bytes, and blockByte (0 to 9) picks which of them holds code.
    QByteArray raw("\x05", 1);
    for (int i = 0; i < 10; ++i)
        raw.append(static_cast<char>(i == blockByte ? code : 0xFF));
    return raw.toHex(' ');
}

// Data bytes after the header byte.
QByteArray records(const BuildInput &in) { return hex(setfile::build(in).data, 1); }

// The worked setup example: setup version 2, firmware x.0.16, and a file that
// holds the same block.
BuildInput setupExample()
{
    BuildInput in = loaded(2, 6);
    in.page = setfile::kSetupPage;
    // gFver is stored patch, minor, major (see the gate helper), so this is firmware 1.0.16, which
    // passes the calibration gate.
    in.state.gFver = {16, 0, 1, 0};
    const std::array<std::uint8_t, 12> block{0x12, 0x34, 0x56, 0x78, 0x9A, 0x80,
                                             0x80, 0xF0, 0x08, 0x02, 0xB8, 0x06};
    // The same twelve bytes go to the page's copy and the file image, so the block is unchanged
    // and no setup record is written until a test edits one side.
    for (int i = 0; i < 12; ++i) {
        in.state.gSetupLocal[i] = block[i];
        in.state.gRawFileData[cfg::kSetupBlock + i] = block[i];
    }
    return in;
}

// The full record for the example block is built as follows. It starts with 5a a5, then bytes 0 to
// 3 as they are. Byte 4 follows, with the version nibble 2 over its low nibble (0x9A gives 0x2A),
// then bytes 5 and 6. It ends with four bytes worked from the counts 520 and 1720 in bytes 8 to
// 11. Byte 7 is not carried.
const QByteArray kSetupFull = "5a a5 12 34 56 78 2a 80 80 8f 01 98 03";
// Written when the firmware fails the calibration gate: the same record without the four
// calibration bytes. The count rows append their expected bytes to it.
const QByteArray kSetupShort = "5a a5 12 34 56 78 2a 80 80";

// Stores both counts little-endian in bytes 8 to 11 of the page's block only, so the block differs
// from the file unless a test copies them across; 1720 goes in as 0xB8, 0x06.
void setCalibration(BuildInput &in, int low, int high)
{
    in.state.gSetupLocal[8] = low & 0xFF;
    in.state.gSetupLocal[9] = low >> 8;
    in.state.gSetupLocal[10] = high & 0xFF;
    in.state.gSetupLocal[11] = high >> 8;
}

// A build that keeps every record of fixed size (114 bytes) and a selection
// record of one ensemble byte per channel with stations.
BuildInput everyRecord(int channelsWithStations)
{
    // A header length of 70 leaves room for the name field. Version 5 is the lowest at which
    // dabOrder keeps the order record.
    BuildInput in = loaded(2, 5, 70);
    in.state.gCFGwithWPXNameOffset = 32;
    // The name field sits at headerLength - 33 in the file image, the same place deviceName()
    // stores bytes, so "OLD" against "NEW" forces the 34-byte name record.
    putImage(in, 70 - 33, {'O', 'L', 'D'});
    in.deviceName = QStringLiteral("NEW");
    // Each following edit forces one record. Treble forces the 11-byte basic record and btReset
    // the 3-byte reset record. The setup byte on the setup page with firmware 1.0.16 forces the
    // 13-byte setup record, and one DAB order entry the 52-byte order record. With the name record
    // and the header byte that makes 1 + 34 + 11 + 3 + 13 + 52 = 114.
    in.basic.treble = 1;
    in.requests.btReset = true;
    in.page = setfile::kSetupPage;
    in.state.gFver = {16, 0, 1, 0};
    in.state.gSetupLocal[0] = 0x01;
    in.state.dab.gDABActiveCnt = 1;
    in.state.dab.gDABReorderTbl[0] = 1;
    // Each channel gets one unselected station, which adds one byte per channel after the
    // selection record's two leading bytes: 25 channels give 114 + 2 + 25 = 141 data bytes.
    for (int c = 0; c < channelsWithStations; ++c)
        putStations(in, c, {0x40});
    return in;
}

} // namespace

// Qt Test slots. Each name_data() slot fills a table, and QTest runs every row through the
// matching slot, which fetches the columns by name and type.
class TestSetFileBuild : public QObject {
    Q_OBJECT
private slots:
    // The header byte is 0x00 before a load and 0x61 for loaded(6, 1), whatever records follow.
    // fileBytes then appends a byte that makes the file's byte sum a multiple of 256: 0x61 + 0xC3
    // + 0x3C + 0x01 + 0x9F = 512.
    void headerByte()
    {
        QCOMPARE(hex(setfile::build(beforeLoad()).data), QByteArray("00"));
        QCOMPARE(hex(setfile::build(loaded(6, 1)).data), QByteArray("61"));
        BuildInput in = loaded(6, 1);
        in.requests.qmxReset = true;
        in.basic.treble = 3;   // dropped by the reset
        QCOMPARE(setfile::fileBytes(setfile::build(in).data).toHex(' '),
                 QByteArray("61 c3 3c 01 9f"));
    }

    // Before a load nothing past the header byte is written on any of the four pages, and that is
    // not a refusal.
    void beforeLoadKeepsNothingOnAnyPage()
    {
        for (int page = 0; page < 4; ++page) {
            BuildInput in = beforeLoad();
            in.page = page;
            const auto result = setfile::build(in);
            QCOMPARE(hex(result.data), QByteArray("00"));
            QCOMPARE(result.refusal, Refusal::None);
        }
    }

    void setupRecordBeforeLoad()
    {
        // Version nibble 0 in place of the amplifier status, no counts (no
        // firmware yet); kept only once the block is edited.
        BuildInput in = beforeLoad();
        in.page = setfile::kSetupPage;
        in.state.gSetupLocal[0] = 0xFE;
        // The untouched bytes of the page block read 0xFF. Byte 4 carries version nibble 0 over
        // low nibble 0xF, and the record stops after nine bytes, with no calibration pair.
        QCOMPARE(records(in), QByteArray("5a a5 fe ff ff ff 0f ff ff"));
    }

    // Rows pair a name-field layout with the bytes stored in the file and the text on the page. A
    // name record is 0x23, then 32 name bytes padded with zeros, then a byte that brings the
    // record's sum to 0 mod 256. For "abc": 0x23 + 0x61 + 0x62 + 0x63 = 0x149, and 0x49 + 0xB7 =
    // 0x100.
    void deviceName_data()
    {
        QTest::addColumn<int>("nameOffset");
        QTest::addColumn<int>("headerLength");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray qmx("QMX");
        // Page text equal to the stored name writes no record.
        QTest::newRow("unedited") << 32 << 70 << qmx << "QMX" << QByteArray();
        QTest::newRow("abc") << 32 << 70 << qmx << "abc"
                             << "23 61 62 63 " + repeat("00", 29) + " b7";
        // Emptying the name still writes a record, 32 zero bytes closed by 0xDD.
        QTest::newRow("emptied") << 32 << 70 << qmx << "" << "23 " + repeat("00", 32) + " dd";
        const QString full = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
        const QByteArray fullRecord = "23 " + full.toLatin1().toHex(' ') + " cf";
        // Thirty-two characters fill the field with no terminating zero, and any further character
        // is dropped.
        QTest::newRow("32 characters") << 32 << 70 << QByteArray() << full << fullRecord;
        QTest::newRow("33rd ignored") << 32 << 70 << QByteArray() << full + "6" << fullRecord;
        // Each character gives the low byte of its UTF-16 code unit: U+00E9 gives 0xE9, U+20AC
        // gives 0xAC.
        QTest::newRow("code points") << 32 << 70 << QByteArray() << QStringLiteral("\u00E9\u20AC")
                                     << "23 e9 ac " + repeat("00", 30) + " 48";
        // A stored byte after the terminating zero makes the field differ from the zero-padded
        // page text. The record is therefore written, with that byte cleared.
        QTest::newRow("bytes after the zero") << 32 << 70 << QByteArray("QMX\0Z", 5) << "QMX"
                                              << "23 51 4d 58 " + repeat("00", 29) + " e7";
        // No record is written without a name offset, with a 32-byte header or with a 63-byte one;
        // 64 is the shortest header that takes the name.
        QTest::newRow("no name field") << 0 << 70 << qmx << "abc" << QByteArray();
        QTest::newRow("header too short") << 32 << 32 << qmx << "abc" << QByteArray();
        QTest::newRow("name over the fixed fields") << 32 << 63 << qmx << "abc" << QByteArray();
        QTest::newRow("shortest header with a name") << 32 << 64 << qmx << "abc"
                                                     << "23 61 62 63 " + repeat("00", 29) + " b7";
    }
    void deviceName()
    {
        QFETCH(int, nameOffset);
        QFETCH(int, headerLength);
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        BuildInput in = loaded(6, 6, headerLength);
        in.state.gCFGwithWPXNameOffset = nameOffset;
        // The headerLength check keeps the index from going negative in the 32-byte header row,
        // which then stores nothing.
        for (int i = 0; i < stored.size() && headerLength >= 33; ++i)
            in.state.gRawFileData[headerLength - 33 + i] = static_cast<std::uint8_t>(stored[i]);
        in.deviceName = text;
        QCOMPARE(records(in), expected);
    }

    // 36 bytes: the header byte, the 34-byte name record and the file's last byte. 0x66 + 0x23 +
    // 0x61 + 0x62 + 0x63 + 0xB7 + 0x9A = 768, a multiple of 256.
    void nameOnlyFileHas36Bytes()
    {
        BuildInput in = loaded(6, 6, 70);
        in.state.gCFGwithWPXNameOffset = 32;
        in.deviceName = QStringLiteral("abc");
        const QByteArray file = setfile::fileBytes(setfile::build(in).data);
        QCOMPARE(file.size(), 36);
        QCOMPARE(file.toHex(' '), "66 23 61 62 63 " + repeat("00", 29) + " b7 9a");
    }

    // Every row is loaded(2, version) plus one edit. Unedited defaults write nothing, and any edit
    // writes the whole 11-byte record with the other bytes 0xFF. Treble, mid and bass are stored
    // as the bitwise complement of the value: treble 1 gives 0xFE, -10 gives 0x09, mid -1 gives
    // 0x00 and bass 10 gives 0xF5.
    void basicRecord_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("expected");
        const Edit none = [](BuildInput &) {};
        QTest::newRow("defaults") << 6 << none << QByteArray();
        QTest::newRow("defaults, version 7") << 7 << none << QByteArray();
        QTest::newRow("treble 1") << 6 << Edit([](BuildInput &in) { in.basic.treble = 1; })
                                  << basicWith(5, 0xFE);
        QTest::newRow("treble -10") << 6 << Edit([](BuildInput &in) { in.basic.treble = -10; })
                                    << basicWith(5, 0x09);
        QTest::newRow("mid -1") << 6 << Edit([](BuildInput &in) { in.basic.mid = -1; })
                                << basicWith(6, 0x00);
        QTest::newRow("bass 10") << 6 << Edit([](BuildInput &in) { in.basic.bass = 10; })
                                 << basicWith(7, 0xF5);
        QTest::newRow("balance 0") << 6 << Edit([](BuildInput &in) { in.basic.balance = 0; })
                                   << basicWith(1, 0x7F);
        QTest::newRow("fader 127") << 6 << Edit([](BuildInput &in) { in.basic.fader = 127; })
                                   << basicWith(2, 0x00);
        QTest::newRow("tone 255") << 6 << Edit([](BuildInput &in) { in.basic.tone = 255; })
                                  << basicWith(3, 0x80);
        QTest::newRow("autovol 20") << 6 << Edit([](BuildInput &in) { in.basic.autoVol = 20; })
                                    << basicWith(4, 0xF1);
        QTest::newRow("autovol 40") << 6 << Edit([](BuildInput &in) { in.basic.autoVol = 40; })
                                    << basicWith(4, 0xCD);
        QTest::newRow("autovol 60") << 6 << Edit([](BuildInput &in) { in.basic.autoVol = 60; })
                                    << basicWith(4, 0xD9);
        // Turning auto volume off lands in a different place by version. At version 6 it clears
        // bit 0x04 of byte 0. At version 7 it clears bit 0x80 of byte 4, where 20, 40 and 60 give
        // 0xF1, 0xCD and 0xD9 when on and 0x71, 0x4D and 0x59 when off.
        QTest::newRow("autovol off, version 6")
            << 6 << Edit([](BuildInput &in) { in.basic.autoVolOn = false; }) << basicWith(0, 0xFB);
        QTest::newRow("autovol off, version 7")
            << 7 << Edit([](BuildInput &in) { in.basic.autoVolOn = false; }) << basicWith(4, 0x7F);
        const auto autoVolOff = [](int value) {
            return Edit([=](BuildInput &in) {
                in.basic.autoVolOn = false;
                in.basic.autoVol = value;
            });
        };
        QTest::newRow("autovol 20 off, version 7") << 7 << autoVolOff(20) << basicWith(4, 0x71);
        QTest::newRow("autovol 40 off, version 7") << 7 << autoVolOff(40) << basicWith(4, 0x4D);
        QTest::newRow("autovol 60 off, version 7") << 7 << autoVolOff(60) << basicWith(4, 0x59);
        QTest::newRow("autovol 60 on, version 7") << 7 << Edit([](BuildInput &in) { in.basic.autoVol = 60; })
                                                  << basicWith(4, 0xD9);
        // At version 7 any status LED choice, none included, clears bit 0x04 of byte 0. Below 7
        // the choice is ignored and nothing is written.
        QTest::newRow("status LED 1, version 7")
            << 7 << Edit([](BuildInput &in) { in.basic.ledRow = 1; }) << basicWith(0, 0xFB);
        QTest::newRow("status LED none, version 7")
            << 7 << Edit([](BuildInput &in) { in.basic.ledRow = -1; }) << basicWith(0, 0xFB);
        QTest::newRow("status LED ignored below 7")
            << 6 << Edit([](BuildInput &in) { in.basic.ledRow = 1; }) << QByteArray();
        QTest::newRow("loudness 0") << 6 << Edit([](BuildInput &in) { in.basic.loudness = 0; })
                                    << basicWith(8, 0xF3);
        QTest::newRow("loudness 3") << 6 << Edit([](BuildInput &in) { in.basic.loudness = 3; })
                                    << basicWith(8, 0xF0);
        QTest::newRow("loudness 15") << 6 << Edit([](BuildInput &in) { in.basic.loudness = 15; })
                                     << basicWith(8, 0xFC);
        QTest::newRow("subwoofer -10") << 6 << Edit([](BuildInput &in) { in.basic.subwoofer = -10; })
                                       << basicWith(9, 0xC9);
        QTest::newRow("subwoofer 10") << 6 << Edit([](BuildInput &in) { in.basic.subwoofer = 10; })
                                      << basicWith(9, 0xF5);
        QTest::newRow("xover 55Hz") << 6 << Edit([](BuildInput &in) { in.basic.xoverRow = 0; })
                                    << basicWith(9, 0x7F);
        QTest::newRow("xover 85Hz") << 6 << Edit([](BuildInput &in) { in.basic.xoverRow = 1; })
                                    << basicWith(9, 0x3F);
        QTest::newRow("xover 160Hz") << 6 << Edit([](BuildInput &in) { in.basic.xoverRow = 3; })
                                     << basicWith(9, 0xBF);
        // A crossover of none gives the same byte as the 160 Hz row. A loudness mode of none gives
        // the same bits as the EQ-on row, and a limit of none the same as the limited row.
        QTest::newRow("xover none") << 6 << Edit([](BuildInput &in) { in.basic.xoverRow = -1; })
                                    << basicWith(9, 0xBF);
        QTest::newRow("loudness/EQ off")
            << 6 << Edit([](BuildInput &in) { in.basic.loudnessRow = 0; }) << basicWith(0, 0xFE);
        QTest::newRow("EQ on") << 6 << Edit([](BuildInput &in) { in.basic.loudnessRow = 2; })
                               << basicWith(0, 0xFC);
        QTest::newRow("loudness mode none")
            << 6 << Edit([](BuildInput &in) { in.basic.loudnessRow = -1; }) << basicWith(0, 0xFC);
        QTest::newRow("limit limited")
            << 6 << Edit([](BuildInput &in) { in.basic.limitRow = 1; }) << basicWith(0, 0xDF);
        QTest::newRow("limit none")
            << 6 << Edit([](BuildInput &in) { in.basic.limitRow = -1; }) << basicWith(0, 0xDF);
        // Byte 0 holds one flag per bit, each cleared when off: tube enable 0x08, tube sound 0x10,
        // HD FM 0x40, HD AM 0x80.
        QTest::newRow("tube enable off")
            << 6 << Edit([](BuildInput &in) { in.basic.tubeEnable = false; }) << basicWith(0, 0xF7);
        QTest::newRow("tube sound off")
            << 6 << Edit([](BuildInput &in) { in.basic.tubeSound = false; }) << basicWith(0, 0xEF);
        QTest::newRow("HD FM off") << 6 << Edit([](BuildInput &in) { in.basic.hdFm = false; })
                                   << basicWith(0, 0xBF);
        QTest::newRow("HD AM off") << 6 << Edit([](BuildInput &in) { in.basic.hdAm = false; })
                                   << basicWith(0, 0x7F);
        // The record is still written although the page shows 15 for the file's 0x0C, and it
        // carries 0xFC, the page's own form of 15.
        QTest::newRow("file loudness byte 0C") << 6 << Edit([](BuildInput &in) {
            in.state.gRawFileData[cfg::kBasicBlock + 8] = 0x0C;
            in.basic.loudness = 15;   // what the page shows for it
        }) << basicWith(8, 0xFC);
        // A QMX reset request drops the basic edit and leaves only the reset record.
        QTest::newRow("QMX reset drops it") << 6 << Edit([](BuildInput &in) {
            in.basic.treble = 1;
            in.requests.qmxReset = true;
        }) << QByteArray("c3 3c 01");
    }
    void basicRecord()
    {
        QFETCH(int, version);
        QFETCH(Edit, edit);
        QFETCH(QByteArray, expected);
        BuildInput in = loaded(2, version);
        edit(in);
        QCOMPARE(records(in), expected);
    }

    // The reset record is c3 3c and one flag byte, written only when some request is set. QMX
    // reset is 0x01, DAB scan 0x0A and DAB clear 0x0C, or 0x0E with both. Bluetooth is 0x02 below
    // version 7 and 0x20 at 7, so all four give 0x0F at versions 0 and 3 and 0x2F at 7.
    void resetRecord_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("qmx");
        QTest::addColumn<bool>("bt");
        QTest::addColumn<bool>("scan");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("none") << 7 << false << false << false << false << QByteArray();
        QTest::newRow("all, version 3") << 3 << true << true << true << true << QByteArray("c3 3c 0f");
        QTest::newRow("all, version 0") << 0 << true << true << true << true << QByteArray("c3 3c 0f");
        QTest::newRow("bt, version 3") << 3 << false << true << false << false << QByteArray("c3 3c 02");
        QTest::newRow("scan, version 4") << 4 << false << false << true << false << QByteArray("c3 3c 0a");
        QTest::newRow("both DAB, version 4") << 4 << false << false << true << true << QByteArray("c3 3c 0e");
        QTest::newRow("bt, version 7") << 7 << false << true << false << false << QByteArray("c3 3c 20");
        QTest::newRow("all, version 7") << 7 << true << true << true << true << QByteArray("c3 3c 2f");
    }
    void resetRecord()
    {
        QFETCH(int, version);
        QFETCH(bool, qmx);
        QFETCH(bool, bt);
        QFETCH(bool, scan);
        QFETCH(bool, clear);
        QFETCH(QByteArray, expected);
        BuildInput in = loaded(2, version);
        // The braces fill the requests in order QMX, Bluetooth, scan, clear, as the expected bytes
        // of each row bear out.
        in.requests = {qmx, bt, scan, clear};
        QCOMPARE(records(in), expected);
    }

    // Each row starts from setupExample, so the block matches the file and only the edit decides.
    // A change in the high nibble of byte 4 (0x9A against 0xEA) or in byte 7 is ignored. A change
    // in its low nibble (0x9B) writes the record. A calibration-only change counts only when the
    // firmware passes the gate.
    void setupRecord_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("equal to the file") << Edit([](BuildInput &) {}) << QByteArray();
        QTest::newRow("byte 0 differs")
            << Edit([](BuildInput &in) { in.state.gRawFileData[cfg::kSetupBlock] = 0; }) << kSetupFull;
        QTest::newRow("amplifier status only")
            << Edit([](BuildInput &in) { in.state.gRawFileData[cfg::kSetupBlock + 4] = 0xEA; }) << QByteArray();
        QTest::newRow("speaker grounding")
            << Edit([](BuildInput &in) { in.state.gRawFileData[cfg::kSetupBlock + 4] = 0x9B; }) << kSetupFull;
        QTest::newRow("speaker load only")
            << Edit([](BuildInput &in) { in.state.gRawFileData[cfg::kSetupBlock + 7] = 0; }) << QByteArray();
        QTest::newRow("calibration only")
            << Edit([](BuildInput &in) { in.state.gRawFileData[cfg::kSetupBlock + 11] = 0; }) << kSetupFull;
        QTest::newRow("calibration low byte only")
            << Edit([](BuildInput &in) { in.state.gRawFileData[cfg::kSetupBlock + 8] = 0; }) << kSetupFull;
        QTest::newRow("calibration only, gate fails") << Edit([](BuildInput &in) {
            in.state.gFver[0] = 14;
            in.state.gRawFileData[cfg::kSetupBlock + 11] = 0;
        }) << QByteArray();
        // With patch 14 the gate fails, so an edit to byte 0 writes the short form without
        // calibration bytes.
        QTest::newRow("short form") << Edit([](BuildInput &in) {
            in.state.gFver[0] = 14;
            in.state.gRawFileData[cfg::kSetupBlock] = 0;
        }) << kSetupShort;
        // Off the setup page, with no earlier setup save, no record is written even though the
        // block differs.
        QTest::newRow("another page") << Edit([](BuildInput &in) {
            in.page = 0;
            in.state.gRawFileData[cfg::kSetupBlock] = 0;
        }) << QByteArray();
        // Off the page the last save's record goes again, whatever the block
        // holds; on it, the block decides.
        const auto savedBefore = [](int page) {
            return Edit([=](BuildInput &in) {
                in.page = page;
                in.state.gSetFileCmpSetup = {0x5A, 0xA5, 0x01, 0x02, 0x03, 0x04, 0x25, 0x06, 0x07};
                in.state.gSetupLocal[0] = 0x13;
            });
        };
        QTest::newRow("another page, after a setup save")
            << savedBefore(0) << QByteArray("5a a5 01 02 03 04 25 06 07");
        // On the setup page the record is built from the block, with byte 0 now 0x13, and the
        // saved copy is not used.
        QTest::newRow("setup page, after a setup save")
            << savedBefore(setfile::kSetupPage) << QByteArray("5a a5 13 34 56 78 2a 80 80 8f 01 98 03");
        // The gate passes for 1.0.15 and 1.1.0 and fails for 1.0.14 and 2.0.0, with only the
        // calibration byte differing.
        const auto gate = [](int major, int minor, int patch) {
            return Edit([=](BuildInput &in) {
                in.state.gFver = {std::uint8_t(patch), std::uint8_t(minor), std::uint8_t(major), 0};
                in.state.gRawFileData[cfg::kSetupBlock + 11] = 0;
            });
        };
        QTest::newRow("gate 1.0.14") << gate(1, 0, 14) << QByteArray();
        QTest::newRow("gate 1.0.15") << gate(1, 0, 15) << kSetupFull;
        QTest::newRow("gate 1.1.0") << gate(1, 1, 0) << kSetupFull;
        QTest::newRow("gate 2.0.0") << gate(2, 0, 0) << QByteArray();
        // The four bytes after the short form are worked from the counts. Equal counts give 00 00
        // in the last pair, and a low count of 0 gives 00 00 in the first.
        QTest::newRow("counts 0 and 0") << Edit([](BuildInput &in) { setCalibration(in, 0, 0); })
                                        << kSetupShort + " 00 00 00 00";
        QTest::newRow("count 9999") << Edit([](BuildInput &in) { setCalibration(in, 9999, 9999); })
                                    << kSetupShort + " f0 1d 00 00";
        QTest::newRow("count 65535") << Edit([](BuildInput &in) { setCalibration(in, 0, 65535); })
                                     << kSetupShort + " 00 00 37 c4";
        QTest::newRow("entry form 130 kHz") << Edit([](BuildInput &in) { setCalibration(in, 130, 130); })
                                            << kSetupShort + " 64 00 00 00";
    }
    // result.setupRecord must hold exactly the setup bytes found in data, and be empty when no
    // setup record is written.
    void setupRecord()
    {
        QFETCH(Edit, edit);
        QFETCH(QByteArray, expected);
        BuildInput in = setupExample();
        edit(in);
        const auto result = setfile::build(in);
        QCOMPARE(hex(result.data, 1), expected);
        QCOMPARE(hex(result.setupRecord), expected);
        QCOMPARE(result.refusal, Refusal::None);
    }

    // A high count below the low count is refused only when the full setup record would be
    // written: on the setup page, past the gate, and with some block byte differing from the file.
    // A saved record repeated off the page is not checked.
    void reversedCalibration_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("refused");
        // 1720 against 1720 is accepted and 1720 against 1719 is refused.
        QTest::newRow("high = low") << Edit([](BuildInput &in) { setCalibration(in, 1720, 1720); }) << false;
        QTest::newRow("high = low - 1") << Edit([](BuildInput &in) { setCalibration(in, 1720, 1719); })
                                        << true;
        QTest::newRow("another page") << Edit([](BuildInput &in) {
            setCalibration(in, 1720, 520);
            in.page = 3;
        }) << false;
        QTest::newRow("another page, after a setup save") << Edit([](BuildInput &in) {
            setCalibration(in, 1720, 520);
            in.page = 3;
            in.state.gSetFileCmpSetup = {0x5A, 0xA5, 0x12, 0x34, 0x56, 0x78, 0x2A, 0x80, 0x80};
        }) << false;
        QTest::newRow("without the gate") << Edit([](BuildInput &in) {
            setCalibration(in, 1720, 520);
            in.state.gFver[0] = 14;
        }) << false;
        QTest::newRow("as the file holds it") << Edit([](BuildInput &in) {
            setCalibration(in, 1720, 520);
            for (int i = 8; i < 12; ++i)
                in.state.gRawFileData[cfg::kSetupBlock + i] = in.state.gSetupLocal[i];
        }) << false;
        QTest::newRow("as the file holds it, another byte edited") << Edit([](BuildInput &in) {
            setCalibration(in, 1720, 520);
            for (int i = 8; i < 12; ++i)
                in.state.gRawFileData[cfg::kSetupBlock + i] = in.state.gSetupLocal[i];
            in.state.gSetupLocal[0] = 0x13;
        }) << true;
    }
    void reversedCalibration()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, refused);
        BuildInput in = setupExample();
        edit(in);
        QCOMPARE(setfile::build(in).refusal, refused ? Refusal::ReversedCalibration : Refusal::None);
    }

    // A refused build still returns data, here holding the full setup record worked from the
    // reversed counts.
    void reversedCalibrationWouldWrap()
    {
        BuildInput in = setupExample();
        setCalibration(in, 1720, 520);
        const auto result = setfile::build(in);
        QCOMPARE(result.refusal, Refusal::ReversedCalibration);
        QCOMPARE(hex(result.data, 1), kSetupShort + " 27 05 ee 2b");
    }

    // The order record is 0x21, the echo byte from the file image (0xE5 here), then 50 table
    // entries, active ones first and 0xFF after. It is written only when all of these hold: the
    // table differs from its compared copy, at least one entry is active, the version is 5 or
    // more, and the header is at least 33 bytes long.
    void dabOrder_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("headerLength");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("expected");
        const Edit moved = [](BuildInput &in) {
            in.state.dab.gDABActiveCnt = 3;
            in.state.dab.gDABReorderTbl = {2, 0, 1};
            in.state.dab.gDABReorderTblCmp = {0, 1, 2};
        };
        // Three entries and 47 fillers make the 50.
        const QByteArray movedRecord = "21 e5 02 00 01 " + repeat("ff", 47);
        QTest::newRow("moved") << 5 << 40 << moved << movedRecord;
        QTest::newRow("moved back") << 5 << 40 << Edit([](BuildInput &in) {
            in.state.dab.gDABActiveCnt = 3;
            in.state.dab.gDABReorderTbl = in.state.dab.gDABReorderTblCmp = {0, 1, 2};
        }) << QByteArray();
        // A DAB clear request keeps the order record and puts the reset record before it.
        QTest::newRow("kept with a clear request") << 5 << 40 << Edit([=](BuildInput &in) {
            moved(in);
            in.requests.dabClear = true;
        }) << "c3 3c 0c " + movedRecord;
        QTest::newRow("none active") << 5 << 40 << Edit([](BuildInput &in) {
            in.state.dab.gDABReorderTbl = {2, 0, 1};
        }) << QByteArray();
        QTest::newRow("version 4") << 4 << 40 << moved << QByteArray();
        QTest::newRow("no DAB table") << 5 << 32 << moved << QByteArray();
        QTest::newRow("one table byte") << 5 << 33 << moved << movedRecord;
        // With all 50 active no filler remains, and the entries are written as stored, 49 down to
        // 0.
        QTest::newRow("50 active") << 7 << 40 << Edit([](BuildInput &in) {
            in.state.dab.gDABActiveCnt = 50;
            for (int i = 0; i < 50; ++i)
                in.state.dab.gDABReorderTbl[i] = static_cast<std::uint8_t>(49 - i);
        }) << "21 e5 " + [] {
            QByteArrayList entries;
            for (int i = 49; i >= 0; --i)
                entries << QByteArray::number(i, 16).rightJustified(2, '0');
            return entries.join(' ');
        }();
        // A load of "Zero", "One", "Two" on channel 12, the last two selected,
        // after an earlier file had ordinal 0 third in its order; then the
        // person selects "Zero", which goes to the end of the list.
        QTest::newRow("selected where an earlier file's entry was") << 7 << 40 << Edit([](BuildInput &in) {
            // Writes the file's selection bytes; the new selection differs from them, so a
            // selection record (09 e5 cc 07) follows the order record.
            putImage(in, cfg::kDabTable, {0x8C, 0x07});
            dab::DabTables &t = in.state.dab;
            // Both the table and its compared copy start as 2, 1, 0, the earlier file's order.
            t.gDABReorderTbl = t.gDABReorderTblCmp = {2, 1, 0};
            t.clearForLoad();
            t.addEnsemble(12, false);
            t.addStation(true, false);
            t.addStation(true, false);
            t.setDefaultOrder();
            // Marking slot 1 selected and raising the count stands for the person's selection of
            // "Zero". updateOrderTable then puts ordinal 0 after the two already selected, giving
            // 01 02 00.
            t.gDABFileBits[12][1] |= dab::kStationSelected;
            ++t.gDABActiveCnt;
            dab::updateOrderTable(in.state.gCFGVersion, t.gDABFileBits, t.gDABActiveCnt, t.gDABReorderTbl);
        }) << "21 e5 01 02 00 " + repeat("ff", 47) + " 09 e5 cc 07";
        // Only the first 50 entries are read: 49 zeros and the 7 at index 49.
        QTest::newRow("count above 50 reads 50") << 7 << 40 << Edit([](BuildInput &in) {
            in.state.dab.gDABActiveCnt = 60;
            in.state.dab.gDABReorderTbl[49] = 7;
        }) << "21 e5 " + repeat("00", 49) + " 07";
    }
    void dabOrder()
    {
        QFETCH(int, version);
        QFETCH(int, headerLength);
        QFETCH(Edit, edit);
        QFETCH(QByteArray, expected);
        BuildInput in = loaded(2, version, headerLength);
        // The order and selection records both copy this file byte as their second byte.
        in.state.gRawFileData[cfg::kDabEchoByte] = 0xE5;
        edit(in);
        QCOMPARE(records(in), expected);
    }

    // The selection record is 0x09, the echo byte, then for each channel with stations a channel
    // byte followed by packed station bits. A station takes one bit at versions above 0 and two at
    // version 0. The station 0xC1 shows the difference: c3 4c at version 0 against c3 0a at
    // version 6.
    void dabSelection_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("expected");
        const Edit example = [](BuildInput &in) {
            putStations(in, 12, {0x41, 0x40, 0x41, 0x41, 0x40, 0x40, 0x41, 0x40, 0x41});
        };
        QTest::newRow("worked example") << 6 << example << QByteArray("09 e5 cc 59 05");
        QTest::newRow("two bits per station")
            << 0 << Edit([](BuildInput &in) { putStations(in, 3, {0x41, 0x40, 0xC1, 0x40}); })
            << QByteArray("09 e5 c3 4c");
        QTest::newRow("secondary flag only at version 0")
            << 6 << Edit([](BuildInput &in) { putStations(in, 3, {0x41, 0x40, 0xC1, 0x40}); })
            << QByteArray("09 e5 c3 0a");
        // Seven stations fit in one packed byte and eight need a second; a channel with no station
        // selected is still written.
        QTest::newRow("7 stations")
            << 6 << Edit([](BuildInput &in) { putStations(in, 0, {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40}); })
            << QByteArray("09 e5 80 40");
        QTest::newRow("8 stations, none selected") << 6 << Edit([](BuildInput &in) {
            putStations(in, 5, {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40});
        }) << QByteArray("09 e5 85 40 02");
        QTest::newRow("slot 1 only") << 6 << Edit([](BuildInput &in) { putStations(in, 40, {0x41}); })
                                     << QByteArray("09 e5 e8");
        // An empty slot with nothing pending is passed over; with stations
        // pending it ends the channel.
        QTest::newRow("a gap with nothing pending")
            << 6 << Edit([](BuildInput &in) { putStations(in, 3, {0x41, 0x00, 0x41}); })
            << QByteArray("09 e5 c3 03");
        QTest::newRow("a gap with stations pending")
            << 6 << Edit([](BuildInput &in) { putStations(in, 3, {0x41, 0x41, 0x00, 0x41}); })
            << QByteArray("09 e5 c3 03");
        // Channels come out in ascending order whatever order they were filled in.
        QTest::newRow("channels ascending") << 6 << Edit([](BuildInput &in) {
            putStations(in, 3, {0x40});
            putStations(in, 1, {0x41});
        }) << QByteArray("09 e5 c1 83");
        // Without stations on any channel no record is written, and none is written when the
        // file's table already matches.
        QTest::newRow("no stations") << 6 << Edit([](BuildInput &) {}) << QByteArray();
        QTest::newRow("equal to the file") << 6 << Edit([=](BuildInput &in) {
            example(in);
            putImage(in, cfg::kDabTable, {0xCC, 0x59, 0x05});
        }) << QByteArray();
        // Selecting one more station changes one bit of the packed data: 0x59 becomes 0x79.
        QTest::newRow("one station toggled") << 6 << Edit([=](BuildInput &in) {
            example(in);
            putImage(in, cfg::kDabTable, {0xCC, 0x59, 0x05});
            in.state.dab.gDABFileBits[12][2] = 0x41;
        }) << QByteArray("09 e5 cc 79 05");
        // A DAB clear request drops the selection record and writes only the reset record.
        QTest::newRow("clear request drops it") << 6 << Edit([=](BuildInput &in) {
            example(in);
            in.requests.dabClear = true;
        }) << QByteArray("c3 3c 0c");
        // A rescan alone, with the selection unchanged, writes only the reset record with its scan
        // flags.
        QTest::newRow("rescan alone") << 6 << Edit([=](BuildInput &in) {
            example(in);
            putImage(in, cfg::kDabTable, {0xCC, 0x59, 0x05});
            in.requests.dabScan = true;
        }) << QByteArray("c3 3c 0a");
    }
    void dabSelection()
    {
        QFETCH(int, version);
        QFETCH(Edit, edit);
        QFETCH(QByteArray, expected);
        BuildInput in = loaded(2, version, 200);
        in.state.gRawFileData[cfg::kDabEchoByte] = 0xE5;
        edit(in);
        QCOMPARE(records(in), expected);
    }

    // A channel with all 160 slots filled and every odd slot selected packs into 28 bytes at one
    // bit per station and 54 at two.
    void dabSelectionFullChannel_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("items");
        QTest::newRow("one bit") << 6 << 28;
        QTest::newRow("two bits") << 0 << 54;
    }
    void dabSelectionFullChannel()
    {
        QFETCH(int, version);
        QFETCH(int, items);
        BuildInput in = loaded(2, version, 200);
        for (int slot = 1; slot <= 160; ++slot)
            in.state.dab.gDABFileBits[7][slot] = slot % 2 ? 0x41 : 0x40;
        in.state.dab.gDABFileBits[7][161] = 0x40;   // past the last slot: never read
        const auto data = setfile::build(in).data;
        // The header byte, 0x09 and the echo byte come before the items, and data[3] is the
        // channel byte for channel 7.
        QCOMPARE(int(data.size()), 1 + 2 + items);
        QCOMPARE(data[3], std::uint8_t(0xC7));
        const int last = data.back();
        // At version 0 every packed byte must lie in 0x40 to 0x7F. At other versions only the last
        // byte is checked, for the range 0x08 to 0x0F.
        if (version == 0) {
            for (std::size_t i = 4; i < data.size(); ++i)
                QVERIFY2(data[i] >= 0x40 && data[i] <= 0x7F, qPrintable(QString::number(i)));
        } else {
            QVERIFY(last >= 0x08 && last <= 0x0F);
        }
    }

    // The data limit is 141 bytes. 25 channels with one station give 114 + 2 + 25 = 141 and a
    // 142-byte file, while 26 channels give 142 and are refused as too large. A clear request
    // drops the selection record, leaving 114 data bytes and a 115-byte file.
    void sizeBounds_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<int>("fileSize");   // 0: refused
        QTest::newRow("141 data bytes") << 25 << false << 142;
        QTest::newRow("142 data bytes") << 26 << false << 0;
        QTest::newRow("142 with clear request") << 26 << true << 115;
        // 41 fully selected channels would run far past the limit, yet with a clear request the
        // file still ends at 115 bytes.
        QTest::newRow("rolled back past the end") << 41 << true << 115;
    }
    void sizeBounds()
    {
        QFETCH(int, channels);
        QFETCH(bool, clear);
        QFETCH(int, fileSize);
        BuildInput in = everyRecord(channels);
        in.requests.dabClear = clear;
        // Only the 41-channel row fills every slot of each channel with a selected station.
        if (channels == 41) {
            for (int c = 0; c < 41; ++c)
                for (int slot = 1; slot <= 160; ++slot)
                    in.state.dab.gDABFileBits[c][slot] = 0x41;
        }
        const auto result = setfile::build(in);
        if (fileSize == 0) {
            QCOMPARE(result.refusal, Refusal::TooLarge);
        } else {
            QCOMPARE(result.refusal, Refusal::None);
            QCOMPARE(setfile::fileBytes(result.data).size(), fileSize);
        }
        // Every record of fixed size is there, in order.
        QCOMPARE(result.data[1], setfile::kDeviceNameMarker);
        // The offsets follow from the record sizes: name 34 bytes from 1, basic 11 from 35, reset
        // 3 from 46, setup 13 from 49, then DAB order from 62. They hold for the refused row too.
        QCOMPARE(result.data[35], setfile::kBasicMarker);
        QCOMPARE(result.data[46], setfile::kResetMarker);
        QCOMPARE(result.data[49], setfile::kSetupMarker);
        QCOMPARE(result.data[62], setfile::kDabOrderMarker);
    }

    // fileBytes' last byte makes the byte sum of the whole file, header byte included, a multiple
    // of 256; checked on the largest accepted build.
    void checkByteMakesSumZero()
    {
        BuildInput in = everyRecord(25);
        const QByteArray file = setfile::fileBytes(setfile::build(in).data);
        int sum = 0;
        for (char byte : file)
            sum += static_cast<std::uint8_t>(byte);
        QCOMPARE(sum % 256, 0);
    }

    // A count of 0 (nothing saved yet) counts as different. The header byte at index 0 is not
    // compared, so data and baseline of one byte each match. A data length other than count counts
    // as different.
    void baselineComparison_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("baseline");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("differs");
        QTest::newRow("nothing saved yet") << QByteArray("\x61", 1) << QByteArray() << 0 << true;
        QTest::newRow("header alone is not compared") << QByteArray("\x61", 1) << QByteArray("\x00", 1) << 1
                                                     << false;
        QTest::newRow("same bytes") << QByteArray("\x61\xc3\x3c\x01") << QByteArray("\x61\xc3\x3c\x01") << 4
                                    << false;
        QTest::newRow("one byte") << QByteArray("\x61\xc3\x3c\x01") << QByteArray("\x61\xc3\x3c\x02") << 4
                                  << true;
        QTest::newRow("length") << QByteArray("\x61", 1) << QByteArray("\x61\xc3\x3c\x01") << 4 << true;
    }
    void baselineComparison()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, baseline);
        QFETCH(int, count);
        QFETCH(bool, differs);
        std::vector<std::uint8_t> bytes(data.begin(), data.end());
        // stored is zero past the baseline's bytes; only count says how much of it is meant to be
        // compared.
        std::array<int, kSetFileCmpSize> stored{};
        for (int i = 0; i < baseline.size(); ++i)
            stored[i] = static_cast<std::uint8_t>(baseline[i]);
        QCOMPARE(setfile::differsFromBaseline(bytes, stored, count), differs);
    }

    // Mode 1 writes the sequence, CR LF, then the device name. Mode 0 leaves out the sequence but
    // keeps the CR LF. Each character becomes one Latin-1 byte.
    void usbModeFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("sequential") << 1 << "/::0" << "Zantor Design WPX-3.2.5"
                                    << QByteArray("/::0\r\nZantor Design WPX-3.2.5");
        QTest::newRow("random") << 0 << "/::0" << "D" << QByteArray("\r\nD");
        QTest::newRow("Latin-1 kept byte for byte")
            << 1 << QStringLiteral("/:\u00E9:1") << QStringLiteral("Caf\u00E9")
            << QByteArray("/:\xE9:1\r\nCaf\xE9");
    }
    void usbModeFile()
    {
        QFETCH(int, mode);
        QFETCH(QString, sequence);
        QFETCH(QString, device);
        QFETCH(QByteArray, expected);
        QCOMPARE(setfile::usbModeFileBytes(mode, sequence, device), expected);
    }
};

// The moc file included after this holds the Q_OBJECT code for the test class, which is declared
// in a .cpp file and so needs its own moc include.
QMX_TEST_MAIN(TestSetFileBuild)
#include "tst_setfilebuild.moc"
