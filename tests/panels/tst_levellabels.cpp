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
        app().gBalFadKtbl = makeBalFadTable();
        app().gTonKtbl = makeToneTable();
    }

    void balanceAndFaderLevels_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fader");
        QTest::addColumn<QString>("balance");
        const int positions[] = {0, 4, 5, 40, 45, 46, 81, 86, 87, 121, 122, 128, 133, 134,
                                 169, 174, 210, 215, 250, 251, 255};
        const char *levels[] = {"-24", "-24", "-23", "-16", "-16", "-15", "-8", "-8", "-7", "-1", "0", "0",
                                "0", "-1", "-8", "-8", "-16", "-16", "-23", "-24", "-24"};
        for (std::size_t i = 0; i < std::size(positions); ++i) {
            const int p = positions[i];
            const QString level = QString::fromLatin1(levels[i]);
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
        page.FaderSlider->setValue(position == 1 ? 2 : 1);
        page.BalanceSlider->setValue(position == 1 ? 2 : 1);
        page.FaderSlider->setValue(position);
        page.BalanceSlider->setValue(position);
        QCOMPARE(page.FaderLevel->text(), fader);
        QCOMPARE(page.BalanceLevel->text(), balance);
    }

    void toneLevels_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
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
        page.ToneSlider->setValue(position == 1 ? 2 : 1);
        page.ToneSlider->setValue(position);
        QCOMPARE(page.ToneLevel->text(), text);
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
        const std::pair<QSlider *, QLabel *> pairs[] = {{page.TrebleSlider, page.TrebleLevel},
                                                        {page.MidSlider, page.MidLevel},
                                                        {page.BassSlider, page.BassLevel},
                                                        {page.SubwooferSlider, page.SubwooferLevel}};
        for (const auto &[slider, label] : pairs) {
            slider->setValue(value == 5 ? 6 : 5);
            slider->setValue(value);
            QCOMPARE(label->text(), text);
        }
    }

    void loudnessAndAutoVolume()
    {
        Container_Basic page;
        for (const auto &[value, text] : {std::pair{0, "0dB"}, {15, "15dB"}, {12, "12dB"}}) {
            page.LoudnessSlider->setValue(value);
            QCOMPARE(page.LoudnessLevel->text(), QString::fromLatin1(text));
        }
        for (const auto &[value, text] : {std::pair{20, "+20%"}, {60, "+60%"}, {26, "+26%"}}) {
            page.AutoVolSlider->setValue(value);
            QCOMPARE(page.AutoVolLevel->text(), QString::fromLatin1(text));
        }
    }

    void autoVolumeBoxEnablesSliderAndLabel()
    {
        Container_Basic page;
        page.AutoVolCheckbox->setChecked(true);
        QVERIFY(page.AutoVolSlider->isEnabled() && page.AutoVolLevel->isEnabled());
        page.AutoVolSlider->setValue(40);
        page.AutoVolCheckbox->setChecked(false);
        QVERIFY(!page.AutoVolSlider->isEnabled() && !page.AutoVolLevel->isEnabled());
        QCOMPARE(page.AutoVolSlider->value(), 40);
        QCOMPARE(page.AutoVolLevel->text(), QStringLiteral("+40%"));
        page.AutoVolCheckbox->setChecked(true);
        QVERIFY(page.AutoVolSlider->isEnabled() && page.AutoVolLevel->isEnabled());
    }

    void userStepsRewriteTheLabel()
    {
        Container_Basic page;
        QTest::keyClick(page.FaderSlider, Qt::Key_PageUp);   // 128 + 20
        QCOMPARE(page.FaderSlider->value(), 148);
        QCOMPARE(page.FaderLevel->text(), QStringLiteral("-3dB F"));
        QTest::keyClick(page.TrebleSlider, Qt::Key_Left);
        QCOMPARE(page.TrebleLevel->text(), QStringLiteral("-1dB"));
    }

    void refreshFollowsValuesSetQuietly()
    {
        // A fill that sets values with signals blocked, or sets a value equal
        // to the current one, relies on the refresh for the labels.
        Container_Basic page;
        {
            const QSignalBlocker faderBlock(page.FaderSlider);
            const QSignalBlocker toneBlock(page.ToneSlider);
            const QSignalBlocker bassBlock(page.BassSlider);
            const QSignalBlocker checkBlock(page.AutoVolCheckbox);
            page.FaderSlider->setValue(0);
            page.ToneSlider->setValue(255);
            page.BassSlider->setValue(-7);
            page.AutoVolCheckbox->setChecked(true);
        }
        QCOMPARE(page.FaderLevel->text(), QStringLiteral("0dB"));
        page.refreshLevelLabels();
        QCOMPARE(page.FaderLevel->text(), QStringLiteral("-24dB R"));
        QCOMPARE(page.ToneLevel->text(), QStringLiteral("10dB T"));
        QCOMPARE(page.BassLevel->text(), QStringLiteral("-7dB"));
        QVERIFY(page.AutoVolSlider->isEnabled() && page.AutoVolLevel->isEnabled());
    }

    void tableLookupStaysInBounds()
    {
        const LevelTable table = makeBalFadTable();
        QCOMPARE(levelAt(table, -1), 0);
        QCOMPARE(levelAt(table, 256), 0);
        QCOMPARE(levelAt(table, 255), 24);
    }
};

QMX_TEST_MAIN(TestLevelLabels)
#include "tst_levellabels.moc"
