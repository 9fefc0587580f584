/*
 * Drives the settings-file save decision against a real temporary folder, with a scripted UI that
 * records alerts and beeps instead of showing them. Each test builds a Drive, which is a folder
 * holding a loaded configuration file plus the SaveContext describing it. The test hands runSave a
 * BuildResult, then checks the returned decision, the alerts, and the files left in the folder.
 * With false, runSave only tells whether there is anything to save and shows nothing. With true,
 * it writes, removes or refuses, and alerts. The tests record a save in the baseline themselves
 * with Drive::saved.
 */
#include "TestMain.h"

#include "ScriptedUi.h"
#include "setfile/ui/SetFileSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using setfile::BuildResult;
using setfile::Refusal;
using setfile::SaveContext;

namespace {

// Settings data with nothing but its header byte; against the one-byte baseline it reads as no
// change.
const std::vector<std::uint8_t> kHeaderOnly{0x61};
// One header byte followed by three edited bytes.
const std::vector<std::uint8_t> kEdited{0x61, 0xC3, 0x3C, 0x01};
// kEdited as it lands on disk, followed by one byte that makes all bytes sum to zero modulo 256:
// 0x61+0xC3+0x3C+0x01 is 353, 353 mod 256 is 97, and 256-97 is 159, which is 0x9F.
const QByteArray kEditedFile("\x61\xC3\x3C\x01\x9F");
// The device line each USB file is expected to end with.
const QString kDevice = QStringLiteral("Zantor Design WPX-3.2.5");

// A build of data with the given refusal and its third member left empty.
BuildResult built(const std::vector<std::uint8_t> &data, Refusal refusal = Refusal::None)
{
    return BuildResult{data, refusal, {}};
}

// A folder holding a configuration file, right after its load: the baseline
// is the header byte alone and the USB mode as read.
struct Drive {
    // Removed with everything in it when the Drive goes out of scope.
    QTemporaryDir dir;
    SaveContext context;

    // The loaded USB mode and the selection start equal, so only a test that changes usbSelection
    // has a mode change to save.
    explicit Drive(int usbMode = 1)
    {
        const QString cfg = dir.filePath(QStringLiteral("~QK_QMX.CFG"));
        QFile file(cfg);
        file.open(QIODevice::WriteOnly);
        file.write("cfg");
        file.close();
        context.cfgFile = QDir::toNativeSeparators(cfg);
        // The folder keeps its trailing separator.
        context.folder = QDir::toNativeSeparators(dir.path() + QLatin1Char('/'));
        context.usbMode = usbMode;
        context.usbSelection = usbMode;
        // The line a sequential-mode USB file starts with; usbModeChangeAlone expects it, then
        // CRLF, then the device line.
        context.usbSequenceLine = QStringLiteral("/::0");
        context.usbDeviceLine = kDevice;
        context.baselineCount = 1;
    }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray read(const char *name) const
    {
        QFile file(path(name));
        // A missing or unreadable file reads as empty, so a comparison fails instead of the test
        // stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool has(const char *name) const { return QFileInfo::exists(path(name)); }
    void put(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A folder standing at a file's path makes writing or removing it fail.
    void block(const char *name) const { QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(name))); }
    // Every entry, hidden ones included, sorted by name, so a stray or temporary file shows up in
    // comparisons.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
    // Records data as the saved state, so later runSave calls compare against it.
    void saved(const std::vector<std::uint8_t> &data)
    {
        setfile::storeBaseline(data, context.baseline, context.baselineCount);
    }
};

} // namespace

class TestSetFileSave : public QObject {
    Q_OBJECT
private slots:
    // A header-only build against a header-only baseline: the save beeps once, alerts "No
    // changes!" with no explanation and one OK button, and adds nothing to the folder; the query
    // form then returns false.
    void noChanges()
    {
        ScriptedUi scripted;
        Drive drive;
        const auto decision = setfile::runSave(true, built(kHeaderOnly), drive.context);
        QCOMPARE(decision.result, false);
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.texts(), QStringList{"No changes!"});
        QCOMPARE(scripted.shown[0].explanation, QString());
        QCOMPARE(scripted.shown[0].buttons, QStringList{"OK"});
        QCOMPARE(drive.entries(), QStringList{"~QK_QMX.CFG"});
        QVERIFY(!setfile::runSave(false, built(kHeaderOnly), drive.context).result);
    }

    // A first save writes the settings file with its checksum byte and no alert; once the baseline
    // records that data, both forms find nothing to do and only the save alerts.
    void writesAnEditThenSeesNoChange()
    {
        ScriptedUi scripted;
        Drive drive;
        // The query form reports the change but shows nothing.
        QVERIFY(setfile::runSave(false, built(kEdited), drive.context).result);
        QVERIFY(scripted.shown.isEmpty());

        const auto decision = setfile::runSave(true, built(kEdited), drive.context);
        QVERIFY(decision.result);
        // The write moves the baseline but not the USB mode, because selection and loaded mode are
        // equal.
        QVERIFY(decision.baselineMoves);
        QVERIFY(!decision.usbModeMoves);
        QVERIFY(scripted.shown.isEmpty());
        const QByteArray file = drive.read(setfile::kSetFileName);
        QCOMPARE(file, kEditedFile);
        // Sums every byte, checksum included; for kEditedFile the sum is 512, a multiple of 256.
        int sum = 0;
        for (char byte : file)
            sum += static_cast<std::uint8_t>(byte);
        QCOMPARE(sum % 256, 0);
        // Only the settings file is added: no temporary file and no USB file.
        QCOMPARE(drive.entries(), (QStringList{"~QK_QMX.CFG", "~QK_QMX.SET"}));

        drive.saved(kEdited);
        QVERIFY(!setfile::runSave(false, built(kEdited), drive.context).result);
        QVERIFY(!setfile::runSave(true, built(kEdited), drive.context).result);
        QCOMPARE(scripted.texts(), QStringList{"No changes!"});
    }

    // After a save of edits, going back to the header alone removes the settings file instead of
    // writing one with only a header.
    void editedBackRemovesTheFile()
    {
        ScriptedUi scripted;
        Drive drive;
        drive.put(setfile::kSetFileName, kEditedFile);
        drive.saved(kEdited);
        const auto decision = setfile::runSave(true, built(kHeaderOnly), drive.context);
        QVERIFY(decision.result);
        QVERIFY(decision.baselineMoves);
        QVERIFY(!drive.has(setfile::kSetFileName));
        QVERIFY(scripted.shown.isEmpty());
    }

    // Each row has a USB mode change and no settings change; the expected USB file is the sequence
    // line for sequential (selection 1) or an empty line for random (selection 0), then CRLF and
    // the device line.
    void usbModeChangeAlone_data()
    {
        QTest::addColumn<int>("selection");
        QTest::addColumn<bool>("lastSaveKeptRecords");
        QTest::addColumn<QByteArray>("usbFile");
        QTest::newRow("sequential, no settings file") << 1 << false << ("/::0\r\n" + kDevice.toLatin1());
        QTest::newRow("random, no settings file") << 0 << false << ("\r\n" + kDevice.toLatin1());
        QTest::newRow("random, settings file rewritten") << 0 << true << ("\r\n" + kDevice.toLatin1());
    }
    void usbModeChangeAlone()
    {
        QFETCH(int, selection);
        QFETCH(bool, lastSaveKeptRecords);
        QFETCH(QByteArray, usbFile);
        ScriptedUi scripted;
        // The loaded mode is the other one, so the selection counts as a change.
        Drive drive(selection == 1 ? 0 : 1);
        const std::vector<std::uint8_t> data = lastSaveKeptRecords ? kEdited : kHeaderOnly;
        // A stale settings file with a baseline of kEdited: the save rewrites it from the data
        // even though the data equals the baseline.
        if (lastSaveKeptRecords) {
            drive.put(setfile::kSetFileName, "stale");
            drive.saved(kEdited);
        }
        drive.context.usbSelection = selection;
        QVERIFY(setfile::runSave(false, built(data), drive.context).result);

        const auto decision = setfile::runSave(true, built(data), drive.context);
        QVERIFY(decision.result);
        // The data matches the baseline, so only the USB mode moves.
        QVERIFY(!decision.baselineMoves);
        QVERIFY(decision.usbModeMoves);
        QVERIFY(scripted.shown.isEmpty());
        // Both USB files get the same content.
        QCOMPARE(drive.read(setfile::kUsbFile0), usbFile);
        QCOMPARE(drive.read(setfile::kUsbFile1), usbFile);
        if (lastSaveKeptRecords)
            QCOMPARE(drive.read(setfile::kSetFileName), kEditedFile);
        else
            QVERIFY(!drive.has(setfile::kSetFileName));
    }

    // A selection of -1 is never a mode change: with only the header the query finds nothing, and
    // a save of edits writes no USB file.
    void noSelectionNeverWritesUsbFiles()
    {
        ScriptedUi scripted;
        Drive drive(1);
        drive.context.usbSelection = -1;
        QVERIFY(!setfile::runSave(false, built(kHeaderOnly), drive.context).result);
        QVERIFY(setfile::runSave(true, built(kEdited), drive.context).result);
        QVERIFY(!drive.has(setfile::kUsbFile0));
    }

    // how picks the cause: 0 for no file loaded, 1 for a loaded file that failed its check, 2 for
    // a cleared folder, 3 for a configuration file deleted after loading; the last two share the
    // missing-volume alert.
    void noFileToSaveTo_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("no file loaded") << 0 << "No .CFG file loaded!" << "Open the radio's ~QK_QMX.CFG first.";
        QTest::newRow("loaded file failed its check")
            << 1 << "This .CFG file failed its check and cannot be saved to!"
            << "Place USB drive back into radio to update .CFG file, then open the new one.";
        QTest::newRow("no folder") << 2 << "Volume missing!" << "Reinsert drive.";
        QTest::newRow("file gone") << 3 << "Volume missing!" << "Reinsert drive.";
    }
    // Nowhere to save: nothing is written, and the alert says why.
    void noFileToSaveTo()
    {
        QFETCH(int, how);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        ScriptedUi scripted;
        Drive drive(0);
        drive.context.usbSelection = 1;
        // With no configuration file, the failed-check flag chooses between the first two alerts.
        if (how <= 1) {
            drive.context.cfgFile.reset();
            drive.context.fileFailedCheck = how == 1;
        } else if (how == 2) {
            drive.context.folder.clear();
        } else {
            QVERIFY(QFile::remove(*drive.context.cfgFile));
        }
        // Snapshot to show that the failed save neither adds nor removes anything.
        const QStringList before = drive.entries();
        const auto decision = setfile::runSave(true, built(kEdited), drive.context);
        QVERIFY(!decision.result);
        QVERIFY(!decision.baselineMoves);
        QVERIFY(!decision.usbModeMoves);
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.texts(), QStringList{message});
        QCOMPARE(scripted.shown[0].explanation, explanation);
        QCOMPARE(drive.entries(), before);
        // With the folder cleared, no settings file appears in the working directory either.
        QVERIFY(!QFileInfo::exists(QStringLiteral("~QK_QMX.SET")));
    }

    // Writing and removing hit the same blocking folder but fail with different system texts.
    void writeFailure_data()
    {
        QTest::addColumn<bool>("removing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");   // the system's, leading the explanation
        QTest::newRow("write") << false << "Could not write ~QK_QMX.SET!" << "Filename refers to a directory.";
        QTest::newRow("remove") << true << "Could not remove ~QK_QMX.SET!" << "Is a directory.";
    }
    void writeFailure()
    {
        QFETCH(bool, removing);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        ScriptedUi scripted;
        Drive drive(0);
        drive.context.usbSelection = 1;
        // A baseline of kEdited with a header-only build makes the save a removal; otherwise it is
        // a write.
        if (removing)
            drive.saved(kEdited);
        drive.block(setfile::kSetFileName);
        const BuildResult build = built(removing ? kHeaderOnly : kEdited);
        const auto decision = setfile::runSave(true, build, drive.context);
        QVERIFY(!decision.result);
        QVERIFY(!decision.baselineMoves);
        QVERIFY(!decision.usbModeMoves);
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.texts(), QStringList{message});
        QCOMPARE(scripted.shown[0].explanation,
                 reason + QStringLiteral(" Check that the drive is inserted and not write-protected."));
        // No partial or temporary file, and no USB file after the failure.
        QCOMPARE(drive.entries(), (QStringList{"~QK_QMX.CFG", "~QK_QMX.SET"}));
        // The blocking folder is still in place, so the failed step changed nothing on disk.
        QVERIFY(QFileInfo(drive.path(setfile::kSetFileName)).isDir());
        // Nothing moved, so the change is still there.
        QVERIFY(setfile::runSave(false, build, drive.context).result);
    }

    // With the second USB file blocked, the settings file is already written when the failure
    // comes: the baseline moves, the mode does not, and the result is false with an alert naming
    // that USB file.
    void secondUsbFileFailure()
    {
        ScriptedUi scripted;
        Drive drive(0);
        drive.context.usbSelection = 1;
        drive.block(setfile::kUsbFile1);
        const auto decision = setfile::runSave(true, built(kEdited), drive.context);
        QVERIFY(!decision.result);
        QVERIFY(decision.baselineMoves);   // the settings file was written
        QVERIFY(!decision.usbModeMoves);
        QCOMPARE(scripted.texts(), QStringList{"Could not write ~QK_USB1.TXT!"});
        QCOMPARE(drive.read(setfile::kSetFileName), kEditedFile);
    }

    // Rows carry the Refusal as an int; the test casts it back.
    void refusals_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("too large") << int(Refusal::TooLarge) << "Too many changes for one save!"
                                   << "Save some of them, let the radio apply them, then open its new "
                                      ".CFG file and save the rest.";
        QTest::newRow("reversed calibration")
            << int(Refusal::ReversedCalibration) << "Hi freq is below Lo freq!"
            << "Set Hi freq at or above Lo freq, or leave the Setup page to save without these Setup "
               "changes.";
    }
    void refusals()
    {
        QFETCH(int, refusal);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        ScriptedUi scripted;
        Drive drive(0);
        drive.context.usbSelection = 1;
        const BuildResult build = built(kEdited, Refusal(refusal));
        // A refusal does not hide the change from the query form, which shows nothing.
        QVERIFY(setfile::runSave(false, build, drive.context).result);
        QVERIFY(scripted.shown.isEmpty());

        const auto decision = setfile::runSave(true, build, drive.context);
        QVERIFY(!decision.result);
        QVERIFY(!decision.baselineMoves);
        QVERIFY(!decision.usbModeMoves);
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.texts(), QStringList{message});
        QCOMPARE(scripted.shown[0].explanation, explanation);
        // A refused save writes nothing.
        QCOMPARE(drive.entries(), QStringList{"~QK_QMX.CFG"});

        // A missing drive is told first.
        QVERIFY(QFile::remove(*drive.context.cfgFile));
        // Only the last alert is checked: the missing-volume alert replaces the refusal.
        setfile::runSave(true, build, drive.context);
        QCOMPARE(scripted.texts().last(), QStringLiteral("Volume missing!"));
    }

    // storeBaseline copies the data to the front of the baseline and sets the count to its size;
    // the 7s mark the entries it must leave alone.
    void baselineStore()
    {
        std::array<int, kSetFileCmpSize> baseline{};
        baseline.fill(7);
        int count = 0;
        setfile::storeBaseline(kEdited, baseline, count);
        QCOMPARE(count, 4);
        QCOMPARE(baseline[1], 0xC3);
        QCOMPARE(baseline[4], 7);   // entries past the data keep their values
    }
};

QMX_TEST_MAIN(TestSetFileSave)
#include "tst_setfilesave.moc"
