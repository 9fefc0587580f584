// The DAB table walk: stations, flags, counts, order and the checks that
// refuse a table, with a label reader that records its calls.
#include "CfgFixture.h"
#include "TestMain.h"

#include "cfgfile/CfgDecode.h"
#include "cfgfile/DabTableWalk.h"

#include <QtTest>

#include <set>

using namespace cfg;

namespace {

struct Call {
    bool isEnsemble;
    int channelIndex;
    int scanCnt;
};

// Each label takes two bytes of the names area; calls listed in
// `secondaryCalls` (0-based) report a secondary service component.
struct RecordingReader {
    std::vector<Call> calls;
    std::set<int> secondaryCalls;

    LabelReader reader()
    {
        return [this](bool isEnsemble, int channelIndex, int, DabTables &tables, bool &secondary,
                      std::vector<Alert> &) {
            secondary = secondaryCalls.count(static_cast<int>(calls.size())) > 0;
            calls.push_back({isEnsemble, channelIndex, tables.scanCnt});
            tables.namePtr += 2;
            return isEnsemble ? QStringLiteral("E%1").arg(channelIndex)
                              : QStringLiteral("S%1").arg(tables.scanCnt);
        };
    }
};

struct Walked {
    DabWalk walk;
    DabTables tables;
    std::vector<Alert> alerts;
};

Walked walkFile(const QByteArray &file, RecordingReader &labels, bool holdsFile = true,
                DabTables start = {})
{
    const FileCheck check = checkFile(file);
    Q_ASSERT(!check.refused);
    const Header header = decodeHeader(check.image);
    Walked result;
    result.tables = std::move(start);
    result.walk = walkDabTable(check.image, check.lastOffset, header.nameOffset, header.cfgVersion,
                               holdsFile, labels.reader(), result.tables, result.alerts);
    return result;
}

// Format `format`, no device name, the given table and `labels` label
// bytes of two each (so the names area ends on the file check byte).
QByteArray tableFile(std::uint8_t format, std::vector<std::uint8_t> table, int labels)
{
    CfgFixture f;
    f.formatByte = format;
    f.dabTable = std::move(table);
    f.names = QByteArray(2 * labels, 'n');
    return f.build();
}

QList<int> flagsOf(const DabTables &t, int channel, int count)
{
    QList<int> flags;
    for (int s = 1; s <= count; ++s)
        flags << t.fileBits[channel][s];
    return flags;
}

QList<int> reorderOf(const DabTables &t)
{
    QList<int> order;
    for (int k = 0; k < t.activeCnt; ++k)
        order << t.reorder[k];
    return order;
}

const Alert kRange{text::dabRangeMessage, text::placeBack};
const Alert kLength{text::dabLengthMessage, text::placeBack};
const Alert kFileSize{text::fileSizeMessage, text::placeBack};

} // namespace

class TestDabWalk : public QObject {
    Q_OBJECT
private slots:
    void gateSkipsShortHeader();
    void emptyTableWithNameField();
    void emptyTableWarnsWhenLabelsRemain();
    void ensembleAndSixBitServiceByte();
    void twoStationServiceByte();
    void versionZeroPairs();
    void bytesWithoutStations_data();
    void bytesWithoutStations();
    void secondaryFromLabel();
    void channelsOutOfOrder();
    void orderBlock();
    void orderBlockChecks_data();
    void orderBlockChecks();
    void tableLimits_data();
    void tableLimits();
};

void TestDabWalk::gateSkipsShortHeader()
{
    // No device name and N = 31: no table stage; earlier tables stay.
    CfgFixture f;
    f.headerLength = 31;
    DabTables start;
    start.namePtr = 77;
    start.reorder[0] = 9;
    start.names[0] = QStringLiteral("old");
    RecordingReader labels;
    const Walked w = walkFile(f.build(), labels, true, start);
    QVERIFY(!w.walk.ran);
    QCOMPARE(w.tables.namePtr, 77);
    QCOMPARE(w.tables.reorder[0], 9);
    QCOMPARE(w.tables.names[0], QStringLiteral("old"));
    QVERIFY(labels.calls.empty());
    QVERIFY(w.alerts.empty());

    f.headerLength = 32;
    const Walked ran = walkFile(f.build(), labels);
    QVERIFY(ran.walk.ran);
    QCOMPARE(ran.tables.namePtr, 32);
}

void TestDabWalk::emptyTableWithNameField()
{
    // WPX 3.1 with its name field and N = 40: the table range is empty.
    CfgFixture f;
    f.moduleByte = 0x01;
    f.headerLength = 40;
    RecordingReader labels;
    const Walked w = walkFile(f.build(), labels);
    QVERIFY(w.walk.ran);
    QVERIFY(labels.calls.empty());
    QCOMPARE(w.tables.namePtr, 40);
    QCOMPARE(w.tables.scanCnt, 0);
    QVERIFY(w.alerts.empty());
}

void TestDabWalk::emptyTableWarnsWhenLabelsRemain()
{
    CfgFixture f;
    f.names = QByteArray("\x41\xC2");
    RecordingReader labels;
    const Walked w = walkFile(f.build(), labels);
    QCOMPARE(w.tables.namePtr, 32);
    QCOMPARE(w.alerts, std::vector<Alert>{kFileSize});

    // After a failed sum check the file is not held: no warning.
    const Walked quiet = walkFile(f.build(), labels, false);
    QVERIFY(quiet.alerts.empty());
}

void TestDabWalk::ensembleAndSixBitServiceByte()
{
    RecordingReader labels;
    const Walked w = walkFile(tableFile(0x17, {0xC5, 0x4D}, 8), labels);
    QCOMPARE(flagsOf(w.tables, 5, 8), (QList<int>{0x41, 0x40, 0x40, 0x41, 0x41, 0x40, 0x41, 0}));
    QCOMPARE(w.tables.scanCnt, 7);
    QCOMPARE(w.tables.activeCnt, 4);
    QCOMPARE(labels.calls.size(), size_t(8));
    QVERIFY(labels.calls[0].isEnsemble);
    QCOMPARE(labels.calls[0].channelIndex, 5);
    QCOMPARE(labels.calls[0].scanCnt, 1);  // counted before its label
    QVERIFY(!labels.calls[1].isEnsemble);
    QCOMPARE(labels.calls[7].scanCnt, 7);
    QCOMPARE(w.tables.fileNames[5][0], QStringLiteral("E5"));
    QCOMPARE(w.tables.fileNames[5][7], QStringLiteral("S7"));
    QCOMPARE(reorderOf(w.tables), (QList<int>{0, 3, 4, 6}));
    QCOMPARE(w.tables.reorderCmp[3], 6);
    QCOMPARE(w.tables.names[6], QStringLiteral("S7"));
    QVERIFY(w.alerts.empty());  // the labels end on the file check byte
}

void TestDabWalk::twoStationServiceByte()
{
    RecordingReader labels;
    const Walked w = walkFile(tableFile(0x11, {0x82, 0x05}, 4), labels);
    QCOMPARE(flagsOf(w.tables, 2, 4), (QList<int>{0x40, 0x40, 0x41, 0}));
    QCOMPARE(w.tables.activeCnt, 1);
    QCOMPARE(reorderOf(w.tables), QList<int>{2});
}

void TestDabWalk::versionZeroPairs()
{
    RecordingReader labels;
    const Walked w = walkFile(tableFile(0x10, {0x80, 0x5B, 0x07}, 6), labels);
    QCOMPARE(flagsOf(w.tables, 0, 6), (QList<int>{0x40, 0x41, 0xC0, 0xC1, 0xC1, 0}));
    QCOMPARE(w.tables.scanCnt, 5);
    QCOMPARE(w.tables.activeCnt, 3);
}

void TestDabWalk::bytesWithoutStations_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("serviceByte");
    QTest::newRow("v0 0x00") << 0x10 << 0x00;
    QTest::newRow("v0 0x01") << 0x10 << 0x01;
    QTest::newRow("v7 0x00") << 0x17 << 0x00;
    QTest::newRow("v7 0x01") << 0x17 << 0x01;
}

void TestDabWalk::bytesWithoutStations()
{
    QFETCH(int, format);
    QFETCH(int, serviceByte);
    const auto b = static_cast<std::uint8_t>(serviceByte);
    // Also before the first channel byte.
    RecordingReader labels;
    const Walked w = walkFile(tableFile(static_cast<std::uint8_t>(format), {b, 0x83, b}, 2), labels);
    QVERIFY(!w.walk.stopped);
    QCOMPARE(w.tables.scanCnt, 1);
    QCOMPARE(labels.calls.size(), size_t(2));
}

void TestDabWalk::secondaryFromLabel()
{
    // Calls: 0 ensemble, 1 first station, 2 and 3 the stations of 0x06
    // (selected, not selected). The first station never takes the mark.
    RecordingReader labels;
    labels.secondaryCalls = {1, 3};
    const Walked w = walkFile(tableFile(0x16, {0xC4, 0x06}, 4), labels);
    QCOMPARE(flagsOf(w.tables, 4, 3), (QList<int>{0x41, 0x41, 0xC0}));
}

void TestDabWalk::channelsOutOfOrder()
{
    // Channel 7 (two stations, second selected) before channel 2 (one, selected).
    RecordingReader labels;
    const Walked w = walkFile(tableFile(0x17, {0x87, 0x03, 0xC2}, 5), labels);
    QCOMPARE(labels.calls[0].channelIndex, 7);
    QCOMPARE(labels.calls[3].channelIndex, 2);
    QCOMPARE(w.tables.names[0], QStringLiteral("S3"));  // channel 2's station, counted third
    QCOMPARE(w.tables.names[1], QStringLiteral("S1"));
    QCOMPARE(w.tables.names[2], QStringLiteral("S2"));
    QCOMPARE(reorderOf(w.tables), (QList<int>{0, 2}));
}

void TestDabWalk::orderBlock()
{
    // Channel 5 with seven stations, four selected, shown in the order 6, 0, 4, 3.
    std::vector<std::uint8_t> table{0xC5, 0x4D};
    const auto block = CfgFixture::orderBlock({6, 0, 4, 3});
    table.insert(table.end(), block.begin(), block.end());
    // Two label bytes too few: a table with an order block never warns.
    CfgFixture f;
    f.dabTable = table;
    f.names = QByteArray(14, 'n');
    RecordingReader labels;
    const Walked w = walkFile(f.build(), labels);
    QVERIFY(!w.walk.stopped);
    QVERIFY(w.alerts.empty());
    QCOMPARE(reorderOf(w.tables), (QList<int>{6, 0, 4, 3}));
    QCOMPARE(w.tables.reorderCmp[0], 6);
    QCOMPARE(w.tables.names[6], QStringLiteral("S7"));
}

void TestDabWalk::orderBlockChecks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QList<int>>("alert");  // 0 none, 1 length, 2 range

    QTest::newRow("marker last, nothing selected")
        << tableFile(0x17, {0x85, 0x02, 0xB8}, 3) << false << QList<int>{};
    QTest::newRow("marker last, one selected")
        << tableFile(0x17, {0xC5, 0xB8}, 2) << true << QList<int>{1};
    QTest::newRow("one entry too many")
        << tableFile(0x17, {0xC5, 0xB8, 0x00, 0x00}, 2) << true << QList<int>{1};
    QTest::newRow("entry = scan count")
        << tableFile(0x17, {0xC5, 0x02, 0xB8, 0x02}, 3) << true << QList<int>{2};
    QTest::newRow("entry = scan count - 1")
        << tableFile(0x17, {0xC5, 0x02, 0xB8, 0x01}, 3) << false << QList<int>{};
    QTest::newRow("version 0 accepts the block")
        << tableFile(0x10, {0xC5, 0xB8, 0x00}, 2) << false << QList<int>{};
    // A block of more than 50 entries meets the length check first.
    QTest::newRow("51 entries") << [] {
        std::vector<std::uint8_t> table{0xC5, 0xB8};
        table.insert(table.end(), 51, 0x00);
        return tableFile(0x17, table, 2);
    }() << true << QList<int>{1};
}

void TestDabWalk::orderBlockChecks()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, stopped);
    QFETCH(QList<int>, alert);
    RecordingReader labels;
    DabTables start;
    start.reorder[0] = 42;
    const Walked w = walkFile(file, labels, true, start);
    QCOMPARE(w.walk.stopped, stopped);
    std::vector<Alert> expected;
    for (int a : alert)
        expected.push_back(a == 1 ? kLength : kRange);
    QCOMPARE(w.alerts, expected);
    if (!stopped && w.tables.activeCnt == 0)
        QCOMPARE(w.tables.reorder[0], 42);  // an empty block leaves the order as it was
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

    // 1 + 26 x 6 = 157 stations in one channel pass; one more byte is 163.
    QByteArray full = bytes({0x80}) + QByteArray(26, 0x40);
    QTest::newRow("157 in a channel") << 0x17 << full << false;
    QTest::newRow("160 in a channel") << 0x17 << full + bytes({0x08}) << false;
    QTest::newRow("161 in a channel") << 0x17 << full + bytes({0x10}) << true;

    // Four full channels hold more than 202 stations.
    QByteArray many;
    for (int ch = 0; ch < 4; ++ch)
        many += bytes({0x80 | ch}) + QByteArray(26, 0x40);
    QTest::newRow("more than 202 in all") << 0x17 << many << true;
    QTest::newRow("202 in all")
        << 0x17 << full + bytes({0x81}) + QByteArray(7, 0x40) + bytes({0x04}) << false;
    QTest::newRow("203 in all")
        << 0x17 << full + bytes({0x81}) + QByteArray(7, 0x40) + bytes({0x08}) << true;

    // 0x7F: six selected stations.
    QTest::newRow("50 selected") << 0x17 << bytes({0xC0}) + QByteArray(8, 0x7F) + bytes({0x21})
                                 << false;
    QTest::newRow("51 selected") << 0x17 << bytes({0xC0}) + QByteArray(8, 0x7F) + bytes({0x07})
                                 << true;
}

void TestDabWalk::tableLimits()
{
    QFETCH(int, format);
    QFETCH(QByteArray, tableBytes);
    QFETCH(bool, stopped);
    CfgFixture f;
    f.formatByte = static_cast<std::uint8_t>(format);
    f.dabTable.assign(tableBytes.begin(), tableBytes.end());
    RecordingReader labels;
    const Walked w = walkFile(f.build(), labels);
    QCOMPARE(w.walk.stopped, stopped);
    if (stopped)
        QCOMPARE(w.alerts, std::vector<Alert>{kRange});
}

QMX_TEST_MAIN(TestDabWalk)
#include "tst_dabwalk.moc"
