// Saving and closing after a real load of a configuration file.
#include "../dab/DabRows.h"
#include "CfgFixture.h"
#include "ScriptedUi.h"
#include "Controls.h"
#include "TestMain.h"

#include "app/ui/MainMenuBar.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Preferences.h"
#include "dab/ui/Container_DAB.h"
#include "dab/ui/DabListBox.h"
#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/Container_Basic.h"
#include "setfile/SetFileBuild.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// These are button indices in prompt order (Save = 0, Don't Save = 1, Cancel = 2). They are fed to
// buttonAnswers and compared with the prompt's defaultButton and escapeButton, so they must match
// the button list "Save", "Don't Save", "Cancel".
enum { Save, DontSave, Cancel };

// Each test fetches the window again through this helper rather than keeping a reference, because
// cleanup deletes the window between tests.
MainWindow &window() { return MainWindow::instance(); }
Container_Basic *basic() { return window().Container_Basic_Panel(); }

// The default device line of that radio's module.
const QByteArray kDeviceLine("Zantor Design WPX-4.2.7");

// Reads the "last_file_open" preference as a string; openingAnotherFileAsksFirst expects it to
// name whichever file ended up loaded.
QString lastFileOpen() { return Preferences()->Get(QStringLiteral("last_file_open")).toString(); }

// How a second file reaches the window.
enum Entry { OpenItem, Drop, Desktop };

// Delivers `path` in one of three ways, and each must reach the same ask-before-loading logic.
// OpenItem preloads the scripted file-dialog answer and then triggers the menu action. Drop sends
// a drag-enter and then a drop, both carrying the file URL, to the Basic panel. Desktop calls the
// application's document-opened handler directly.
void handOver(Entry entry, const QString &path, ScriptedUi &scripted)
{
    switch (entry) {
    case OpenItem:
        // The answer is set before the trigger so the file dialog the action shows finds its path
        // waiting.
        scripted.openAnswers = {path};
        window().menus()->OpenItem->trigger();
        break;
    case Drop: {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        // The enter event goes first, as in a real drag, so a panel that checks the dragged data
        // on entry sees it before the drop.
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(basic(), &enter);
        QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(basic(), &dropped);
        break;
    }
    case Desktop:
        // Calls the application's handler directly, as if the desktop had asked the program to
        // open the file.
        app().Event_DocumentOpened(path);
        break;
    }
}

// Adds each byte as an unsigned value from 0 to 255 and returns the total modulo 256; saved files
// are expected to come out 0. For example, bytes 0x67 and 0x99 total 256, which gives 0. Without
// the cast, a signed char 0xFF would add −1.
int byteSum(const QByteArray &bytes)
{
    int sum = 0;
    for (char byte : bytes)
        sum += static_cast<std::uint8_t>(byte);
    return sum % 256;
}

} // namespace

// Each test gets a fresh temporary folder from init() and a deleted window and cleared open flag
// from cleanup(), so no load or saved baseline carries from one test into the next.
class TestSaveAfterLoad : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString write(const char *name, const QByteArray &bytes)
    {
        // The path is stored in native form because tests compare it with gData_FI and the
        // last_file_open preference, which hold what OpenCFGFile was given.
        const QString path = QDir::toNativeSeparators(m_dir->filePath(QString::fromLatin1(name)));
        QFile file(path);
        // qFatal stops the run, so no test goes on against a fixture file that was never written.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QByteArray read(const char *name) const
    {
        QFile file(m_dir->filePath(QString::fromLatin1(name)));
        // A missing or unreadable file reads as an empty array, the same value selectAndSave
        // returns on failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList entries() const
    {
        // Lists every file and folder, hidden ones included, sorted by name and without . and ..,
        // so a folder made to block a write also shows up in comparisons.
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                             QDir::Name);
    }
    // Loads the file quietly, as the radio wrote it.
    void load(const CfgFixture &fixture)
    {
        // The ScriptedUi has no scripted answers, so any message or question the load raises lands
        // in `shown` and fails the check below.
        ScriptedUi quiet;
        // The file is always written under the radio's own name, so the files a save writes land
        // in the same folder.
        window().OpenCFGFile(write("~QK_QMX.CFG", fixture.build()));
        QVERIFY(quiet.shown.isEmpty());
        QVERIFY(app().gFileOpenedFlag);
    }

    // Checks the station `name` of `channel` on the DAB page as a click does,
    // then saves; the settings file, or nothing when the save failed.
    QByteArray selectAndSave(int channel, const QString &name)
    {
        ScriptedUi scripted;
        // The DAB page is made current before the save, so the save runs with that page showing.
        window().SetPagePanel(MainWindow::PageDAB);
        Container_DAB *page = window().Container_DAB_Panel();
        QTreeWidgetItem *ensemble = dabtest::ensembleRow(control<DabListBox>(page, "DABScanListBox"), channel);
        // ensembleRow gives null when the list has no row for `channel`, and the method then
        // returns empty, just as for a failed save.
        if (!ensemble)
            return {};
        ensemble->setExpanded(true);
        // Every child whose first column equals `name` is checked, so a duplicated name is checked
        // more than once.
        for (int i = 0; i < ensemble->childCount(); ++i)
            if (ensemble->child(i)->text(0) == name)
                ensemble->child(i)->setCheckState(0, Qt::Checked);
        // A save that returns true but still showed any message counts as failed here.
        if (!window().SaveSETFile(true) || !scripted.shown.isEmpty())
            return {};
        return read("~QK_QMX.SET");
    }

private slots:
    void initTestCase()
    {
        // Preferences are set up only once per run; later tests reuse the existing module.
        if (!Preferences())
            PreferencesModule::Initialize(QStringLiteral("Zantor_QMX_Configurator"));
    }
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which by default removes that
        // folder and its contents.
        m_dir = std::make_unique<QTemporaryDir>();
        // Tests start on the Basic page; a changed setup record counts only while the Setup page
        // is showing.
        window().SetPagePanel(MainWindow::PageBasic);
    }
    void cleanup()
    {
        // The window is deleted and the open flag cleared, so the next test's load does not find a
        // file already open and ask about it.
        delete MainWindow::existing();
        app().gFileOpenedFlag = false;
    }

    void unchangedLoadOfTheWritersFormHasNothingToSave()
    {
        load(CfgFixture::writersOwnForm());
        ScriptedUi scripted;
        // Called with false, SaveSETFile only reports whether something is pending; called with
        // true, it writes or shows why it cannot.
        QVERIFY(!window().SaveSETFile(false));
        QVERIFY(!window().SaveSETFile(true));
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.texts(), QStringList{"No changes!"});
        QCOMPARE(entries(), QStringList{"~QK_QMX.CFG"});
        // False here means no closing prompt was needed; the only message shown stays "No
        // changes!".
        QVERIFY(!window().ClosingDialog());
        QCOMPARE(scripted.shown.size(), 1);
    }

    void otherTableOrderCountsAsChanged()
    {
        CfgFixture descending = CfgFixture::writersOwnForm();
        // The DAB table and names differ from the writer's own form, and such a file already has
        // something to save right after loading.
        descending.dabTable = {0xC5, 0x4D, 0xC2};
        descending.names = CfgFixture::ebuLatin("Jazz") + CfgFixture::ebuLatin("One") + CfgFixture::ebuLatin("Two")
            + CfgFixture::ebuLatin("Three") + CfgFixture::ebuLatin("Four") + CfgFixture::ebuLatin("Five")
            + CfgFixture::ebuLatin("Six") + CfgFixture::ebuLatin("Seven") + CfgFixture::ebuLatin("News")
            + CfgFixture::ebuLatin("Alpha");
        load(descending);
        QVERIFY(window().SaveSETFile(false));
    }

    // A newly selected station goes last in the active list: the radio needs
    // the order record, whichever file was open before.
    void dabOrderDoesNotDependOnTheFileOpenedBefore()
    {
        // A USB module (no device name); channel 12 ("8A") with "Zero", "One"
        // and "Two", the last two selected, no order block.
        CfgFixture radio = CfgFixture::complete();
        // The module byte is changed and the device name removed, so the fixture is read as the
        // USB module.
        radio.moduleByte = 0x92;
        radio.deviceName.reset();
        radio.dabTable = {CfgFixture::ensemble(12, false), 0x07};
        radio.names = CfgFixture::ebuLatin("Eight") + CfgFixture::ebuLatin("Zero") + CfgFixture::ebuLatin("One")
            + CfgFixture::ebuLatin("Two");
        // The same stations, all selected, in the order Two, One, Zero.
        CfgFixture earlier = radio;
        earlier.dabTable = {CfgFixture::ensemble(12, true), 0x07, 0xB8, 2, 1, 0};

        // The order One, Two, Zero, then the selection with "Zero" checked.
        const QByteArray expected =
            "67 21 00 01 02 00 " + QByteArrayList(47, "ff").join(' ') + " 09 00 cc 07 c8";
        load(radio);
        // First run: a clean load of `radio`, then "Zero" is checked and saved.
        const QByteArray first = selectAndSave(12, QStringLiteral("Zero"));
        QCOMPARE(first.toHex(' '), expected);

        {
            // The other file is opened quietly in between; reloading `radio` and saving the same
            // selection must then give the identical file, so nothing from the earlier file leaks
            // into the DAB order.
            ScriptedUi quiet;
            window().OpenCFGFile(write("OLD.CFG", earlier.build()));
            QVERIFY(quiet.shown.isEmpty());
        }
        load(radio);
        QCOMPARE(selectAndSave(12, QStringLiteral("Zero")), first);
    }

    void editSavesAFileThatSumsToZero()
    {
        load(CfgFixture::writersOwnForm());
        ScriptedUi scripted;
        control<QSlider>(basic(), "TrebleSlider")->setValue(1);
        QVERIFY(window().SaveSETFile(true));
        const QByteArray file = read("~QK_QMX.SET");
        QCOMPARE(file.toHex(' '), QByteArray("67 05 ff ff ff ff ff fe ff ff ff ff 9f"));
        // byteSum returns 0, so the written file's bytes balance to zero modulo 256.
        QCOMPARE(byteSum(file), 0);
        // After a successful save, the written state is the new baseline and nothing is pending.
        QVERIFY(!window().SaveSETFile(false));
    }

    // The radio's next file holds what was saved: a setup record saved from
    // the last file is not carried into it.
    void newLoadDropsTheSavedSetupRecord()
    {
        load(CfgFixture::writersOwnForm());
        ScriptedUi scripted;
        window().SetPagePanel(MainWindow::PageSetup);
        // Flipping the lowest bit of the first setup byte makes the setup record differ from what
        // was loaded.
        app().gSetupLocal[0] ^= 0x01;
        QVERIFY(window().SaveSETFile(true));
        // The byte right after the leading byte is kSetupMarker, so the setup record went into the
        // file.
        QCOMPARE(static_cast<std::uint8_t>(read("~QK_QMX.SET").at(1)), setfile::kSetupMarker);
        window().SetPagePanel(MainWindow::PageBasic);
        // Back on the Basic page the saved setup change no longer counts as pending.
        QVERIFY(!window().SaveSETFile(false));

        load(CfgFixture::writersOwnForm());
        QVERIFY(!window().SaveSETFile(false));
        // A fresh load empties the saved setup compare data, so the next save holds only changes
        // made after that load.
        QVERIFY(app().gSetFileCmpSetup.empty());
    }

    // Opening another file over unsaved changes asks first, however the
    // file comes; only a save that went through, or "Don't Save", lets the
    // load go on.
    void openingAnotherFileAsksFirst_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");   // -1: no question
        QTest::addColumn<bool>("saveFails");
        const std::pair<const char *, int> entries[] = {{"Open", OpenItem}, {"drop", Drop}, {"desktop", Desktop}};
        const std::pair<const char *, int> answers[] = {{"Save", Save}, {"Don't Save", DontSave}, {"Cancel", Cancel}};
        // These loops make nine edited rows, one for each way of handing over and each answer,
        // none with a failing save; the two rows after them add a failing Save and an unedited
        // Open.
        for (const auto &[entryName, entry] : entries) {
            for (const auto &[answerName, answer] : answers)
                QTest::addRow("%s, %s", entryName, answerName) << entry << true << answer << false;
        }
        // The failure comes from a folder created under the settings file's name, which blocks the
        // write.
        QTest::newRow("drop, Save fails") << int(Drop) << true << int(Save) << true;
        QTest::newRow("Open, no edits, no question") << int(OpenItem) << false << -1 << false;
    }
    void openingAnotherFileAsksFirst()
    {
        QFETCH(int, entry);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        load(CfgFixture::writersOwnForm());
        // `first` is the path of the file loaded at the start; the assertions check whether it was
        // replaced.
        const QString first = *app().gData_FI;
        CfgFixture otherFile = CfgFixture::writersOwnForm();
        // A different firmware patch byte keeps the second file distinct from the first.
        otherFile.firmwarePatch = 0x1B;
        // The second file sits in a subfolder under the same radio file name, while a save before
        // switching writes beside the first file in the test folder's root.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("other")));
        const QString other = write("other/~QK_QMX.CFG", otherFile.build());
        if (edited)
            control<QSlider>(basic(), "TrebleSlider")->setValue(1);
        if (saveFails)
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("~QK_QMX.SET")));

        ScriptedUi scripted;
        if (answer >= 0)
            scripted.buttonAnswers = {answer};
        handOver(Entry(entry), other, scripted);

        const QString question = QStringLiteral("Do you want to save changes to the Radio before opening another file?");
        QStringList expectedTexts;
        if (answer >= 0) {
            expectedTexts << question;
            const Ui::Message &asked = scripted.shown.first();
            QCOMPARE(asked.explanation, QStringLiteral("If you don't save, your changes will be lost."));
            QCOMPARE(asked.buttons, (QStringList{"Save", "Don't Save", "Cancel"}));
            QCOMPARE(asked.defaultButton, int(Save));
            QCOMPARE(asked.escapeButton, int(Cancel));
        }
        if (saveFails)
            expectedTexts << QStringLiteral("Could not write ~QK_QMX.SET!");
        QCOMPARE(scripted.texts(), expectedTexts);

        // Worked case: "drop, Save fails" gives saved = false and loads = false, so gData_FI stays
        // `first`, no settings file exists, and the slider still reads 1. With no question asked
        // (answer −1), loads is true.
        const bool saved = answer == Save && !saveFails;
        const bool loads = answer == -1 || answer == DontSave || saved;
        QCOMPARE(QFileInfo(m_dir->filePath(QStringLiteral("~QK_QMX.SET"))).isFile(), saved);
        QCOMPARE(*app().gData_FI, loads ? other : first);
        QCOMPARE(lastFileOpen(), loads ? other : first);
        // Not loaded: the edit is still there to save.
        QCOMPARE(control<QSlider>(basic(), "TrebleSlider")->value(), edited && !loads ? 1 : 0);
        // The query is true only when the load did not go ahead, because the unsaved edit is then
        // still pending.
        QCOMPARE(window().SaveSETFile(false), !loads);
        // No load is left half done, whichever answer was given.
        QVERIFY(!window().isLoading());
    }

    // A refused load keeps the pages of the file before but no file to save
    // beside: Save says none is loaded, not that a check failed.
    void saveAfterARefusedLoad()
    {
        load(CfgFixture::writersOwnForm());
        ScriptedUi scripted;
        scripted.buttonAnswers = {DontSave};
        control<QSlider>(basic(), "TrebleSlider")->setValue(1);
        // A 10-byte file is refused for its size, after the Don't Save answer allowed the load to
        // start.
        window().OpenCFGFile(write("short.CFG", QByteArray(10, '\x01')));
        QCOMPARE(scripted.texts().size(), 2);   // the question, then the size alert
        // The refused load leaves no file path set, so Save reports that no file is loaded.
        QVERIFY(!app().gData_FI);
        QVERIFY(!window().SaveSETFile(true));
        QCOMPARE(scripted.texts().last(), QStringLiteral("No .CFG file loaded!"));
        // Nothing new is written: the folder holds only the refused file and the first one.
        QCOMPARE(entries(), (QStringList{"short.CFG", "~QK_QMX.CFG"}));
    }

    void usbModeRoundTrip()
    {
        load(CfgFixture::writersOwnForm());
        ScriptedUi scripted;
        // With no USB mode file beside the loaded file, no mode is selected (−1).
        QCOMPARE(control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->selectedIndex(), -1);
        control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        QVERIFY(window().SaveSETFile(true));
        QVERIFY(scripted.shown.isEmpty());
        // Both mode files get a CR LF and then the module's default device line.
        QCOMPARE(read("~QK_USB0.TXT"), "\r\n" + kDeviceLine);
        QCOMPARE(read("~QK_USB1.TXT"), "\r\n" + kDeviceLine);
        QCOMPARE(entries(), (QStringList{"~QK_QMX.CFG", "~QK_USB0.TXT", "~QK_USB1.TXT"}));

        // The radio's next file is read with the mode just written.
        load(CfgFixture::writersOwnForm());
        // The reload reads the mode files just written, so index 0 is selected.
        QCOMPARE(control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->selectedIndex(), 0);
        QVERIFY(!window().SaveSETFile(false));
    }

    void usbLinesReadAreWrittenBackUnchanged()
    {
        // The mode file holds non-ASCII bytes, which must come back byte for byte.
        const QByteArray modeFile("/:\xE9:1\r\nCaf\xE9 \xA9");
        write("~QK_USB0.TXT", modeFile);
        load(CfgFixture::writersOwnForm());
        ScriptedUi scripted;
        // This existing mode file selects index 1.
        QCOMPARE(control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->selectedIndex(), 1);
        control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        QVERIFY(window().SaveSETFile(true));
        // The second file receives the read file's lines after its first line, with the bytes
        // unchanged.
        QCOMPARE(read("~QK_USB1.TXT"), QByteArray("\r\nCaf\xE9 \xA9"));
        control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->setSelectedIndex(1);
        QVERIFY(window().SaveSETFile(true));
        // Switching back to index 1 restores both files to exactly the bytes that were read.
        QCOMPARE(read("~QK_USB0.TXT"), modeFile);
        QCOMPARE(read("~QK_USB1.TXT"), modeFile);
    }

    void closingTheWindow_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("written");
        const QStringList none{"~QK_QMX.CFG"};
        // A Cancel followed by Don't Save closes on the second attempt and writes nothing.
        QTest::newRow("cancel, then don't save") << QList<int>{Cancel, DontSave} << false << true << none;
        QTest::newRow("save") << QList<int>{Save} << false << true
                              << QStringList{"~QK_QMX.CFG", "~QK_USB0.TXT", "~QK_USB1.TXT"};
        QTest::newRow("save fails") << QList<int>{Save} << true << false << none;
    }
    void closingTheWindow()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, blocked);
        QFETCH(bool, closes);
        QFETCH(QStringList, written);
        load(CfgFixture::writersOwnForm());
        ScriptedUi scripted;
        scripted.buttonAnswers = answers;
        control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        if (blocked)
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("~QK_USB0.TXT")));
        MainWindow &shown = window();
        // Every attempt but the last is cancelled and leaves the window open.
        for (int attempt = 1; attempt < answers.size(); ++attempt) {
            QVERIFY(!shown.close());
            QVERIFY(shown.isVisible());
        }
        QCOMPARE(shown.close(), closes);
        // The closing question is asked once per attempt.
        QCOMPARE(scripted.texts().count(
                     QStringLiteral("Do you want to save changes to the Radio before closing?")),
                 answers.size());
        // Only the failed write beeps.
        QCOMPARE(scripted.beeps, blocked ? 1 : 0);
        QStringList expected = written;
        if (blocked)
            expected.append(QStringLiteral("~QK_USB0.TXT"));
        // The list is sorted because entries() lists the folder by name, and the blocking folder
        // must appear in that order.
        expected.sort();
        QCOMPARE(entries(), expected);
        if (!closes)
            QVERIFY(shown.isVisible());
    }

    // Quit goes through the same prompt: Cancel, or a Save that does not go
    // through, keeps the window and the run.
    void quitIsCancelled_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("cancel") << int(Cancel) << false;
        QTest::newRow("save fails") << int(Save) << true;
    }
    void quitIsCancelled()
    {
        QFETCH(int, answer);
        QFETCH(bool, blocked);
        load(CfgFixture::writersOwnForm());
        ScriptedUi scripted;
        scripted.buttonAnswers = {answer};
        control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->setSelectedIndex(0);
        if (blocked)
            QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("~QK_USB0.TXT")));
        // The QPointer becomes null if the window is deleted, which shows whether quitting went
        // ahead.
        QPointer<MainWindow> alive(&window());
        window().menus()->FileQuit->trigger();
        // Processing events lets any close or quit queued by the action run before the checks.
        QCoreApplication::processEvents();
        QVERIFY(alive);
        QVERIFY(alive->isVisible());
        QCOMPARE(scripted.texts().first(),
                 QStringLiteral("Do you want to save changes to the Radio before closing?"));
        // When the save is blocked, the write error follows the question.
        QCOMPARE(scripted.shown.size(), blocked ? 2 : 1);
    }
};

QMX_TEST_MAIN(TestSaveAfterLoad)
#include "tst_saveafterload.moc"
