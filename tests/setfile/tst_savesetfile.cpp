/*
 * These tests exercise MainWindow::SaveSETFile on a state prepared by LoadedByHand, which supplies
 * the folder, the Basic and DAB panels, and read, has and entries helpers. Each test creates a
 * ScriptedUi to record shown messages and beeps and to supply button answers. SaveSETFile(false)
 * is used as a query for pending changes and SaveSETFile(true) as the write, after which the
 * folder and the app's compare state (gSetFileCmpCnt, gSetFileCmpData, gUSBMode) are checked.
 * Several tests set app globals directly to reach states no panel edit produces.
 */
#include "Controls.h"
#include "TestMain.h"

#include "CfgFixture.h"
#include "LoadedByHand.h"
#include "ScriptedUi.h"
#include "app/ui/MainWindow.h"
#include "dab/ui/Container_DAB.h"
#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

using Loaded = LoadedByHand;
// This copy of the device line builds the expected contents of the USB mode files.
const QByteArray kDevice(LoadedByHand::kDevice);

// Sums the bytes as unsigned values modulo 256; a written settings file must come out 0.
int byteSum(const QByteArray &bytes)
{
    int sum = 0;
    for (char byte : bytes)
        sum += static_cast<std::uint8_t>(byte);
    return sum % 256;
}

// false asks whether anything is pending; true writes and shows any error.
bool save(bool doSave) { return MainWindow::instance().SaveSETFile(doSave); }

} // namespace

class TestSaveSetFile : public QObject {
    Q_OBJECT
private slots:
    void unchangedLoadHasNothingToSave()
    {
        ScriptedUi scripted;
        Loaded loaded;
        // The query shows nothing, unlike the write below, which beeps once and says "No
        // changes!".
        QVERIFY(!save(false));
        QVERIFY(scripted.shown.isEmpty());
        QVERIFY(!save(true));
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.texts(), QStringList{"No changes!"});
        QCOMPARE(loaded.entries(), QStringList{"~QK_QMX.CFG"});
    }

    void editWritesThenEditBackRemoves()
    {
        ScriptedUi scripted;
        Loaded loaded;
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        QVERIFY(save(false));
        QVERIFY(save(true));
        QVERIFY(scripted.shown.isEmpty());
        const QByteArray file = loaded.read("~QK_QMX.SET");
        QCOMPARE(file.toHex(' '), QByteArray("66 05 ff ff ff ff ff fe ff ff ff ff a0"));
        QCOMPARE(byteSum(file), 0);
        // After the write, the compare data mirrors the file: byte 7 of gSetFileCmpData is the
        // file's byte 7, 0xFE.
        QCOMPARE(app().gSetFileCmpCnt, 12);
        QCOMPARE(app().gSetFileCmpData[7], 0xFE);
        QVERIFY(!save(false));

        // Moving the slider back to the loaded value differs from the saved baseline, so it is
        // pending again.
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(0);
        QVERIFY(save(false));
        QVERIFY(save(true));
        // Saving a state equal to the loaded one removes the settings file, and the compare count
        // drops to 1.
        QVERIFY(!loaded.has("~QK_QMX.SET"));
        QCOMPARE(app().gSetFileCmpCnt, 1);
        QVERIFY(!save(false));
    }

    void requestsStayCheckedAfterSave()
    {
        ScriptedUi scripted;
        Loaded loaded;
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        control<QCheckBox>(loaded.basic(), "QMXResetCheckbox")->setChecked(true);
        control<QCheckBox>(loaded.dab(), "DABScanCheckBox")->setChecked(true);
        QVERIFY(save(true));
        // With reset and scan requested, the file written is this short record.
        QCOMPARE(loaded.read("~QK_QMX.SET").toHex(' '), QByteArray("66 c3 3c 0b 90"));
        // The request boxes and the slider keep their values after the save, and nothing is
        // pending afterwards.
        QVERIFY(control<QCheckBox>(loaded.basic(), "QMXResetCheckbox")->isChecked());
        QVERIFY(control<QCheckBox>(loaded.dab(), "DABScanCheckBox")->isChecked());
        QCOMPARE(control<QSlider>(loaded.basic(), "TrebleSlider")->value(), 1);
        QVERIFY(!save(false));
    }

    void usbModeChangeAlone()
    {
        ScriptedUi scripted;
        Loaded loaded;
        control<PanelRadioGroup>(loaded.basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        QVERIFY(save(false));
        QVERIFY(save(true));
        QVERIFY(scripted.shown.isEmpty());
        QCOMPARE(loaded.read("~QK_USB0.TXT"), "\r\n" + kDevice);
        QCOMPARE(loaded.read("~QK_USB1.TXT"), "\r\n" + kDevice);
        // A mode change alone writes both USB files but no settings file, and gUSBMode takes the
        // new value.
        QVERIFY(!loaded.has("~QK_QMX.SET"));
        QCOMPARE(app().gUSBMode, 0);
        QCOMPARE(app().gSetFileCmpCnt, 1);
        QVERIFY(!save(false));

        control<PanelRadioGroup>(loaded.basic(), "USBModeRadioGroup")->setSelectedIndex(1);
        QVERIFY(save(true));
        // Going back to index 1 writes this first line, followed by the device line.
        QCOMPARE(loaded.read("~QK_USB0.TXT"), "/::0\r\n" + kDevice);
        QCOMPARE(app().gUSBMode, 1);
    }

    void volumeMissing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("no folder") << 1;
        QTest::newRow("file gone") << 2;
    }
    void volumeMissing()
    {
        QFETCH(int, how);
        ScriptedUi scripted;
        Loaded loaded;
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        control<PanelRadioGroup>(loaded.basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        // In case 1 the folder is forgotten; in case 2 the loaded file is deleted from disk.
        if (how == 1)
            app().gFIleDirectory.clear();
        else
            QVERIFY(QFile::remove(*app().gData_FI));
        // The query still reports the edits as pending; only the write notices the missing volume.
        QVERIFY(save(false));
        QVERIFY(scripted.shown.isEmpty());
        QVERIFY(!save(true));
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.texts(), QStringList{"Volume missing!"});
        QCOMPARE(scripted.shown[0].explanation, QStringLiteral("Reinsert drive."));
        // Neither the compare count nor the USB mode moves, and no file is written.
        QCOMPARE(app().gSetFileCmpCnt, 1);
        QCOMPARE(app().gUSBMode, 1);
        QVERIFY(!loaded.has("~QK_QMX.SET"));
        QVERIFY(!loaded.has("~QK_USB0.TXT"));
    }

    void failedWriteKeepsTheChange()
    {
        ScriptedUi scripted;
        Loaded loaded;
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        // A folder under the settings file's name makes the write fail.
        QVERIFY(QDir(loaded.dir.path()).mkdir(QStringLiteral("~QK_QMX.SET")));
        QVERIFY(!save(true));
        QCOMPARE(scripted.texts(), QStringList{"Could not write ~QK_QMX.SET!"});
        // The baseline stays unchanged after the failed write, so the edit is still pending and a
        // retry after removing the folder succeeds.
        QCOMPARE(app().gSetFileCmpCnt, 1);
        QCOMPARE(loaded.entries(), (QStringList{"~QK_QMX.CFG", "~QK_QMX.SET"}));
        QVERIFY(save(false));

        QVERIFY(QDir(loaded.dir.path()).rmdir(QStringLiteral("~QK_QMX.SET")));
        QVERIFY(save(true));
        QCOMPARE(byteSum(loaded.read("~QK_QMX.SET")), 0);
    }

    void failedSecondUsbFileKeepsTheMode()
    {
        ScriptedUi scripted;
        Loaded loaded;
        control<PanelRadioGroup>(loaded.basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        // Only the second mode file is blocked.
        QVERIFY(QDir(loaded.dir.path()).mkdir(QStringLiteral("~QK_USB1.TXT")));
        QVERIFY(!save(true));
        QCOMPARE(scripted.texts(), QStringList{"Could not write ~QK_USB1.TXT!"});
        // The mode is not committed when either mode file fails, so the change stays pending.
        QCOMPARE(app().gUSBMode, 1);
        QVERIFY(save(false));
    }

    void setupRecordFollowsThePageShowing()
    {
        ScriptedUi scripted;
        Loaded loaded;
        MainWindow &window = MainWindow::instance();
        app().gSetupLocal[0] = 0x10;
        // Setting the value while on the Basic page makes no setup change pending yet.
        QVERIFY(!save(false));   // only on the Setup page
        window.SetPagePanel(MainWindow::PageSetup);
        QVERIFY(save(true));
        // The value 0x10 written to gSetupLocal[0] appears at file index 3.
        QCOMPARE(loaded.read("~QK_QMX.SET").left(9).toHex(' '),
                 QByteArray("66 5a a5 10 22 33 44 65 66"));
        // The file holds a leading byte, the 13-byte setup record, and one closing byte.
        QCOMPARE(loaded.read("~QK_QMX.SET").size(), 1 + 13 + 1);
        QVERIFY(!save(false));
        window.SetPagePanel(MainWindow::PageBasic);
        QVERIFY(!save(false));
    }

    // A setup record once saved is sent again by every later save made off
    // the Setup page, so that leaving the page never undoes it.
    void savedSetupRecordStaysOffThePage()
    {
        ScriptedUi scripted;
        Loaded loaded;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageSetup);
        app().gSetupLocal[0] = 0x10;
        QVERIFY(save(true));
        // Bytes 1 to 13 of the file are the setup record.
        const QByteArray setupRecord = loaded.read("~QK_QMX.SET").mid(1, 13);
        QCOMPARE(setupRecord.left(3).toHex(' '), QByteArray("5a a5 10"));

        // A Basic edit saved from the Basic page: both records.
        window.SetPagePanel(MainWindow::PageBasic);
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(1);
        QVERIFY(save(true));
        QByteArray file = loaded.read("~QK_QMX.SET");
        // The Basic record fills bytes 1 to 11, and the earlier setup record follows at byte 12.
        QCOMPARE(file.mid(1, 11).toHex(' '), QByteArray("05 ff ff ff ff ff fe ff ff ff ff"));
        QCOMPARE(file.mid(12, 13), setupRecord);
        QCOMPARE(file.size(), 1 + 13 + 11 + 1);

        // A Setup edit refused on the page and left there unsaved: the
        // earlier record goes, not the edit.
        window.SetPagePanel(MainWindow::PageSetup);
        app().gSetupLocal[8] = 0xB8;   // low 1720 kHz
        app().gSetupLocal[9] = 0x06;
        app().gSetupLocal[10] = 0x08;  // high 520 kHz
        app().gSetupLocal[11] = 0x02;
        QVERIFY(!save(true));
        QCOMPARE(scripted.texts(), QStringList{"Hi freq is below Lo freq!"});
        window.SetPagePanel(MainWindow::PageBasic);
        // Off the Setup page the refused setup edit is not pending.
        QVERIFY(!save(false));
        control<QSlider>(loaded.basic(), "TrebleSlider")->setValue(2);
        QVERIFY(save(true));
        file = loaded.read("~QK_QMX.SET");
        QCOMPARE(file.mid(1, 7).toHex(' '), QByteArray("05 ff ff ff ff ff fd"));
        // The second treble value shows in the Basic record, the saved setup record is carried
        // again, and the file still sums to zero.
        QCOMPARE(file.mid(12, 13), setupRecord);
        QCOMPARE(byteSum(file), 0);
    }

    void reversedCalibrationIsRefused()
    {
        ScriptedUi scripted;
        Loaded loaded;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageSetup);
        app().gSetupLocal[8] = 0xB8;   // low 1720 kHz
        app().gSetupLocal[9] = 0x06;
        app().gSetupLocal[10] = 0x08;  // high 520 kHz
        app().gSetupLocal[11] = 0x02;
        // A USB mode change is pending as well, but the refusal stops the whole save.
        control<PanelRadioGroup>(loaded.basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        QVERIFY(save(false));
        QVERIFY(!save(true));
        QCOMPARE(scripted.texts(), QStringList{"Hi freq is below Lo freq!"});
        QCOMPARE(loaded.entries(), QStringList{"~QK_QMX.CFG"});
        // The mode stays unchanged and no mode file is written.
        QCOMPARE(app().gUSBMode, 1);

        window.SetPagePanel(MainWindow::PageBasic);
        // On the Basic page the setup values are not checked, so the USB change saves.
        QVERIFY(save(true));
        QVERIFY(loaded.has("~QK_USB0.TXT"));
    }

    void deviceNameFromTheField()
    {
        ScriptedUi scripted;
        Loaded loaded;
        App &s = app();
        // Raw bytes are set by hand so the loaded data holds a device name that the field is
        // compared with.
        s.gRawFileData[2] = 70;
        s.gCFGwithWPXNameOffset = 32;
        s.gRawFileData[37] = 'Q';
        control<DeviceNameField>(loaded.basic(), "WPXDeviceNameText")->setText(QStringLiteral("Q"));
        // The field matches the stored 'Q', so nothing is pending.
        QVERIFY(!save(false));
        control<DeviceNameField>(loaded.basic(), "WPXDeviceNameText")->setText(QStringLiteral("abc"));
        QVERIFY(save(true));
        const QByteArray file = loaded.read("~QK_QMX.SET");
        QCOMPARE(file.size(), 36);
        // The record begins with 0x23, followed by the ASCII codes of "abc".
        QCOMPARE(file.mid(1, 4).toHex(' '), QByteArray("23 61 62 63"));
    }

    void dabSelectionAndClearRequest()
    {
        ScriptedUi scripted;
        Loaded loaded;
        App &s = app();
        s.gRawFileData[2] = 40;
        s.gRawFileData[30] = 0xE5;
        s.gRawFileData[31] = 0xCC;   // channel 12, slot 1 selected
        s.gRawFileData[32] = 0x59;
        s.gRawFileData[33] = 0x05;
        // Per-slot flags for channel 12, matching the raw bytes above, so nothing is pending at
        // first.
        const std::uint8_t flags[] = {0x41, 0x40, 0x41, 0x41, 0x40, 0x40, 0x41, 0x40, 0x41};
        for (int slot = 1; slot <= 9; ++slot)
            s.dab.gDABFileBits[12][slot] = flags[slot - 1];
        QVERIFY(!save(false));

        // Changing slot 2's flags is enough to make the DAB selection pending.
        s.dab.gDABFileBits[12][2] = 0x41;
        QVERIFY(save(true));
        QCOMPARE(loaded.read("~QK_QMX.SET").toHex(' '), QByteArray("66 09 e5 cc 79 05 62"));

        control<QCheckBox>(loaded.dab(), "DABClearCheckBox")->setChecked(true);
        QVERIFY(save(true));
        // With the clear request checked, the save writes this short record instead of the
        // selection.
        QCOMPARE(loaded.read("~QK_QMX.SET").toHex(' '), QByteArray("66 c3 3c 0c 8f"));
        QVERIFY(control<QCheckBox>(loaded.dab(), "DABClearCheckBox")->isChecked());
        // The DAB flags are global, so they are reset here to keep them from reaching later tests.
        s.dab.gDABFileBits = {};
    }

    void nothingLoadedHasNoFileToSaveTo()
    {
        ScriptedUi scripted;
        Loaded loaded;
        App &s = app();
        // This block resets the app to a state with nothing loaded: raw data and setup filled with
        // 0xFF, versions zero, and no file path or folder.
        s.gRawFileData.fill(0xFF);
        std::fill_n(s.gSetupLocal.begin(), kSetupBytes, 0xFF);
        s.gCFGVersion = s.gSetupVersion = 0;
        s.gData_FI.reset();
        s.gFIleDirectory.clear();
        s.gFileOpenedFlag = false;
        s.gSetFileCmpCnt = 0;
        // The query still reports something pending; the write is what refuses.
        QVERIFY(save(false));
        QVERIFY(!save(true));
        QCOMPARE(scripted.texts(), QStringList{"No .CFG file loaded!"});
        QCOMPARE(scripted.shown[0].explanation, QStringLiteral("Open the radio's ~QK_QMX.CFG first."));
        QCOMPARE(scripted.beeps, 1);
        // The path is relative, so this checks the working directory.
        QVERIFY(!QFileInfo::exists(QStringLiteral("~QK_QMX.SET")));
        // Nothing loaded: closing asks nothing.
        QVERIFY(!MainWindow::instance().ClosingDialog());
        QCOMPARE(scripted.shown.size(), 1);
    }

    // A file whose sums fail loads without a file to save into: Save, and the
    // closing prompt's Save, say so and write nothing; the window stays.
    void failedCheckLoadCannotBeSavedTo()
    {
        QTemporaryDir drive;
        const QString path = QDir::toNativeSeparators(drive.filePath(QStringLiteral("~QK_QMX.CFG")));
        CfgFixture f = CfgFixture::writersOwnForm();
        // Changing one byte after the sums are computed breaks the header sum.
        f.pokesAfterSums = {{40, 0x00}};   // breaks the header sum
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(f.build());
        file.close();
        MainWindow &window = MainWindow::instance();
        {
            ScriptedUi quiet;
            // Clearing the flag means this open does not ask about unsaved changes.
            app().gFileOpenedFlag = false;
            window.OpenCFGFile(path);
            // The only message shown is the sum alert.
            QCOMPARE(quiet.texts().size(), 1);   // the sum alert
        }
        QVERIFY(!app().gData_FI);
        // The file counts as opened even though no path was kept to save to.
        QVERIFY(app().gFileOpenedFlag);

        ScriptedUi scripted;
        control<QSlider>(window.Container_Basic_Panel(), "TrebleSlider")->setValue(1);
        QVERIFY(save(false));
        QVERIFY(!save(true));
        scripted.buttonAnswers = {0};   // "Save"
        // True here means the window stays open after the refused Save.
        QVERIFY(window.ClosingDialog());
        const QString message = QStringLiteral("This .CFG file failed its check and cannot be saved to!");
        QCOMPARE(scripted.texts(),
                 (QStringList{message, "Do you want to save changes to the Radio before closing?", message}));
        QCOMPARE(scripted.shown[0].explanation,
                 QStringLiteral("Place USB drive back into radio to update .CFG file, then open the new one."));
        QCOMPARE(scripted.beeps, 2);
        // Nothing besides the radio file reached the drive.
        QCOMPARE(QDir(drive.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"~QK_QMX.CFG"});
        // The edit is still pending after both refusals.
        QVERIFY(save(false));
    }
};

QMX_TEST_MAIN(TestSaveSetFile)
#include "tst_savesetfile.moc"
