/*
 * Drives MainWindow::ClosingDialog on a LoadedByHand state, with ScriptedUi answering each prompt
 * from buttonAnswers in turn. A true return means the window stays open. It checks that nothing is
 * asked when no file is loaded or nothing changed, that a change brings one Save / Don't Save /
 * Cancel prompt, and what each answer leaves in the folder. It also checks that a failed save
 * keeps the window and follows the prompt with the matching error message.
 */
#include "Controls.h"
#include "TestMain.h"

#include "LoadedByHand.h"
#include "ScriptedUi.h"
#include "app/ui/MainWindow.h"
#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QDir>
#include <QFile>
#include <QSlider>

namespace {

// Button indexes in the order the prompt lists them.
enum { Save, DontSave, Cancel };

using Loaded = LoadedByHand;

bool closing() { return MainWindow::instance().ClosingDialog(); }

} // namespace

class TestClosingDialog : public QObject {
    Q_OBJECT
private slots:
    void nothingLoadedClosesWithoutAsking()
    {
        ScriptedUi scripted;
        Loaded loaded;
        app().gFileOpenedFlag = false;
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        // Even with a slider moved and a save accepted, no loaded file means no prompt.
        QVERIFY(MainWindow::instance().SaveSETFile(false));
        QVERIFY(!closing());
        QVERIFY(scripted.shown.isEmpty());
        // Put back because the flag lives in the shared app state.
        app().gFileOpenedFlag = true;
    }

    void unchangedLoadClosesWithoutAsking()
    {
        ScriptedUi scripted;
        Loaded loaded;
        QVERIFY(!closing());
        QVERIFY(scripted.shown.isEmpty());
    }

    void usbModeChangeAsks()
    {
        ScriptedUi scripted;
        Loaded loaded;
        control<PanelRadioGroup>(loaded.basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        scripted.buttonAnswers = {Cancel};
        QVERIFY(closing());
        QCOMPARE(scripted.beeps, 0);
        QCOMPARE(scripted.shown.size(), 1);
        const Ui::Message &prompt = scripted.shown[0];
        QCOMPARE(prompt.icon, Ui::Icon::Caution);
        QCOMPARE(prompt.text, QStringLiteral("Do you want to save changes to the Radio before closing?"));
        QCOMPARE(prompt.explanation, QStringLiteral("If you don't save, your changes will be lost."));
        QCOMPARE(prompt.buttons, (QStringList{"Save", "Don't Save", "Cancel"}));
        QCOMPARE(prompt.defaultButton, int(Save));
        QCOMPARE(prompt.escapeButton, int(Cancel));
        // Cancel writes nothing: only the placeholder configuration file remains.
        QCOMPARE(loaded.entries(), QStringList{"~QK_QMX.CFG"});

        // Asked again at the next attempt.
        scripted.buttonAnswers = {Cancel};
        // Cancel leaves the change pending, so the next attempt prompts again.
        QVERIFY(closing());
        QCOMPARE(scripted.shown.size(), 2);
    }

    void dontSaveWritesNothing()
    {
        ScriptedUi scripted;
        Loaded loaded;
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        scripted.buttonAnswers = {DontSave};
        QVERIFY(!closing());
        QCOMPARE(loaded.entries(), QStringList{"~QK_QMX.CFG"});
        // The compare count laid out by LoadedByHand is unchanged, so Don't Save saved nothing.
        QCOMPARE(app().gSetFileCmpCnt, 1);
    }

    void saveClosesAfterAGoodSave()
    {
        ScriptedUi scripted;
        Loaded loaded;
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        control<PanelRadioGroup>(loaded.basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        scripted.buttonAnswers = {Save};
        QVERIFY(!closing());
        QCOMPARE(scripted.shown.size(), 1);
        // A save writes the settings file and two USB text files beside the configuration file.
        QCOMPARE(loaded.entries(), (QStringList{"~QK_QMX.CFG", "~QK_QMX.SET", "~QK_USB0.TXT", "~QK_USB1.TXT"}));
        // The save made the current values the new baseline, so a second close neither asks nor
        // shows anything.
        QVERIFY(!closing());
        QCOMPARE(scripted.shown.size(), 1);
    }

    void failedSaveKeepsTheWindow_data()
    {
        QTest::addColumn<bool>("driveGone");
        QTest::addColumn<QString>("message");
        QTest::newRow("write fails") << false << "Could not write ~QK_QMX.SET!";
        QTest::newRow("drive gone") << true << "Volume missing!";
    }
    void failedSaveKeepsTheWindow()
    {
        QFETCH(bool, driveGone);
        QFETCH(QString, message);
        ScriptedUi scripted;
        Loaded loaded;
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        // Removing the CFG file brings the missing-volume message; a folder named like the
        // settings file makes its write fail.
        if (driveGone)
            QVERIFY(QFile::remove(*app().gData_FI));
        else
            QVERIFY(QDir(loaded.dir.path()).mkdir(QStringLiteral("~QK_QMX.SET")));
        scripted.buttonAnswers = {Save};
        QVERIFY(closing());
        // The prompt comes first, then the error, and the window stays open.
        QCOMPARE(scripted.texts(),
                 (QStringList{"Do you want to save changes to the Radio before closing?", message}));
    }
};

QMX_TEST_MAIN(TestClosingDialog)
#include "tst_closingdialog.moc"
