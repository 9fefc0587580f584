/*
 * Exercises the DAB station tables through Qt Test. DabTables' adders fill per-channel file bits,
 * names and counters, and refuse what the tables cannot hold. Free functions keep the order table
 * of selected stations consistent, move its entries and turn rows into dial labels. Helpers in the
 * anonymous namespace build file bits, order tables and expected text lists, so each data-driven
 * slot can compare a table against plain integer lists. Tests that use the adders call
 * clearForLoad first and add an ensemble before its stations, since a station with no ensemble is
 * refused.
 */
#include "TestMain.h"

#include "DabFixtures.h"
#include "dab/ActiveList.h"
#include "dab/DabTables.h"

using dab::AddRefusal;
using dabtest::orderOf;

// Registers AddRefusal with Qt's meta-type system so it can serve as a QTest data column and a
// QFETCH type.
Q_DECLARE_METATYPE(dab::AddRefusal)

namespace {

// Stations with scan ordinals 0..count-1 on channel 0 (slot = ordinal + 1),
// those listed selected.
DabFileBits stationsOnChannel0(int count, const QList<int> &selected)
{
    DabFileBits bits{};
    // Slot 0 is skipped, so ordinal 0 lands in slot 1. 0x41 marks a selected station and 0x40 an
    // unselected one, the same values addersFillTablesInScanOrder expects the adders to write.
    for (int ordinal = 0; ordinal < count; ++ordinal)
        bits[0][static_cast<std::size_t>(ordinal + 1)] = selected.contains(ordinal) ? 0x41 : 0x40;
    return bits;
}

// Entries past the list stay zero from value-initialisation, so a short list yields a table padded
// with ordinal 0; each value is narrowed to uint8_t.
ReorderTable tableOf(const QList<int> &entries)
{
    ReorderTable order{};
    for (int k = 0; k < entries.size(); ++k)
        order[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(entries[k]);
    return order;
}

// Turns ordinals into decimal strings for comparison with what orderOf returns.
QStringList texts(const QList<int> &entries)
{
    QStringList list;
    for (int entry : entries)
        list << QString::number(entry);
    return list;
}

} // namespace

class TestDabTables : public QObject {
    Q_OBJECT
private slots:
    void addersFillTablesInScanOrder()
    {
        dab::DabTables tables;
        tables.gDABNames[5] = QStringLiteral("left from before");
        // clearForLoad does not reset name slot 5, as the final check shows, and
        // fillNamesInScanOrder does not reach that slot with only three stations.
        tables.clearForLoad();
        // Channel 40 is added first, so the scan-order checks below show that names are sorted by
        // channel, not by the order they were added.
        QCOMPARE(tables.addEnsemble(40, false), AddRefusal::None);
        tables.setEnsembleText(QStringLiteral("Forty - 13F"));
        tables.setLastStationName(QStringLiteral("Zulu"));
        tables.markLastStationSecondary();   // an ensemble's own station is never secondary
        QCOMPARE(tables.addEnsemble(0, true), AddRefusal::None);
        tables.setLastStationName(QStringLiteral("Alpha"));
        QCOMPARE(tables.addStation(false, false), AddRefusal::None);
        tables.setLastStationName(QStringLiteral("Bravo"));
        tables.markLastStationSecondary();
        tables.fillNamesInScanOrder();

        // Alpha came with its selected ensemble (0x41) and Bravo unselected but secondary (0xC0).
        // Slot 3 was never added and stays zero.
        QCOMPARE(int(tables.gDABFileBits[0][1]), 0x41);
        QCOMPARE(int(tables.gDABFileBits[0][2]), 0xC0);
        QCOMPARE(int(tables.gDABFileBits[0][3]), 0);
        QCOMPARE(int(tables.gDABFileBits[40][1]), 0x40);
        QCOMPARE(tables.gDABFileNames[40][0], QStringLiteral("Forty - 13F"));
        // Three stations were scanned and only Alpha was selected.
        QCOMPARE(tables.gDABScanCnt, 3);
        QCOMPARE(tables.gDABActiveCnt, 1);
        // Scan order walks channels upward, whatever the file's order.
        QCOMPARE(tables.gDABNames[0], QStringLiteral("Alpha"));
        QCOMPARE(tables.gDABNames[1], QStringLiteral("Bravo"));
        QCOMPARE(tables.gDABNames[2], QStringLiteral("Zulu"));
        QCOMPARE(tables.gDABNames[5], QStringLiteral("left from before"));

        // With one active station, both order tables start with its scan ordinal 0.
        tables.setDefaultOrder();
        QCOMPARE(int(tables.gDABReorderTbl[0]), 0);
        QCOMPARE(int(tables.gDABReorderTblCmp[0]), 0);

    }

    void addersRefuseWhatTheTablesCannotHold_data()
    {
        QTest::addColumn<int>("ensembles");       // ten stations each, channels 0, 1, ...
        QTest::addColumn<int>("selectedStations"); // the first n stations selected
        QTest::addColumn<int>("channel");         // of the ensemble added last (-1: a station instead)
        QTest::addColumn<bool>("selectLast");
        QTest::addColumn<AddRefusal>("refusal");
        QTest::newRow("channel 0") << 0 << 0 << 0 << false << AddRefusal::None;
        QTest::newRow("channel 40") << 0 << 0 << 40 << false << AddRefusal::None;
        // Channels 0 to 40 are accepted; 41, 63 and a large negative value are refused.
        QTest::newRow("channel 41") << 0 << 0 << 41 << false << AddRefusal::ChannelOutOfRange;
        QTest::newRow("channel 63") << 0 << 0 << 63 << false << AddRefusal::ChannelOutOfRange;
        // The row passes -1000 because -1 in this column means adding a station instead of an
        // ensemble.
        QTest::newRow("channel -1") << 0 << 0 << -1000 << false << AddRefusal::ChannelOutOfRange;
        QTest::newRow("channel repeated") << 1 << 0 << 0 << false << AddRefusal::ChannelRepeated;
        QTest::newRow("station before ensemble") << 0 << 0 << -1 << false << AddRefusal::NoEnsemble;
        // Twenty ensembles hold 200 stations and the test function adds a 201st, so this add is
        // the 202nd and still fits.
        QTest::newRow("202nd station") << 20 << 0 << -1 << false << AddRefusal::None;
        QTest::newRow("50th selected") << 5 << 49 << -1 << true << AddRefusal::None;
        // With 50 already selected, adding a selected station or a selected ensemble is refused,
        // while an unselected one is still taken. Channel 30 is free because only channels 0 to 4
        // are used.
        QTest::newRow("51st selected") << 5 << 50 << -1 << true << AddRefusal::TooManySelected;
        QTest::newRow("51st selected by ensemble") << 5 << 50 << 30 << true << AddRefusal::TooManySelected;
        QTest::newRow("51st unselected") << 5 << 50 << -1 << false << AddRefusal::None;
    }

    void addersRefuseWhatTheTablesCannotHold()
    {
        QFETCH(int, ensembles);
        QFETCH(int, selectedStations);
        QFETCH(int, channel);
        QFETCH(bool, selectLast);
        QFETCH(AddRefusal, refusal);
        dab::DabTables tables;
        tables.clearForLoad();
        int added = 0;
        for (int e = 0; e < ensembles; ++e)
            for (int s = 0; s < 10; ++s, ++added) {
                const bool selected = added < selectedStations;
                QCOMPARE(s == 0 ? tables.addEnsemble(e, selected) : tables.addStation(selected, false),
                         AddRefusal::None);
            }
        if (ensembles == 20)   // 200 stations: one more fits on the last ensemble
            QCOMPARE(tables.addStation(false, false), AddRefusal::None);
        // Copied so the test can show that a refused add leaves counters and file bits exactly as
        // they were.
        const dab::DabTables before = tables;
        const AddRefusal got = channel == -1 ? tables.addStation(selectLast, false)
                                             : tables.addEnsemble(channel, selectLast);
        QCOMPARE(got, refusal);
        if (refusal != AddRefusal::None) {
            QCOMPARE(tables.gDABScanCnt, before.gDABScanCnt);
            QCOMPARE(tables.gDABActiveCnt, before.gDABActiveCnt);
            QVERIFY(tables.gDABFileBits == before.gDABFileBits);
        }
    }

    void refusesBeyondLimitsOfSlotsAndStations()
    {
        dab::DabTables tables;
        tables.clearForLoad();
        QCOMPARE(tables.addEnsemble(7, false), AddRefusal::None);
        // The ensemble fills slot 1 and slots 2 to 160 bring the channel to its last usable slot,
        // so the next add is refused and slot 161 stays empty.
        for (int slot = 2; slot <= 160; ++slot)
            QCOMPARE(tables.addStation(false, false), AddRefusal::None);
        QCOMPARE(tables.lastSlot(), 160);
        QCOMPARE(tables.addStation(false, false), AddRefusal::ChannelFull);
        QCOMPARE(int(tables.gDABFileBits[7][161]), 0);

        QCOMPARE(tables.addEnsemble(8, false), AddRefusal::None);
        // Channel 7 holds 160 stations and channel 8's ensemble is the 161st, so these 41 adds
        // reach 202. Beyond that, both adders refuse and the count stays put.
        for (int station = 162; station <= 202; ++station)
            QCOMPARE(tables.addStation(false, false), AddRefusal::None);
        QCOMPARE(tables.gDABScanCnt, 202);
        QCOMPARE(tables.addStation(false, false), AddRefusal::TooManyStations);
        QCOMPARE(tables.addEnsemble(9, false), AddRefusal::TooManyStations);
        QCOMPARE(tables.gDABScanCnt, 202);
    }

    void loadCheckOfTheOrderBlock_data()
    {
        QTest::addColumn<QList<int>>("block");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<bool>("kept");
        // Selected stations: scan ordinals 3, 5 and 7 of nine.
        QTest::newRow("each once") << QList<int>{7, 3, 5} << QList<int>{7, 3, 5} << true;
        QTest::newRow("one twice") << QList<int>{5, 5, 7} << QList<int>{3, 5, 7} << false;
        QTest::newRow("unselected station") << QList<int>{3, 5, 8} << QList<int>{3, 5, 7} << false;
    }

    void loadCheckOfTheOrderBlock()
    {
        QFETCH(QList<int>, block);
        QFETCH(QList<int>, shown);
        QFETCH(bool, kept);
        dab::DabTables tables;
        tables.gDABFileBits = stationsOnChannel0(9, {3, 5, 7});
        tables.gDABActiveCnt = 3;
        tables.gDABReorderTbl = tableOf(block);
        tables.gDABReorderTblCmp = tableOf(block);
        QCOMPARE(tables.checkLoadedOrder(), kept);
        QCOMPARE(orderOf(tables.gDABReorderTbl, 3), texts(shown));
        // The compare copy keeps the block exactly as loaded, even when the shown table was
        // rebuilt.
        QCOMPARE(orderOf(tables.gDABReorderTblCmp, 3), texts(block));
        // A loaded block, checked or repaired, then passes the order step unchanged.
        dab::updateOrderTable(5, tables.gDABFileBits, 3, tables.gDABReorderTbl);
        QCOMPARE(orderOf(tables.gDABReorderTbl, 3), texts(shown));
    }

    void orderStep_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("stations");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("before");   // entries 0..N
        QTest::addColumn<QList<int>>("after");    // entries 0..N
        // Below version 5 the table is rebuilt in scan order; from version 5 on, selected entries
        // keep their place.
        QTest::newRow("rebuild below 5") << 4 << 9 << QList<int>{2, 5, 7} << QList<int>{7, 2, 5, 0}
                                         << QList<int>{2, 5, 7, 0};
        QTest::newRow("kept from 5") << 5 << 9 << QList<int>{2, 5, 7} << QList<int>{7, 2, 5, 0}
                                     << QList<int>{7, 2, 5, 0};
        // Removing ordinal 2 moves the later entries up. Entry 2, at the new count of two, keeps
        // its old value 5.
        QTest::newRow("middle deselected") << 5 << 9 << QList<int>{5, 7} << QList<int>{7, 2, 5}
                                           << QList<int>{7, 5, 5};
        QTest::newRow("last deselected") << 6 << 9 << QList<int>{2, 7} << QList<int>{7, 2, 5}
                                         << QList<int>{7, 2, 5};
        // Ordinal 9 is past the nine stations, so its entry takes the newly selected ordinal 1.
        // Entry 4, beyond the count, stays 0.
        QTest::newRow("new station goes last") << 7 << 9 << QList<int>{1, 2, 5, 7} << QList<int>{7, 2, 5, 9, 0}
                                               << QList<int>{7, 2, 5, 1, 0};
        QTest::newRow("leftover already there") << 5 << 9 << QList<int>{1, 2, 5, 7} << QList<int>{7, 2, 5, 1, 0}
                                                << QList<int>{7, 2, 5, 1, 0};
        // Entry 3 holds unselected ordinal 4, so the selected 1 takes its place at the end of the
        // active rows.
        QTest::newRow("leftover one further") << 5 << 9 << QList<int>{1, 2, 5, 7} << QList<int>{7, 2, 5, 4, 1}
                                              << QList<int>{7, 2, 5, 1, 1};
        // Ordinal 9 does not exist, so the entry after it moves up. The entry beyond the three
        // active rows keeps its 3.
        QTest::newRow("dragged below the last row") << 5 << 9 << QList<int>{1, 2, 3} << QList<int>{1, 2, 9, 3}
                                                    << QList<int>{1, 2, 3, 3};
        QTest::newRow("duplicate, first call") << 5 << 9 << QList<int>{3, 5, 7} << QList<int>{5, 5, 7, 0}
                                               << QList<int>{5, 5, 3, 0};
        QTest::newRow("duplicate, second call") << 5 << 9 << QList<int>{3, 5, 7} << QList<int>{5, 5, 3, 0}
                                                << QList<int>{5, 5, 7, 0};
    }

    void orderStep()
    {
        QFETCH(int, version);
        QFETCH(int, stations);
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        const DabFileBits bits = stationsOnChannel0(stations, selected);
        ReorderTable order = tableOf(before);
        // Entries past the row's list are filled with 99 and checked afterwards, so any write
        // beyond the listed entries fails the test.
        for (int k = int(before.size()); k < kMaxActive; ++k)
            order[static_cast<std::size_t>(k)] = 99;
        dab::updateOrderTable(version, bits, int(selected.size()), order);
        QCOMPARE(orderOf(order, int(after.size())), texts(after));
        for (int k = int(before.size()); k < kMaxActive; ++k)
            QCOMPARE(int(order[static_cast<std::size_t>(k)]), 99);
    }

    void orderStepAtFiftyStations()
    {
        // 49 active (ordinals 0..48), a leftover 200 at entry 49; ordinal 55 selected.
        QList<int> selected;
        QList<int> entries;
        for (int o = 0; o < 49; ++o) {
            selected << o;
            entries << o;
        }
        entries << 200;
        selected << 55;
        const DabFileBits bits = stationsOnChannel0(60, selected);
        ReorderTable order = tableOf(entries);
        // Fifty selected stations fill the table: the leftover 200 in the last entry is replaced
        // by 55, while the 49 entries before it stay.
        dab::updateOrderTable(5, bits, 50, order);
        QCOMPARE(int(order[49]), 55);
        QCOMPARE(int(order[48]), 48);
        // Deselecting the first of fifty closes the gap without reading past entry 49.
        DabFileBits fewer = bits;
        // Clearing the selected bit of ordinal 0's slot leaves 49 stations selected.
        fewer[0][1] = 0x40;
        dab::updateOrderTable(5, fewer, 49, order);
        // Every entry moves up by one, so 55 ends at entry 48.
        QCOMPARE(int(order[0]), 1);
        QCOMPARE(int(order[48]), 55);
    }

    void dialPositions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("kHz");
        QTest::addColumn<QStringList>("metres");
        // A single row sits in the middle at 1067kHz and 375.5m. With seven rows the labels step
        // 153kHz and 53.9m apart, evenly around that middle.
        QTest::newRow("1") << 1 << QStringList{"1067kHz"} << QStringList{"375.5m"};
        QTest::newRow("2") << 2 << QStringList{"799kHz", "1334kHz"} << QStringList{"469.8m", "281.3m"};
        QTest::newRow("3") << 3 << QStringList{"710kHz", "1067kHz", "1424kHz"}
                           << QStringList{"501.2m", "375.5m", "249.8m"};
        QTest::newRow("7") << 7 << QStringList{"608kHz", "761kHz", "914kHz", "1067kHz", "1220kHz", "1373kHz", "1526kHz"}
                           << QStringList{"537.1m", "483.2m", "429.4m", "375.5m", "321.6m", "267.8m", "213.9m"};
    }

    void dialPositions()
    {
        QFETCH(int, count);
        QFETCH(QStringList, kHz);
        QFETCH(QStringList, metres);
        for (int row = 0; row < count; ++row) {
            // true asks for kHz labels and false for metres.
            QCOMPARE(dab::dialPosition(row, count, true), kHz[row]);
            QCOMPARE(dab::dialPosition(row, count, false), metres[row]);
        }
    }

    void dialPositionsOfFiftyStations()
    {
        // Fifty rows span 542kHz to 1591kHz and 560.2m to 190.8m, a wider range than seven rows
        // cover.
        QCOMPARE(dab::dialPosition(0, 50, true), QStringLiteral("542kHz"));
        QCOMPARE(dab::dialPosition(25, 50, true), QStringLiteral("1077kHz"));
        QCOMPARE(dab::dialPosition(49, 50, true), QStringLiteral("1591kHz"));
        QCOMPARE(dab::dialPosition(0, 50, false), QStringLiteral("560.2m"));
        QCOMPARE(dab::dialPosition(49, 50, false), QStringLiteral("190.8m"));
        // Whatever the locale, the mark is a point.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(dab::dialPosition(0, 1, false), QStringLiteral("375.5m"));
        // Resets the default to the C locale so later slots don't format with the German default.
        QLocale::setDefault(QLocale::c());
    }

    void activeRowsFollowTheOrderTable()
    {
        DabNames names{};
        for (int o = 0; o < 8; ++o)
            names[static_cast<std::size_t>(o)] = QStringLiteral("N%1").arg(o);
        // Rows take their names in table order, and the first of two rows gets the first dial
        // mark, 799kHz.
        const auto rows = dab::activeRows(tableOf({5, 2}), names, 2, true);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QStringLiteral("N5"));
        QCOMPARE(rows[0].position, QStringLiteral("799kHz"));
        QCOMPARE(rows[1].name, QStringLiteral("N2"));
        // Ordinal 250 has no name, so its row gets an empty name.
        QCOMPARE(dab::activeRows(tableOf({250}), names, 1, true).first().name, QString());
        // A count of 70 is capped at 50 rows.
        QCOMPARE(dab::activeRows(tableOf({}), names, 70, true).size(), 50);
        QCOMPARE(dab::activeCountText(0), QStringLiteral("No stations found!"));
        QCOMPARE(dab::activeCountText(12), QStringLiteral("Active DAB/DAB+ Stations: 12"));
    }

    void moveOfAnEntry_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("after");
        // A move shifts the entries between from and to by one place. The rows cover both
        // directions and a move onto itself.
        QTest::newRow("first to last") << 0 << 4 << QList<int>{11, 12, 13, 14, 10};
        QTest::newRow("last to first") << 4 << 0 << QList<int>{14, 10, 11, 12, 13};
        QTest::newRow("onto itself") << 2 << 2 << QList<int>{10, 11, 12, 13, 14};
        QTest::newRow("second to fourth") << 1 << 3 << QList<int>{10, 12, 13, 11, 14};
    }

    void moveOfAnEntry()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, after);
        ReorderTable order = tableOf({10, 11, 12, 13, 14});
        // Entries beyond the five moved ones get distinct values and must come back untouched.
        for (int k = 5; k < kMaxActive; ++k)
            order[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(100 + k);
        QVERIFY(dab::moveOrderEntry(order, from, to));
        QCOMPARE(orderOf(order, 5), texts(after));
        for (int k = 5; k < kMaxActive; ++k)
            QCOMPARE(int(order[static_cast<std::size_t>(k)]), 100 + k);
    }

    void moveOutsideTheTableIsRefused()
    {
        ReorderTable order = tableOf({10, 11, 12});
        const ReorderTable before = order;
        // A from index below 0 or a target of 50 is refused and leaves the table as it was. Entry
        // 49, the last, may be moved even though it holds zero here, which pushes 10 to entry 1.
        QVERIFY(!dab::moveOrderEntry(order, -1, 0));
        QVERIFY(!dab::moveOrderEntry(order, 0, 50));
        QVERIFY(order == before);
        QVERIFY(dab::moveOrderEntry(order, 49, 0));
        QCOMPARE(int(order[1]), 10);
    }
};

QMX_TEST_MAIN(TestDabTables)
#include "tst_dabtables.moc"
