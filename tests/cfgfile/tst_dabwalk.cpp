// The DAB table walk: stations, flags, labels, counts, order and the checks
// that refuse a table.
#include "CfgFixture.h"
#include "TestMain.h"

#include "app/LevelTables.h"
#include "cfgfile/CfgDecode.h"
#include "cfgfile/DabTableWalk.h"

#include <QtTest>

using namespace cfg;

namespace {

struct Walked {
    DabWalk walk;
    dab::DabTables tables;
    std::vector<Alert> alerts;
    int lastOffset = 0;
};

Walked walkFile(const QByteArray &file, bool holdsFile = true, dab::DabTables start = {})
{
    const FileCheck check = checkFile(file);
    Q_ASSERT(!check.refused);
    const Header header = decodeHeader(check.image);
    Walked result;
    result.lastOffset = check.lastOffset;
    result.tables = std::move(start);
    result.walk = walkDabTable(check.image, check.lastOffset, header.nameOffset, header.cfgVersion,
                               holdsFile, makeChannelLabels(), result.tables, result.alerts);
    return result;
}

// No device name; the given table and names area.
QByteArray tableFile(std::uint8_t format, std::vector<std::uint8_t> table, QByteArray names)
{
    CfgFixture f;
    f.formatByte = format;
    f.dabTable = std::move(table);
    f.names = std::move(names);
    return f.build();
}

// Labels "L1", "L2", ... for `count` ensembles and stations, in the label
// format of `format`'s version: seven-bit before 6, EBU Latin from 6 on.
QByteArray labels(int count, std::uint8_t format = 0x15)
{
    QByteArray names;
    for (int i = 1; i <= count; ++i) {
        const QByteArray text = "L" + QByteArray::number(i);
        names += (format & 0x0F) >= 6 ? CfgFixture::ebuLatin(text) : CfgFixture::sevenBit(text);
    }
    return names;
}

// The format bytes of versions 1..7, one row each.
void addLaterVersionRows()
{
    QTest::addColumn<int>("format");
    for (int version = 1; version <= 7; ++version)
        QTest::addRow("version %d", version) << (0x10 | version);
}

QList<int> flagsOf(const dab::DabTables &t, int channel, int count)
{
    QList<int> flags;
    for (int s = 1; s <= count; ++s)
        flags << t.gDABFileBits[channel][s];
    return flags;
}

QList<int> reorderOf(const dab::DabTables &t, const ReorderTable &order)
{
    QList<int> entries;
    for (int k = 0; k < t.gDABActiveCnt; ++k)
        entries << order[k];
    return entries;
}

const Alert kRange{text::dabRangeMessage, text::placeBack};
const Alert kLength{text::dabLengthMessage, text::placeBack};
const Alert kFileSize{text::fileSizeMessage, text::placeBack};
const Alert kNames{text::namesMessage, QString()};

} // namespace

class TestDabWalk : public QObject {
    Q_OBJECT
private slots:
    void gateSkipsShortHeader();
    void emptyTableWithNameField();
    void emptyTableWarnsWhenLabelsRemain();
    void ensembleAndSixBitServiceByte_data();
    void ensembleAndSixBitServiceByte();
    void twoStationServiceByte_data();
    void twoStationServiceByte();
    void versionZeroPairs();
    void bytesWithoutStations_data();
    void bytesWithoutStations();
    void secondaryFromLabels_data();
    void secondaryFromLabels();
    void channelsOutOfOrder();
    void namesFallback();
    void orderBlock();
    void orderBlockNamingAStationTwice();
    void orderBlockChecks_data();
    void orderBlockChecks();
    void tableLimits_data();
    void tableLimits();
};

void TestDabWalk::gateSkipsShortHeader()
{
    // No device name and N = 31: no table stage. Flag bytes and counts are
    // cleared for every load; names and orders stay.
    CfgFixture f;
    f.headerLength = 31;
    dab::DabTables start;
    start.gDABFileBits[3][1] = 0x41;
    start.gDABScanCnt = 1;
    start.gDABReorderTbl[0] = 9;
    start.gDABNames[0] = QStringLiteral("old");
    const Walked w = walkFile(f.build(), true, start);
    QVERIFY(!w.walk.ran);
    QCOMPARE(w.tables.gDABFileBits[3][1], 0);
    QCOMPARE(w.tables.gDABScanCnt, 0);
    QCOMPARE(w.tables.gDABReorderTbl[0], 9);
    QCOMPARE(w.tables.gDABNames[0], QStringLiteral("old"));
    QVERIFY(w.alerts.empty());

    f.headerLength = 32;
    const Walked ran = walkFile(f.build());
    QVERIFY(ran.walk.ran);
    QCOMPARE(ran.walk.names.cursor, 32);
}

void TestDabWalk::emptyTableWithNameField()
{
    // WPX 3.1 with its name field and N = 40: the table range is empty.
    CfgFixture f;
    f.moduleByte = 0x01;
    f.headerLength = 40;
    const Walked w = walkFile(f.build());
    QVERIFY(w.walk.ran);
    QCOMPARE(w.walk.names.cursor, 40);
    QCOMPARE(w.tables.gDABScanCnt, 0);
    QVERIFY(w.alerts.empty());
}

void TestDabWalk::emptyTableWarnsWhenLabelsRemain()
{
    const QByteArray file = tableFile(0x15, {}, CfgFixture::sevenBit("AB"));
    const Walked w = walkFile(file);
    QCOMPARE(w.walk.names.cursor, 32);
    QCOMPARE(w.alerts, std::vector<Alert>{kFileSize});

    // After a failed sum check the file is not held: no warning.
    QVERIFY(walkFile(file, false).alerts.empty());
}

void TestDabWalk::ensembleAndSixBitServiceByte_data() { addLaterVersionRows(); }

void TestDabWalk::ensembleAndSixBitServiceByte()
{
    QFETCH(int, format);
    const auto f = static_cast<std::uint8_t>(format);
    // Channel 5 ("6B"): the ensemble's label first, then seven stations.
    const Walked w = walkFile(tableFile(f, {0xC5, 0x4D}, labels(8, f)));
    QCOMPARE(flagsOf(w.tables, 5, 8), (QList<int>{0x41, 0x40, 0x40, 0x41, 0x41, 0x40, 0x41, 0}));
    QCOMPARE(w.tables.gDABScanCnt, 7);
    QCOMPARE(w.tables.gDABActiveCnt, 4);
    QCOMPARE(w.tables.gDABFileNames[5][0], QStringLiteral("L1 - 6B"));
    QCOMPARE(w.tables.gDABFileNames[5][1], QStringLiteral("L2"));
    QCOMPARE(w.tables.gDABFileNames[5][7], QStringLiteral("L8"));
    QCOMPARE(w.tables.gDABNames[0], QStringLiteral("L2"));
    QCOMPARE(w.tables.gDABNames[6], QStringLiteral("L8"));
    QCOMPARE(reorderOf(w.tables, w.tables.gDABReorderTbl), (QList<int>{0, 3, 4, 6}));
    QCOMPARE(reorderOf(w.tables, w.tables.gDABReorderTblCmp), (QList<int>{0, 3, 4, 6}));
    // The labels end on the file check byte: no warning.
    QCOMPARE(w.walk.names.cursor, w.lastOffset);
    QVERIFY(w.alerts.empty());
}

void TestDabWalk::twoStationServiceByte_data() { addLaterVersionRows(); }

void TestDabWalk::twoStationServiceByte()
{
    QFETCH(int, format);
    const auto f = static_cast<std::uint8_t>(format);
    const Walked w = walkFile(tableFile(f, {0x82, 0x05}, labels(4, f)));
    QCOMPARE(flagsOf(w.tables, 2, 4), (QList<int>{0x40, 0x40, 0x41, 0}));
    QCOMPARE(w.tables.gDABScanCnt, 3);
    QCOMPARE(reorderOf(w.tables, w.tables.gDABReorderTbl), QList<int>{2});
    QCOMPARE(w.walk.names.cursor, w.lastOffset);
    QVERIFY(w.alerts.empty());
}

void TestDabWalk::versionZeroPairs()
{
    // 0x5B: three stations 01, 10, 11 (secondary, selected); 0x07: one, 11.
    const Walked w = walkFile(tableFile(0x10, {0x80, 0x5B, 0x07}, labels(6)));
    QCOMPARE(flagsOf(w.tables, 0, 6), (QList<int>{0x40, 0x41, 0xC0, 0xC1, 0xC1, 0}));
    QCOMPARE(w.tables.gDABScanCnt, 5);
    QCOMPARE(w.tables.gDABActiveCnt, 3);
    QVERIFY(w.alerts.empty());
}

void TestDabWalk::bytesWithoutStations_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("serviceByte");
    for (int version = 0; version <= 7; ++version)
        for (int serviceByte : {0x00, 0x01})
            QTest::addRow("v%d 0x%02x", version, serviceByte) << (0x10 | version) << serviceByte;
}

void TestDabWalk::bytesWithoutStations()
{
    QFETCH(int, format);
    QFETCH(int, serviceByte);
    const auto b = static_cast<std::uint8_t>(serviceByte);
    // Also before the first channel byte; no label is read for them.
    const auto f = static_cast<std::uint8_t>(format);
    const Walked w = walkFile(tableFile(f, {b, 0x83, b}, labels(2, f)));
    QVERIFY(!w.walk.stopped);
    QCOMPARE(w.tables.gDABScanCnt, 1);
    QCOMPARE(w.walk.names.cursor, w.lastOffset);
    QVERIFY(w.alerts.empty());
}

void TestDabWalk::secondaryFromLabels_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("names");
    QTest::newRow("version 3, seven-bit")
        << 0x13
        << CfgFixture::sevenBit("Ens") + CfgFixture::sevenBit("One", true) + CfgFixture::sevenBit("Two")
            + CfgFixture::sevenBit("Three", true);
    QTest::newRow("version 6, headed")
        << 0x16
        << CfgFixture::ebuLatin("Ens") + CfgFixture::utf8(QStringLiteral("One"), true)
            + CfgFixture::ebuLatin("Two") + CfgFixture::ucs2(QStringLiteral("Three"), true);
}

void TestDabWalk::secondaryFromLabels()
{
    QFETCH(int, format);
    QFETCH(QByteArray, names);
    // 0x06 carries two stations (selected, not selected). The first
    // station's label marks a secondary component, which it never takes.
    const Walked w = walkFile(tableFile(static_cast<std::uint8_t>(format), {0xC4, 0x06}, names));
    QCOMPARE(flagsOf(w.tables, 4, 3), (QList<int>{0x41, 0x41, 0xC0}));
    QCOMPARE(w.tables.gDABFileNames[4][3].left(5), QStringLiteral("Three"));
    QVERIFY(w.alerts.empty());
}

void TestDabWalk::channelsOutOfOrder()
{
    // Channel 7 (two stations, the second selected) before channel 2 (one,
    // selected): labels in table order, names and order in scan order.
    const Walked w = walkFile(tableFile(0x15, {0x87, 0x03, 0xC2}, labels(5)));
    QCOMPARE(w.tables.gDABFileNames[7][0], QStringLiteral("L1 - 6D"));
    QCOMPARE(w.tables.gDABFileNames[2][0], QStringLiteral("L4 - 5C"));
    QCOMPARE(w.tables.gDABNames[0], QStringLiteral("L5"));
    QCOMPARE(w.tables.gDABNames[1], QStringLiteral("L2"));
    QCOMPARE(w.tables.gDABNames[2], QStringLiteral("L3"));
    QCOMPARE(reorderOf(w.tables, w.tables.gDABReorderTbl), (QList<int>{0, 2}));
}

void TestDabWalk::namesFallback()
{
    // The third label has 16 bytes without an end mark: one alert; the
    // ensemble and its first station keep their names, the rest are
    // numbered by their count.
    const QByteArray names = CfgFixture::sevenBit("Ens") + CfgFixture::sevenBit("One") + QByteArray(16, 'A');
    const Walked w = walkFile(tableFile(0x15, {0xC5, 0x4D}, names));
    QCOMPARE(w.alerts, std::vector<Alert>{kNames});
    QVERIFY(w.walk.names.abandoned);
    QCOMPARE(w.tables.gDABFileNames[5][0], QStringLiteral("Ens - 6B"));
    QCOMPARE(w.tables.gDABFileNames[5][1], QStringLiteral("One"));
    for (int slot = 2; slot <= 7; ++slot)
        QCOMPARE(w.tables.gDABFileNames[5][slot], QStringLiteral("Station %1").arg(slot));
    QCOMPARE(w.tables.gDABScanCnt, 7);
}

void TestDabWalk::orderBlock()
{
    // Seven stations, four selected, shown in the order 6, 0, 4, 3. Two
    // bytes are left after the labels: a table with an order block never warns.
    std::vector<std::uint8_t> table{0xC5, 0x4D};
    const auto block = CfgFixture::orderBlock({6, 0, 4, 3});
    table.insert(table.end(), block.begin(), block.end());
    const Walked w = walkFile(tableFile(0x15, table, labels(8) + QByteArray("\x00\x80", 2)));
    QVERIFY(!w.walk.stopped);
    QCOMPARE(w.walk.names.cursor, w.lastOffset - 2);
    QVERIFY(w.alerts.empty());
    QCOMPARE(reorderOf(w.tables, w.tables.gDABReorderTbl), (QList<int>{6, 0, 4, 3}));
    QCOMPARE(reorderOf(w.tables, w.tables.gDABReorderTblCmp), (QList<int>{6, 0, 4, 3}));
}

void TestDabWalk::orderBlockNamingAStationTwice()
{
    // The order check repairs the working order; the loaded copy keeps the block.
    std::vector<std::uint8_t> table{0xC5, 0x4D};
    const auto block = CfgFixture::orderBlock({0, 0, 3, 4});
    table.insert(table.end(), block.begin(), block.end());
    const Walked w = walkFile(tableFile(0x15, table, labels(8)));
    QVERIFY(!w.walk.stopped);
    QCOMPARE(reorderOf(w.tables, w.tables.gDABReorderTbl), (QList<int>{0, 3, 4, 6}));
    QCOMPARE(reorderOf(w.tables, w.tables.gDABReorderTblCmp), (QList<int>{0, 0, 3, 4}));
}

void TestDabWalk::orderBlockChecks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QList<int>>("alert");  // 1 length, 2 range

    QTest::newRow("marker last, nothing selected")
        << tableFile(0x15, {0x85, 0x02, 0xB8}, labels(3)) << false << QList<int>{};
    QTest::newRow("marker last, one selected")
        << tableFile(0x15, {0xC5, 0xB8}, labels(2)) << true << QList<int>{1};
    QTest::newRow("one entry too many")
        << tableFile(0x15, {0xC5, 0xB8, 0x00, 0x00}, labels(2)) << true << QList<int>{1};
    QTest::newRow("entry = scan count")
        << tableFile(0x15, {0xC5, 0x02, 0xB8, 0x02}, labels(3)) << true << QList<int>{2};
    QTest::newRow("entry = scan count - 1")
        << tableFile(0x15, {0xC5, 0x02, 0xB8, 0x01}, labels(3)) << false << QList<int>{};
    QTest::newRow("version 0 accepts the block")
        << tableFile(0x10, {0xC5, 0xB8, 0x00}, labels(2)) << false << QList<int>{};
    // A block of more than 50 entries meets the length check first.
    std::vector<std::uint8_t> longBlock{0xC5, 0xB8};
    longBlock.insert(longBlock.end(), 51, 0x00);
    QTest::newRow("51 entries") << tableFile(0x15, longBlock, labels(2)) << true << QList<int>{1};
}

void TestDabWalk::orderBlockChecks()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, stopped);
    QFETCH(QList<int>, alert);
    dab::DabTables start;
    start.gDABReorderTbl[0] = 42;
    const Walked w = walkFile(file, true, start);
    QCOMPARE(w.walk.stopped, stopped);
    std::vector<Alert> expected;
    for (int a : alert)
        expected.push_back(a == 1 ? kLength : kRange);
    QCOMPARE(w.alerts, expected);
    if (!stopped && w.tables.gDABActiveCnt == 0)
        QCOMPARE(w.tables.gDABReorderTbl[0], 42);  // an empty block leaves the order as it was
}

void TestDabWalk::tableLimits_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("tableBytes");
    QTest::addColumn<bool>("stopped");

    const auto bytes = [](std::initializer_list<int> list) {
        QByteArray b;
        for (int v : list)
            b.append(static_cast<char>(v));
        return b;
    };
    QTest::newRow("channel 40") << 0x17 << bytes({0xA8}) << false;
    QTest::newRow("channel 41") << 0x17 << bytes({0xA9}) << true;
    QTest::newRow("channel 63") << 0x17 << bytes({0xBF}) << true;
    QTest::newRow("channel twice") << 0x17 << bytes({0x83, 0x84, 0x83}) << true;
    QTest::newRow("station before any channel") << 0x17 << bytes({0x02, 0x83}) << true;
    QTest::newRow("v0 station before any channel") << 0x10 << bytes({0x40, 0x83}) << true;
    QTest::newRow("v0 0x20 carries none") << 0x10 << bytes({0x20, 0x83}) << false;

    // 0x40: six stations. 1 + 26 x 6 = 157 in one channel.
    const QByteArray full = bytes({0x80}) + QByteArray(26, 0x40);
    QTest::newRow("157 in a channel") << 0x17 << full << false;
    QTest::newRow("160 in a channel") << 0x17 << full + bytes({0x08}) << false;
    QTest::newRow("161 in a channel") << 0x17 << full + bytes({0x10}) << true;

    // 157 + 1 + 42 = 200, then 0x04 adds two, 0x08 three.
    const QByteArray two = full + bytes({0x81}) + QByteArray(7, 0x40);
    QTest::newRow("202 in all") << 0x17 << two + bytes({0x04}) << false;
    QTest::newRow("203 in all") << 0x17 << two + bytes({0x08}) << true;

    // 0x7F: six selected stations. 1 + 48 = 49, then 0x21 adds one
    // selected, 0x07 two.
    const QByteArray selected = bytes({0xC0}) + QByteArray(8, 0x7F);
    QTest::newRow("50 selected") << 0x17 << selected + bytes({0x21}) << false;
    QTest::newRow("51 selected") << 0x17 << selected + bytes({0x07}) << true;
}

void TestDabWalk::tableLimits()
{
    QFETCH(int, format);
    QFETCH(QByteArray, tableBytes);
    QFETCH(bool, stopped);
    CfgFixture f;
    f.formatByte = static_cast<std::uint8_t>(format);
    f.dabTable.assign(tableBytes.begin(), tableBytes.end());
    const Walked w = walkFile(f.build());
    QCOMPARE(w.walk.stopped, stopped);
    // The labels of this table are not laid out; only the last alert counts.
    if (stopped)
        QCOMPARE(w.alerts.back(), kRange);
}

QMX_TEST_MAIN(TestDabWalk)
#include "tst_dabwalk.moc"
