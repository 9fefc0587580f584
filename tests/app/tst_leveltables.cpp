/*
 * Checks the tables built by LevelTables: the 41 channel labels, and the two 256-entry tables for
 * balance/fade and for tone, both at sampled positions and by their symmetry about the centre.
 */
#include "TestMain.h"

#include "app/LevelTables.h"

class TestLevelTables : public QObject {
    Q_OBJECT
private slots:
    // Rows pick the ends (0 is 5A, 40 is 13F) and the block boundaries, such as 20, 21 and 22
    // giving 10A, 10N and 10B.
    void channelLabels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::newRow("first") << 0 << "5A";
        QTest::newRow("7D") << 11 << "7D";
        QTest::newRow("10A") << 20 << "10A";
        QTest::newRow("10N") << 21 << "10N";
        QTest::newRow("10B") << 22 << "10B";
        QTest::newRow("11N") << 26 << "11N";
        QTest::newRow("12N") << 31 << "12N";
        QTest::newRow("13A") << 35 << "13A";
        QTest::newRow("last") << 40 << "13F";
    }
    void channelLabels()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        const auto labels = makeChannelLabels();
        QCOMPARE(labels[index], label);
        // Beyond the sampled label, the table must hold exactly 41 entries, none of them empty.
        QCOMPARE(labels.size(), size_t(41));
        for (const QString &each : labels)
            QVERIFY(!each.isEmpty());
    }

    // Rows sit at the steps: balance/fade is -24 through position 4, climbs to 0 at 122, stays 0
    // through 133, and reaches 24 at 251; tone is 10 at both ends and 0 from 116 to 139.
    void levelTables_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("balFad");
        QTest::addColumn<int>("tone");
        QTest::newRow("0") << 0 << -24 << 10;
        QTest::newRow("4/5") << 4 << -24 << 10;
        QTest::newRow("5") << 5 << -23 << 10;
        QTest::newRow("10") << 10 << -22 << 10;
        QTest::newRow("11") << 11 << -22 << 9;
        QTest::newRow("45") << 45 << -16 << 7;
        QTest::newRow("46") << 46 << -15 << 6;
        QTest::newRow("115") << 115 << -2 << 1;
        QTest::newRow("116") << 116 << -2 << 0;
        QTest::newRow("121") << 121 << -1 << 0;
        QTest::newRow("122") << 122 << 0 << 0;
        QTest::newRow("128") << 128 << 0 << 0;
        QTest::newRow("133") << 133 << 0 << 0;
        QTest::newRow("134") << 134 << 1 << 0;
        QTest::newRow("139") << 139 << 2 << 0;
        QTest::newRow("140") << 140 << 2 << 1;
        QTest::newRow("244") << 244 << 22 << 9;
        QTest::newRow("245") << 245 << 22 << 10;
        QTest::newRow("250") << 250 << 23 << 10;
        QTest::newRow("251") << 251 << 24 << 10;
        QTest::newRow("255") << 255 << 24 << 10;
    }
    void levelTables()
    {
        QFETCH(int, position);
        QFETCH(int, balFad);
        QFETCH(int, tone);
        QCOMPARE(makeBalFadTable()[position], balFad);
        QCOMPARE(makeToneTable()[position], tone);
    }

    // Balance/fade is mirrored with a sign change and tone without one: 134 gives 1 and 255 - 134
    // = 121 gives -1, while tone 140 and 115 both give 1.
    void tablesMirrorAboutTheCentre()
    {
        const LevelTable balFad = makeBalFadTable();
        const LevelTable tone = makeToneTable();
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(balFad[255 - i], -balFad[i]);
            QCOMPARE(tone[255 - i], tone[i]);
        }
    }
};

QMX_TEST_MAIN(TestLevelTables)
#include "tst_leveltables.moc"
