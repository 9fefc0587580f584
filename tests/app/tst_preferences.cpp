/*
 * Exercises the preference store both through MainWindow, whose opening reads the file into app()
 * globals and whose closing writes it back, and through Prefs directly. Each test starts and ends
 * with freshStart, and several remove the preference file first so the window falls back to its
 * defaults: station sort on, wave dial off, DAB panel height 510. After closing, readPrefs parses
 * the written file so each key and its JSON type can be checked. Bad content, a FIFO, or a folder
 * at the file's path must leave the defaults in place and show no alert.
 */
#include "TestMain.h"

#include "ScriptedUi.h"
#include "ShellFixture.h"
#include "app/LevelTables.h"
#include "app/ui/PreferenceValues.h"
#include "app/ui/Preferences.h"

#include <QJsonArray>

#include <sys/stat.h>

using namespace shell;

// The preferences through a real opening and closing of the window.
class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void init() { freshStart(); }
    void cleanup() { freshStart(); }

    void firstRunWritesEveryKeyOnClose()
    {
        ScriptedUi scripted;
        removePrefs();
        MainWindow &window = MainWindow::instance();
        QVERIFY(app().gDABStationSort);
        QVERIFY(!app().gDABDialType);
        QCOMPARE(app().gDABWindowSize, 510);
        // Nothing reaches the disk while the window is open.
        QVERIFY(!QFile::exists(prefsFilePath()));

        app().gDABStationSort = false;
        app().gDABDialType = true;
        // Row 40 is saved under DAB_expand_ensemble_13F, checked below, while row 0 (5A) stays
        // false.
        app().gDABExpandedRows[40] = true;
        QVERIFY(window.close());

        const QJsonObject saved = readPrefs();
        // The count is fixed because every channel label gets its own expand key even when its row
        // was never touched, as the loop below confirms.
        QCOMPARE(saved.size(), 47);
        QCOMPARE(saved.value("last_file_open"), QJsonValue(QString()));
        QVERIFY(saved.value("window_top").isDouble());
        QVERIFY(saved.value("window_left").isDouble());
        QCOMPARE(saved.value("DAB_panel_height"), QJsonValue(510));
        QCOMPARE(saved.value("DAB_station_sort"), QJsonValue(false));
        QCOMPARE(saved.value("DAB_wave_freq"), QJsonValue(true));
        QCOMPARE(saved.value("DAB_expand_ensemble_13F"), QJsonValue(true));
        QCOMPARE(saved.value("DAB_expand_ensemble_5A"), QJsonValue(false));
        for (const QString &label : makeChannelLabels())
            QVERIFY2(saved.value("DAB_expand_ensemble_" + label).isBool(), qPrintable(label));

        QFile file(prefsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() > 2);
        // The second line begins with exactly two spaces before a key, so the file is written as
        // indented JSON, not compact.
        QVERIFY2(lines[1].startsWith("  \"") && !lines[1].startsWith("   "), lines[1].constData());
    }

    void fileContentAtOpening_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("sort");
        QTest::addColumn<bool>("wave");
        QTest::addColumn<int>("expanded");   // channel expanded, -1 none
        QTest::addColumn<int>("dabHeight");
        QTest::newRow("not JSON") << QByteArray("two words") << true << false << -1 << 510;
        QTest::newRow("JSON array") << QByteArray("[1, 2]") << true << false << -1 << 510;
        QTest::newRow("empty object") << QByteArray("{}") << true << false << -1 << 510;
        // A partial file keeps the keys it has, here wave on and channel 10N at row 21, and takes
        // defaults for the rest.
        QTest::newRow("missing keys")
            << QByteArray(R"({"DAB_wave_freq": true, "DAB_expand_ensemble_10N": true})") << true << true << 21 << 510;
        // The strings "true" and "false" are accepted as Booleans, as is "true" for the 5A key in
        // the wrong-types row, while 0, "yes" and other types fall back to the defaults.
        QTest::newRow("texts") << QByteArray(R"({"DAB_station_sort": "false", "DAB_wave_freq": "true"})")
                               << false << true << -1 << 510;
        QTest::newRow("Booleans") << QByteArray(R"({"DAB_station_sort": false, "DAB_wave_freq": true})")
                                  << false << true << -1 << 510;
        QTest::newRow("wrong types")
            << QByteArray(R"({"DAB_station_sort": 0, "DAB_wave_freq": "yes", "window_top": "high",
                              "DAB_panel_height": "tall", "DAB_expand_ensemble_5A": "true", "last_file_open": 7})")
            << true << false << 0 << 510;
        // A height must be a whole number, so 520.5 is dropped for 510; 520 in the next row is
        // kept even beside a negative window_top.
        QTest::newRow("fraction height") << QByteArray(R"({"DAB_panel_height": 520.5})") << true << false << -1 << 510;
        QTest::newRow("DAB height kept") << QByteArray(R"({"DAB_panel_height": 520, "window_top": -1})")
                                         << true << false << -1 << 520;
    }
    void fileContentAtOpening()
    {
        QFETCH(QByteArray, text);
        ScriptedUi scripted;
        shell::LoadSpy spy;
        writePrefs(text);
        MainWindow::instance();
        QTEST(app().gDABStationSort, "sort");
        QTEST(app().gDABDialType, "wave");
        QFETCH(int, expanded);
        for (int i = 0; i < kChannelCount; ++i)
            QCOMPARE(app().gDABExpandedRows[i], i == expanded);
        QTEST(app().gDABWindowSize, "dabHeight");
        // Whatever the file holds, opening starts no load, shows no alert and gives no beep.
        QVERIFY(spy.calls.isEmpty());
        QVERIFY(scripted.shown.isEmpty());
        QCOMPARE(scripted.beeps, 0);
    }

    // Opening a FIFO for reading would wait for a writer: the window opens
    // with the defaults instead.
    void fifoAtThePathIsPassedOver()
    {
        ScriptedUi scripted;
        removePrefs();
        QDir().mkpath(QFileInfo(prefsFilePath()).path());
        // mkfifo returns 0 on success, so the window opens while a FIFO sits where the file would
        // be.
        QCOMPARE(::mkfifo(QFile::encodeName(prefsFilePath()).constData(), 0600), 0);
        MainWindow::instance();
        QVERIFY(app().gDABStationSort);
        QVERIFY(!app().gDABDialType);
        QCOMPARE(app().gDABWindowSize, 510);
        QVERIFY(scripted.shown.isEmpty());
        QFile::remove(prefsFilePath());
    }

    void storeBasics()
    {
        Prefs prefs(QStringLiteral("Zantor_QMX_Configurator"));
        QVERIFY(!prefs.Save());   // no file before Load

        writePrefs("{}");
        QVERIFY(prefs.Load());
        // Get throws PreferenceNotFoundException for an absent key instead of returning a default,
        // and the message names that key.
        try {
            prefs.Get(QStringLiteral("window_top"));
            QFAIL("a missing key must raise");
        } catch (const PreferenceNotFoundException &missing) {
            QCOMPARE(QString::fromStdString(missing.what()),
                     QStringLiteral("Preference value 'window_top' does not exist."));
        }

        prefs.Set(QStringLiteral("DAB_station_sort"), QStringLiteral("true"));
        // The second Set replaces the string with a Boolean, so Save writes a JSON false.
        prefs.Set(QStringLiteral("DAB_station_sort"), false);
        QVERIFY(prefs.Save());
        QCOMPARE(readPrefs().value("DAB_station_sort"), QJsonValue(false));
    }

    void unwritableFileDoesNotKeepWindowOpen()
    {
        ScriptedUi scripted;
        removePrefs();
        MainWindow &window = MainWindow::instance();
        // A folder where the file should be: the save fails.
        QDir().mkpath(prefsFilePath());
        // close still succeeds and nothing is shown, so a failed save never stops the window from
        // closing.
        QVERIFY(window.close());
        QVERIFY(scripted.shown.isEmpty());
        QDir(prefsFilePath()).removeRecursively();
    }
};

QMX_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
