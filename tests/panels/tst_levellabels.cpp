/*
 * Tests for the text of the Basic page's level labels, which each slider rewrites when its value
 * changes. Balance, fader and tone positions are mapped through lookup tables that initTestCase
 * installs in the app() globals. The other sliders print their raw value with a unit. Because a
 * label is only rewritten when a value actually changes, most tests first move a slider to a
 * different value before setting the one under test. Further cases cover the auto-volume checkbox
 * enabling its slider and label, keyboard steps, the refresh that setSettings performs after
 * values were set with signals blocked, and the bounds of levelAt.
 */
#include "Controls.h"
#include "TestMain.h"

#include "app/LevelTables.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/basic/LevelText.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

class TestLevelLabels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The tables must be in place before any Container_Basic computes a label, since every
        // page built by these tests reads them through app().
        app().gBalFadKtbl = makeBalFadTable();
        app().gTonKtbl = makeToneTable();
    }

    void balanceAndFaderLevels_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fader");
        QTest::addColumn<QString>("balance");
        // Positions sit on either side of each step of the table, and levels[i] is the expected dB
        // for positions[i]. For example 4 gives -24 and 5 gives -23, while 122 through 133 all
        // give 0 around the centre at 128.
        const int positions[] = {0, 4, 5, 40, 45, 46, 81, 86, 87, 121, 122, 128, 133, 134,
                                 169, 174, 210, 215, 250, 251, 255};
        const char *levels[] = {"-24", "-24", "-23", "-16", "-16", "-15", "-8", "-8", "-7", "-1", "0", "0",
                                "0", "-1", "-8", "-8", "-16", "-16", "-23", "-24", "-24"};
        for (std::size_t i = 0; i < std::size(positions); ++i) {
            const int p = positions[i];
            const QString level = QString::fromLatin1(levels[i]);
            // Zero shows as a bare "0dB". Positions below 128 add " R" to both labels; from 128 up
            // the fader adds " F" and the balance adds " L". So 40 becomes "-16dB R" for both
            // labels, and 210 becomes "-16dB F" and "-16dB L".
            const QString fader = level == "0" ? "0dB" : p < 128 ? level + "dB R" : level + "dB F";
            const QString balance = level == "0" ? "0dB" : p < 128 ? level + "dB R" : level + "dB L";
            QTest::addRow("%d", p) << p << fader << balance;
        }
    }
    void balanceAndFaderLevels()
    {
        QFETCH(int, position);
        QFETCH(QString, fader);
        QFETCH(QString, balance);
        Container_Basic page;
        // Away first, so that setting the position always changes the value.
        control<QSlider>(page, "FaderSlider")->setValue(position == 1 ? 2 : 1);
        control<QSlider>(page, "BalanceSlider")->setValue(position == 1 ? 2 : 1);
        // Both sliders get the same position, so one row checks both tables' text at that point.
        control<QSlider>(page, "FaderSlider")->setValue(position);
        control<QSlider>(page, "BalanceSlider")->setValue(position);
        QCOMPARE(control<QLabel>(page, "FaderLevel")->text(), fader);
        QCOMPARE(control<QLabel>(page, "BalanceLevel")->text(), balance);
    }

    void toneLevels_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // Tone is symmetric in the same way: the ends 0-10 and 245-255 show 10dB bass or treble,
        // 116-139 show 0dB, and the rows in between mark where each side steps off its end or off
        // zero.
        QTest::newRow("0") << 0 << "10dB B";
        QTest::newRow("10") << 10 << "10dB B";
        QTest::newRow("11") << 11 << "9dB B";
        QTest::newRow("115") << 115 << "1dB B";
        QTest::newRow("116") << 116 << "0dB";
        QTest::newRow("128") << 128 << "0dB";
        QTest::newRow("129") << 129 << "0dB";
        QTest::newRow("139") << 139 << "0dB";
        QTest::newRow("140") << 140 << "1dB T";
        QTest::newRow("244") << 244 << "9dB T";
        QTest::newRow("245") << 245 << "10dB T";
        QTest::newRow("255") << 255 << "10dB T";
    }
    void toneLevels()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        Container_Basic page;
        control<QSlider>(page, "ToneSlider")->setValue(position == 1 ? 2 : 1);
        control<QSlider>(page, "ToneSlider")->setValue(position);
        QCOMPARE(control<QLabel>(page, "ToneLevel")->text(), text);
    }

    void signedSlidersShowTheirValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("-10") << -10 << "-10dB";
        QTest::newRow("-1") << -1 << "-1dB";
        QTest::newRow("0") << 0 << "0dB";
        QTest::newRow("1") << 1 << "1dB";
        QTest::newRow("10") << 10 << "10dB";
    }
    void signedSlidersShowTheirValue()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        Container_Basic page;
        const std::pair<QSlider *, QLabel *> pairs[]
            = {{control<QSlider>(page, "TrebleSlider"), control<QLabel>(page, "TrebleLevel")},
               {control<QSlider>(page, "MidSlider"), control<QLabel>(page, "MidLevel")},
               {control<QSlider>(page, "BassSlider"), control<QLabel>(page, "BassLevel")},
               {control<QSlider>(page, "SubwooferSlider"), control<QLabel>(page, "SubwooferLevel")}};
        for (const auto &[slider, label] : pairs) {
            // Moving to 5, or to 6 when the target is 5, makes sure the next set changes the value
            // and so rewrites the label.
            slider->setValue(value == 5 ? 6 : 5);
            slider->setValue(value);
            // These four sliders use no table: the label is the signed value followed by "dB",
            // with no "+" for positive values.
            QCOMPARE(label->text(), text);
        }
    }

    void loudnessAndAutoVolume()
    {
        Container_Basic page;
        // Consecutive values all differ, so each set changes the value; loudness prints plain dB,
        // and auto volume prints a leading "+" and a percent sign.
        for (const auto &[value, text] : {std::pair{0, "0dB"}, {15, "15dB"}, {12, "12dB"}}) {
            control<QSlider>(page, "LoudnessSlider")->setValue(value);
            QCOMPARE(control<QLabel>(page, "LoudnessLevel")->text(), QString::fromLatin1(text));
        }
        for (const auto &[value, text] : {std::pair{20, "+20%"}, {60, "+60%"}, {26, "+26%"}}) {
            control<QSlider>(page, "AutoVolSlider")->setValue(value);
            QCOMPARE(control<QLabel>(page, "AutoVolLevel")->text(), QString::fromLatin1(text));
        }
    }

    void autoVolumeBoxEnablesSliderAndLabel()
    {
        Container_Basic page;
        control<QCheckBox>(page, "AutoVolCheckbox")->setChecked(true);
        QVERIFY(control<QSlider>(page, "AutoVolSlider")->isEnabled()
                && control<QLabel>(page, "AutoVolLevel")->isEnabled());
        // Unchecking the box only disables the slider and its label: the value 40 and its text
        // "+40%" stay, and re-checking enables both again.
        control<QSlider>(page, "AutoVolSlider")->setValue(40);
        control<QCheckBox>(page, "AutoVolCheckbox")->setChecked(false);
        QVERIFY(!control<QSlider>(page, "AutoVolSlider")->isEnabled()
                && !control<QLabel>(page, "AutoVolLevel")->isEnabled());
        QCOMPARE(control<QSlider>(page, "AutoVolSlider")->value(), 40);
        QCOMPARE(control<QLabel>(page, "AutoVolLevel")->text(), QStringLiteral("+40%"));
        control<QCheckBox>(page, "AutoVolCheckbox")->setChecked(true);
        QVERIFY(control<QSlider>(page, "AutoVolSlider")->isEnabled()
                && control<QLabel>(page, "AutoVolLevel")->isEnabled());
    }

    void userStepsRewriteTheLabel()
    {
        Container_Basic page;
        // Keyboard steps go through the slider's own action handling, which rewrites the label
        // just as a direct setValue does: 148 gives -3dB on the fader side.
        QTest::keyClick(control<QSlider>(page, "FaderSlider"), Qt::Key_PageUp);   // 128 + 20
        QCOMPARE(control<QSlider>(page, "FaderSlider")->value(), 148);
        QCOMPARE(control<QLabel>(page, "FaderLevel")->text(), QStringLiteral("-3dB F"));
        QTest::keyClick(control<QSlider>(page, "TrebleSlider"), Qt::Key_Left);
        // A single step left on treble is expected to read "-1dB", the value just below zero.
        QCOMPARE(control<QLabel>(page, "TrebleLevel")->text(), QStringLiteral("-1dB"));
    }

    void refreshFollowsValuesSetQuietly()
    {
        // A fill that sets values with signals blocked, or sets a value equal
        // to the current one, relies on the refresh for the labels.
        Container_Basic page;
        {
            const QSignalBlocker faderBlock(control<QSlider>(page, "FaderSlider"));
            const QSignalBlocker toneBlock(control<QSlider>(page, "ToneSlider"));
            const QSignalBlocker bassBlock(control<QSlider>(page, "BassSlider"));
            const QSignalBlocker checkBlock(control<QCheckBox>(page, "AutoVolCheckbox"));
            control<QSlider>(page, "FaderSlider")->setValue(0);
            control<QSlider>(page, "ToneSlider")->setValue(255);
            control<QSlider>(page, "BassSlider")->setValue(-7);
            control<QCheckBox>(page, "AutoVolCheckbox")->setChecked(true);
        }
        // With signals blocked the label still shows its earlier text, although position 0 would
        // read "-24dB R".
        QCOMPARE(control<QLabel>(page, "FaderLevel")->text(), QStringLiteral("0dB"));
        // Writing the page's own settings back runs the refresh, which recomputes every label and
        // the auto-volume enabled state from the widgets' current values.
        page.setSettings(page.settings());
        QCOMPARE(control<QLabel>(page, "FaderLevel")->text(), QStringLiteral("-24dB R"));
        QCOMPARE(control<QLabel>(page, "ToneLevel")->text(), QStringLiteral("10dB T"));
        QCOMPARE(control<QLabel>(page, "BassLevel")->text(), QStringLiteral("-7dB"));
        QVERIFY(control<QSlider>(page, "AutoVolSlider")->isEnabled()
                && control<QLabel>(page, "AutoVolLevel")->isEnabled());
    }

    void tableLookupStaysInBounds()
    {
        // levelAt returns 0 for any position outside 0..255 instead of reading past the table; 255
        // gives the magnitude 24, and the label adds the minus sign.
        const LevelTable table = makeBalFadTable();
        QCOMPARE(levelAt(table, -1), 0);
        QCOMPARE(levelAt(table, 256), 0);
        QCOMPARE(levelAt(table, 255), 24);
    }
};

QMX_TEST_MAIN(TestLevelLabels)
#include "tst_levellabels.moc"
