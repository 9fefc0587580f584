// OpenCFGFile on the real window, offscreen: the pages as a user sees them
// after a load, and what each way out of a load leaves.
#include "CfgFixture.h"
#include "ScriptedUi.h"
#include "Controls.h"
#include "TestMain.h"

#include "app/ui/MainWindow.h"
#include "app/ui/Preferences.h"
#include "cfgfile/CfgDecode.h"
#include "dab/ui/Container_DAB.h"
#include "dab/ui/DabListBox.h"
#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace cfg;

namespace {

// Every helper reaches the one window returned by MainWindow::instance(), so page and app() state
// left by one case is still there in the next unless init() or the case resets it.
MainWindow &window() { return MainWindow::instance(); }
Container_Basic *basic() { return window().Container_Basic_Panel(); }
Container_Info *info() { return window().Container_Info_Panel(); }
Container_DAB *dabPage() { return window().Container_DAB_Panel(); }

// These are the values queued in ScriptedUi::buttonAnswers to answer the save question; the enum
// numbers them 0, 1 and 2, and these cases only ever queue DontSave.
enum { Save, DontSave, Cancel };

// Asked before a load replaces a loaded file's unsaved changes. The radio
// fixture's descending table order is one: it loads as a change to send.
const QString kAskFirst = QStringLiteral("Do you want to save changes to the Radio before opening another file?");

// The texts shown after the question, which must come first.
QStringList afterQuestion(const ScriptedUi &scripted)
{
    // Works on a copy, so the scripted record is unchanged. For texts {kAskFirst, sizeMessage} it
    // returns {sizeMessage}. A missing or different first text yields a one-item list that matches
    // no expected list, so the QCOMPARE fails with a readable reason.
    QStringList texts = scripted.texts();
    if (texts.isEmpty() || texts.takeFirst() != kAskFirst)
        return {QStringLiteral("no question first")};
    return texts;
}

// Checks Contains first, so a key that was never written reads as an empty string instead of being
// fetched.
QString lastFileOpen()
{
    return Preferences()->Contains(QStringLiteral("last_file_open"))
        ? Preferences()->Get(QStringLiteral("last_file_open")).toString()
        : QString();
}

// A radio with a WPX Smart module named "Kitchen", a DAB card and the World
// band: channel 5 ("6B") with seven stations, channel 2 ("5C") with one.
CfgFixture radio()
{
    // Starts from the complete fixture and overrides only the user flags, the DAB table and the
    // labels. The later cases copy this radio and change one field each.
    CfgFixture f = CfgFixture::complete();
    // UserFlags 0xF9: EQ on, LED off, tube on with sound, limit Full, HD
    // FM and AM; balance 0, fader 255, tone 0; auto volume 35 and on;
    // treble 3, mid -2, bass 0, loudness 11; subwoofer 6 with 55Hz.
    f.basic = {0xF9, 0x7F, 0x80, 0x7F, 0xC6, 0xFC, 0x01, 0xFF, 0xF8, 0x79};
    // The ten labels are one ensemble and seven stations, then one ensemble and one station. They
    // mix the EBU Latin, UTF-8 and UCS-2 encodings, so each decoder is used in a single load. The
    // eight stations give the scanned count of 8 checked later.
    f.dabTable = {0xC5, 0x4D, 0xC2};
    f.names = CfgFixture::ebuLatin("Jazz") + CfgFixture::utf8(QStringLiteral("Jazz One"))
        + CfgFixture::ebuLatin("Two") + CfgFixture::ebuLatin("Three") + CfgFixture::ebuLatin("Four")
        + CfgFixture::ebuLatin("Five") + CfgFixture::ebuLatin("Six") + CfgFixture::ebuLatin("Seven")
        + CfgFixture::ebuLatin("News") + CfgFixture::ucs2(QStringLiteral("Alpha"));
    return f;
}

} // namespace

// The cases run in declaration order against the single window. Every file is written into m_dir,
// which QTemporaryDir removes by default when the object is destroyed.
class TestOpenCfgFile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Returns the native-separator path, because the cases compare gData_FI and the path labels
    // against this exact string. A failed or short write stops the whole run with qFatal instead
    // of letting a case load a truncated file.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir::toNativeSeparators(m_dir.filePath(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Loads the radio fixture as the file open before each case.
    QString loadRadio()
    {
        // Because init() clears gFileOpenedFlag, this first load asks no question. A load with a
        // file already open asks first, since this fixture counts as an unsaved change.
        ScriptedUi quiet;
        const QString path = write(QStringLiteral("~QK_QMX.CFG"), radio().build());
        window().OpenCFGFile(path);
        Q_ASSERT(quiet.shown.isEmpty());
        return path;
    }

private slots:
    void initTestCase();
    void init();
    void completeFilePagesAsShown();
    void cancelAndRefusedNameLeaveEverything();
    void openDialogLoadsLowerCaseName();
    // QtTest runs the test method once for each row added here, fetching the three columns by
    // name.
    void refusingChecksLeavePagesAndState_data();
    void refusingChecksLeavePagesAndState();
    void unreadableFileIsRefusedBySize();
    void sumFailureLoadsWithoutFile();
    void secondLoadDuringAlertIsRefused();
    void shorterFileClearsTheRest();
    void radioWithoutDab();
    void everyGateClosed();
    void versionZeroFile();
    void usbModeFromTheFolder();
};

// Preferences are initialised only when none exist yet. The window is fetched once here, so it
// exists before the first case runs.
void TestOpenCfgFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!Preferences())
        PreferencesModule::Initialize(QStringLiteral("Zantor_QMX_Configurator"));
    window();
}

// Each case starts as a fresh program does: no file loaded yet, so the
// first load asks nothing.
void TestOpenCfgFile::init() { app().gFileOpenedFlag = false; }

// Seeds unrelated state first, loads the radio and then checks every page, telling apart the state
// the load overwrites from the state it must keep.
void TestOpenCfgFile::completeFilePagesAsShown()
{
    // The mode file sits beside the CFG file. A first line of "/::0" selects mode 1 and its second
    // line becomes the device name. An empty first line gives mode 0 (see usbModeFromTheFolder),
    // and no file gives -1.
    write(QStringLiteral("~QK_USB0.TXT"), QByteArray("/::0\r\nMy Radio"));
    {
        // The blocker stops the box's signal handlers from running, so only the box's state
        // changes. The block ends with the braces.
        QSignalBlocker blocker(control<QCheckBox>(dabPage(), "DABScanCheckBox"));
        control<QCheckBox>(dabPage(), "DABScanCheckBox")->setChecked(true);
    }
    // These seeds show how far the load reaches. It resets the compare count to 1 and clears the
    // compare data through index 255, while index 256 keeps its 7.
    app().gSetFileCmpCnt = 9;
    app().gSetFileCmpData[4] = 7;
    app().gSetFileCmpData[256] = 7;
    app().gDABExpandedRows[5] = true;
    // The edit at index 3 is overwritten by the file's setup block. Index 12 lies outside that
    // block and keeps 0x77.
    app().gSetupLocal[3] = 0x5A;   // an unsaved edit on the Setup page
    app().gSetupLocal[12] = 0x77;  // not part of the file's block
    app().gRawFileData[3600] = 0x33;  // beyond any file
    // Only the first three version bytes come from the file. The fourth keeps the seeded 9 or 8,
    // as the comparisons below show: {26, 1, 3, 9} is printed in reverse as "QMX 3.1.26".
    app().gFver[3] = 9;
    app().gOver[3] = 8;

    ScriptedUi scripted;
    const QString path = write(QStringLiteral("~QK_QMX.CFG"), radio().build());
    window().OpenCFGFile(path);
    QVERIFY(scripted.shown.isEmpty());
    QCOMPARE(scripted.beeps, 0);
    // A clean load stores the exact path as both the open file and the last_file_open preference,
    // and it is no longer loading when OpenCFGFile returns.
    QCOMPARE(app().gData_FI, std::optional<QString>(path));
    QCOMPARE(lastFileOpen(), path);
    QVERIFY(!window().isLoading());

    // Version and path lines on both pages.
    const QString line = QStringLiteral("QMX 3.1.26  -  WPX Smart 4.2.7  -  Speech ROM blank  -  CFG 7.0");
    QCOMPARE(control<QLabel>(basic(), "Versions")->text(), line);
    QCOMPARE(control<QLabel>(info(), "Versions")->text(), line);
    QCOMPARE(app().gFver, (VersionBytes{26, 1, 3, 9}));
    QCOMPARE(app().gOver, (VersionBytes{7, 2, 4, 8}));
    // The Info page shows the same line in a 12-pixel font, and the whole line must fit within the
    // label's width.
    QCOMPARE(control<QLabel>(info(), "Versions")->font().pixelSize(), 12);
    QVERIFY(control<QLabel>(info(), "Versions")->fontMetrics().horizontalAdvance(line)
            <= control<QLabel>(info(), "Versions")->width());
    QCOMPARE(control<QLabel>(basic(), "PathLabel")->text(), path);
    QCOMPARE(control<QLabel>(info(), "PathLabel")->text(), path);
    QVERIFY(control<QLabel>(info(), "PathLabel")->alignment() & Qt::AlignHCenter);

    // The Basic page.
    Container_Basic *b = basic();
    QCOMPARE(control<QComboBox>(b, "LoundessSelector")->currentText(), QStringLiteral("EQ On"));
    QCOMPARE(control<QLabel>(b, "TrebleLevel")->text(), QStringLiteral("3dB"));
    QCOMPARE(control<QLabel>(b, "MidLevel")->text(), QStringLiteral("-2dB"));
    QCOMPARE(control<QLabel>(b, "BassLevel")->text(), QStringLiteral("0dB"));
    QCOMPARE(control<QLabel>(b, "LoudnessLevel")->text(), QStringLiteral("11dB"));
    QCOMPARE(control<QLabel>(b, "SubwooferLevel")->text(), QStringLiteral("6dB"));
    QCOMPARE(control<QComboBox>(b, "XoverSelector")->currentText(), QStringLiteral("55Hz"));
    QCOMPARE(control<QSlider>(b, "BalanceSlider")->value(), 0);
    // Balance and tone are enabled here. Compare everyGateClosed, where a status byte of zero
    // disables them.
    QVERIFY(control<QSlider>(b, "BalanceSlider")->isEnabled());
    QCOMPARE(control<QSlider>(b, "FaderSlider")->value(), 255);
    QCOMPARE(control<QSlider>(b, "ToneSlider")->value(), 0);
    QVERIFY(control<QSlider>(b, "ToneSlider")->isEnabled());
    QCOMPARE(control<QSlider>(b, "AutoVolSlider")->value(), 35);
    QCOMPARE(control<QLabel>(b, "AutoVolLevel")->text(), QStringLiteral("+35%"));
    QVERIFY(control<QCheckBox>(b, "AutoVolCheckbox")->isChecked());
    QVERIFY(control<QSlider>(b, "AutoVolSlider")->isEnabled());
    QVERIFY(control<QCheckBox>(b, "TubeEnableCheckbox")->isChecked()
            && control<QCheckBox>(b, "TubeSoundCheckbox")->isChecked());
    QVERIFY(control<QCheckBox>(b, "TubeEnableCheckbox")->isEnabled());
    // Across these cases a bold caption goes with an enabled group, and a greyed group has a plain
    // caption.
    QVERIFY(isCaptionBold(control<QGroupBox>(b, "TubeEmulationBox")));
    // World band: no HD Radio.
    QVERIFY(control<QCheckBox>(b, "HDFMCheckbox")->isChecked() && control<QCheckBox>(b, "HDAMCheckbox")->isChecked());
    // The World band disables HD Radio but keeps both flags checked, so the file's values survive
    // while the group is greyed.
    QVERIFY(!control<QCheckBox>(b, "HDFMCheckbox")->isEnabled());
    QVERIFY(!isCaptionBold(control<QGroupBox>(b, "HDRadioBox")));
    QCOMPARE(control<PanelRadioGroup>(b, "VirtualControlsLimitRadioGroup")->selectedIndex(), 0);
    QVERIFY(isCaptionBold(control<PanelRadioGroup>(b, "VirtualControlsLimitRadioGroup")));
    QCOMPARE(control<PanelRadioGroup>(b, "StatusLEDRadioGroup")->selectedIndex(), 1);
    QVERIFY(control<PanelRadioGroup>(b, "StatusLEDRadioGroup")->isEnabled());
    QVERIFY(isCaptionBold(control<QGroupBox>(b, "StatusLEDBox")));
    QVERIFY(!control<QCheckBox>(b, "QMXResetCheckbox")->isChecked()
            && control<QCheckBox>(b, "QMXResetCheckbox")->isEnabled());
    QVERIFY(!control<QCheckBox>(b, "BTResetCheckbox")->isChecked()
            && control<QCheckBox>(b, "BTResetCheckbox")->isEnabled());
    QCOMPARE(control<DeviceNameField>(b, "WPXDeviceNameText")->text(), QStringLiteral("Kitchen"));
    QVERIFY(control<DeviceNameField>(b, "WPXDeviceNameText")->isEnabled());
    QVERIFY(isCaptionBold(control<QGroupBox>(b, "WPXDeviceNameBox")));
    // A load that finds a WPX name leaves gWPXNameChange false. A USB-module file, which clears
    // the name, sets it (see versionZeroFile).
    QVERIFY(!app().gWPXNameChange);
    QCOMPARE(control<PanelRadioGroup>(b, "USBModeRadioGroup")->selectedIndex(), 1);
    QCOMPARE(app().gUSBMode, 1);
    QCOMPARE(app().gUSBModeDevice, QStringLiteral("My Radio"));
    // The folder is stored with a trailing native separator, so a file name can be appended
    // straight to it.
    QCOMPARE(app().gFIleDirectory, QDir::toNativeSeparators(m_dir.path()) + QDir::separator());
    // With the DAB button shown, InfoButton1 sits at x 158. Without DAB the button is hidden and
    // InfoButton1 moves to 231.
    QVERIFY(control<QPushButton>(b, "DABButton")->isVisibleTo(b));
    QCOMPARE(control<QPushButton>(b, "InfoButton1")->x(), 158);

    // The DAB page: ensemble rows sorted, channel 5 expanded as remembered.
    Container_DAB *d = dabPage();
    // Eight scanned stations are the seven of channel 5 plus the one of channel 2. The rows end up
    // with Jazz (6B) first, and Jazz's row has its seven stations as children.
    QCOMPARE(control<QLabel>(d, "DABScanCntLabel")->text(), QStringLiteral("Scanned DAB/DAB+ Stations: 8"));
    QCOMPARE(control<DabListBox>(d, "DABScanListBox")->topLevelItemCount(), 2);
    QCOMPARE(control<DabListBox>(d, "DABScanListBox")->topLevelItem(0)->text(0), QStringLiteral("Jazz - 6B"));
    QCOMPARE(control<DabListBox>(d, "DABScanListBox")->topLevelItem(1)->text(0), QStringLiteral("News - 5C"));
    QCOMPARE(control<DabListBox>(d, "DABScanListBox")->topLevelItem(0)->childCount(), 7);
    QCOMPARE(control<QLabel>(d, "DABActiveCntLabel")->text(), QStringLiteral("Active DAB/DAB+ Stations: 5"));
    QCOMPARE(control<DabListBox>(d, "DABActiveListBox")->topLevelItemCount(), 5);
    // The names keep the zero filler of their labels; the rows do not draw it.
    QCOMPARE(app().dab.gDABNames[1], QStringLiteral("Jazz One") + QString(8, QChar(0)));
    QCOMPARE(control<DabListBox>(d, "DABActiveListBox")->topLevelItem(0)->text(1), QStringLiteral("Alpha"));
    QCOMPARE(control<DabListBox>(d, "DABActiveListBox")->topLevelItem(1)->text(1), QStringLiteral("Jazz One"));
    // The load unchecks the scan box that was checked before it, and it leaves both DAB check
    // boxes enabled.
    QVERIFY(!control<QCheckBox>(d, "DABScanCheckBox")->isChecked());
    QVERIFY(control<QCheckBox>(d, "DABScanCheckBox")->isEnabled()
            && control<QCheckBox>(d, "DABClearCheckBox")->isEnabled());

    // The file's setup block replaces the edit; the image keeps its copy.
    QCOMPARE(app().gSetupLocal[0], 0x50);
    QCOMPARE(app().gSetupLocal[3], 0x00);
    QCOMPARE(app().gSetupLocal[12], 0x77);
    QCOMPARE(app().gRawFileData[3600], 0x33);
    QCOMPARE(app().gRawFileData[3599], 0x00);
    QCOMPARE(app().gRawFileData[8], 0x50);

    // The unedited file counts as saved.
    QCOMPARE(app().gSetFileCmpCnt, 1);
    QCOMPARE(app().gSetFileCmpData[4], 0);
    QCOMPARE(app().gSetFileCmpData[255], 0);
    QCOMPARE(app().gSetFileCmpData[256], 7);

    // Screenshots are saved only when QMX_SHOTS is set, so that the pages can be looked at by
    // hand.
    if (qEnvironmentVariableIsSet("QMX_SHOTS")) {
        basic()->grab().save(QStringLiteral("/tmp/load-basic.png"));
        dabPage()->grab().save(QStringLiteral("/tmp/load-dab.png"));
        info()->grab().save(QStringLiteral("/tmp/load-info.png"));
    }
    // Removes the mode file so that later loads from m_dir find none; sumFailureLoadsWithoutFile
    // expects mode -1.
    QFile::remove(m_dir.filePath(QStringLiteral("~QK_USB0.TXT")));
}

void TestOpenCfgFile::cancelAndRefusedNameLeaveEverything()
{
    const QString path = loadRadio();
    const QString notes = write(QStringLiteral("notes.txt"), QByteArray("x"));
    app().gSetFileCmpCnt = 5;

    ScriptedUi scripted;
    // With no answer queued, ScriptedUi cancels the dialog. The dialog still records the open
    // file's folder and a single filter that accepts both cases of the extension.
    window().OpenCFGFile(std::nullopt);  // cancelled
    QCOMPARE(scripted.openFolders, QStringList{m_dir.path()});   // the open file's
    QCOMPARE(scripted.openFilters.size(), 1);
    QVERIFY(scripted.openFilters[0].contains(QStringLiteral("*.CFG")));
    QVERIFY(scripted.openFilters[0].contains(QStringLiteral("*.cfg")));
    scripted.openAnswers = {notes};
    // A name without the CFG extension is refused with one beep and before the save question,
    // because nothing is shown. The open file, the preference, the compare count of 5 and the path
    // label all stay as they were.
    window().OpenCFGFile(std::nullopt);  // refused name
    QCOMPARE(scripted.beeps, 1);
    QVERIFY(scripted.shown.isEmpty());
    QCOMPARE(app().gData_FI, std::optional<QString>(path));
    QCOMPARE(lastFileOpen(), path);
    QCOMPARE(app().gSetFileCmpCnt, 5);
    QCOMPARE(control<QLabel>(basic(), "PathLabel")->text(), path);
}

void TestOpenCfgFile::openDialogLoadsLowerCaseName()
{
    loadRadio();
    CfgFixture other = radio();
    other.firmwarePatch = 0x1B;
    const QString path = write(QStringLiteral("copy.cfg"), other.build());
    ScriptedUi scripted;
    // The dialog answers with forward slashes, but gData_FI holds the native form that write()
    // returned, and the lower-case ".cfg" is accepted. Patch 0x1B, which is 27, shows in the
    // version line.
    scripted.openAnswers = {QDir::fromNativeSeparators(path)};
    scripted.buttonAnswers = {DontSave};
    window().OpenCFGFile(std::nullopt);
    QCOMPARE(scripted.texts(), QStringList{kAskFirst});
    QCOMPARE(app().gData_FI, std::optional<QString>(path));
    QVERIFY(control<QLabel>(basic(), "Versions")->text().startsWith(QStringLiteral("QMX 3.1.27 ")));
}

void TestOpenCfgFile::refusingChecksLeavePagesAndState_data()
{
    // Each row gives the file bytes, the alert texts in the order they appear, and the explanation
    // shown with each alert.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("explanations");

    CfgFixture stale = radio();
    stale.modulePatchByte = 0x87;
    CfgFixture twoAlerts = radio();
    twoAlerts.formatByte = 0x08;  // no format marker, version 8
    CfgFixture channel41 = radio();
    channel41.dabTable = {0xC5, 0x4D, 0xA9};
    CfgFixture length = radio();
    length.dabTable = {0xC5, 0x4D, 0xB8, 0x00};

    QTest::newRow("20 bytes") << QByteArray(20, '\0') << QStringList{text::sizeMessage}
                              << QStringList{text::placeBack};
    QTest::newRow("stale") << stale.build() << QStringList{text::staleMessage}
                           << QStringList{text::placeBackStale};
    // A single file can raise two alerts. The version alert carries no explanation, so its entry
    // is an empty string.
    QTest::newRow("crc and version")
        << twoAlerts.build() << QStringList{text::sumMessage, text::versionMessage}
        << QStringList{text::placeBack, QString()};
    QTest::newRow("channel 41") << channel41.build() << QStringList{text::dabRangeMessage}
                                << QStringList{text::placeBack};
    QTest::newRow("order block too short") << length.build() << QStringList{text::dabLengthMessage}
                                           << QStringList{text::placeBack};
}

void TestOpenCfgFile::refusingChecksLeavePagesAndState()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, explanations);

    // Snapshots what the earlier load left: the image, the names, the scan count and the version
    // line. It also makes an unsaved setup edit and sets a compare count, so the refusal can be
    // shown to leave all of them alone.
    const QString previous = loadRadio();
    const RawImage image = app().gRawFileData;
    const auto names = app().dab.gDABNames;
    const int scanCnt = app().dab.gDABScanCnt;
    app().gSetupLocal[3] = 0x5A;   // an unsaved edit on the Setup page
    app().gSetFileCmpCnt = 4;
    const QString versions = control<QLabel>(basic(), "Versions")->text();

    ScriptedUi scripted;
    scripted.buttonAnswers = {DontSave};
    const QString path = write(QStringLiteral("bad.CFG"), file);
    window().OpenCFGFile(path);
    // The question comes first and shown.mid(1) skips it, so the explanations line up with the
    // alerts. Each alert beeps once, so the beep count equals the number of messages.
    QCOMPARE(afterQuestion(scripted), messages);
    QStringList shownExplanations;
    for (const auto &message : scripted.shown.mid(1))
        shownExplanations << message.explanation;
    QCOMPARE(shownExplanations, explanations);
    QCOMPARE(scripted.beeps, messages.size());

    // A refused file clears gData_FI but still records its own path as the last file opened. The
    // pages keep the previous file's path, versions and DAB rows.
    QVERIFY(!app().gData_FI);
    QCOMPARE(lastFileOpen(), path);
    QVERIFY(app().gRawFileData == image);
    QVERIFY(app().dab.gDABNames == names);
    QCOMPARE(app().dab.gDABScanCnt, scanCnt);
    QCOMPARE(app().gSetupLocal[3], 0x5A);
    QCOMPARE(app().gSetFileCmpCnt, 4);
    QCOMPARE(control<QLabel>(basic(), "Versions")->text(), versions);
    QCOMPARE(control<QLabel>(basic(), "PathLabel")->text(), previous);
    QCOMPARE(control<DabListBox>(dabPage(), "DABScanListBox")->topLevelItemCount(), 2);
}

void TestOpenCfgFile::unreadableFileIsRefusedBySize()
{
    loadRadio();
    // A folder with a CFG name and a path that does not exist both fail in the same way as a
    // 20-byte file. On the second pass the question is still asked, even though the first refusal
    // left gData_FI empty.
    const QString folder = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("folder.CFG")));
    QVERIFY(QDir().mkpath(folder));
    const QString gone = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("gone.CFG")));
    for (const QString &path : {folder, gone}) {
        ScriptedUi scripted;
        scripted.buttonAnswers = {DontSave};
        window().OpenCFGFile(path);
        QCOMPARE(afterQuestion(scripted), QStringList{text::sizeMessage});
        QVERIFY(!app().gData_FI);
        QCOMPARE(lastFileOpen(), path);
    }
}

void TestOpenCfgFile::sumFailureLoadsWithoutFile()
{
    loadRadio();
    CfgFixture f = radio();
    // Patch 0x20, which is 32, proves that the pages show the new file. The poke breaks the header
    // sum only after the fixture has computed its sums.
    f.firmwarePatch = 0x20;
    f.names += QByteArray("spare");           // labels end early: no warning without a file
    f.pokesAfterSums = {{40, 0x00}};           // breaks the header sum
    ScriptedUi scripted;
    scripted.buttonAnswers = {DontSave};
    window().OpenCFGFile(write(QStringLiteral("crc.CFG"), f.build()));
    // A sum failure still fills the pages, as the 3.1.32 version line shows. It leaves no file
    // open, so both path labels, the stored folder and the USB mode (-1) are empty.
    QCOMPARE(afterQuestion(scripted), QStringList{text::sumMessage});
    QVERIFY(!app().gData_FI);
    QVERIFY(control<QLabel>(basic(), "Versions")->text().startsWith(QStringLiteral("QMX 3.1.32 ")));
    QCOMPARE(control<QLabel>(basic(), "PathLabel")->text(), QString());
    QCOMPARE(control<QLabel>(info(), "PathLabel")->text(), QString());
    QCOMPARE(app().gFIleDirectory, QString());
    QCOMPARE(control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->selectedIndex(), -1);
    QCOMPARE(app().gUSBMode, -1);
    // With no file open, the Open dialog starts where the last one was.
    window().OpenCFGFile(std::nullopt);
    QCOMPARE(scripted.openFolders, QStringList{m_dir.path()});
}

void TestOpenCfgFile::secondLoadDuringAlertIsRefused()
{
    loadRadio();
    CfgFixture other = radio();
    other.firmwarePatch = 0x30;
    const QString otherPath = write(QStringLiteral("other.CFG"), other.build());
    ScriptedUi scripted;
    scripted.buttonAnswers = {DontSave};
    // Neither the question nor the alert lets a second load start.
    scripted.whileOpen = [&](const Ui::Message &) {
        QVERIFY(window().isLoading());
        window().OpenCFGFile(otherPath);
    };
    // Ten bytes fail the size check. The three beeps are the two refused second loads and the
    // alert itself; the question does not beep.
    const QString bad = write(QStringLiteral("short.CFG"), QByteArray(10, '\x01'));
    window().OpenCFGFile(bad);
    QCOMPARE(afterQuestion(scripted), QStringList{text::sizeMessage});
    QCOMPARE(scripted.beeps, 3);   // the two refused second loads' and the alert's
    QVERIFY(!app().gData_FI);
    QCOMPARE(lastFileOpen(), bad);
    QVERIFY(!window().isLoading());
}

// This case runs without loadRadio, so the long file loads without a question. Its only message is
// the file-size warning, and it still counts as a loaded file, because the next load asks first.
void TestOpenCfgFile::shorterFileClearsTheRest()
{
    CfgFixture longFile = radio();
    longFile.fileSize = 2000;   // 0-filled past the labels: a file-size warning
    ScriptedUi scripted;
    window().OpenCFGFile(write(QStringLiteral("long.CFG"), longFile.build()));
    QCOMPARE(scripted.texts(), QStringList{text::fileSizeMessage});

    // A default fixture with a 31-byte header and a 100-byte file has no DAB area. It raises no
    // message of its own, only the question.
    CfgFixture shortFile;   // N = 31: no DAB area
    shortFile.headerLength = 31;
    shortFile.fileSize = 100;
    app().gSetFileCmpCnt = 6;
    app().gSetFileCmpData[0] = 0x55;
    // With no table stage, the name cursor and the abort flag seeded here survive the load. The
    // compare baseline is still reset.
    const auto namePtr = app().gDABnamePtr;
    app().gDABnameAbort = true;
    scripted.buttonAnswers = {DontSave};
    window().OpenCFGFile(write(QStringLiteral("short100.CFG"), shortFile.build()));
    // No table stage: the names cursor and its flag stay as they were.
    QCOMPARE(app().gDABnamePtr, namePtr);
    QVERIFY(app().gDABnameAbort);
    // The baseline starts over also without a DAB area.
    QCOMPARE(app().gSetFileCmpCnt, 1);
    QCOMPARE(app().gSetFileCmpData[0], 0);
    QCOMPARE(shortFile.build().size(), 100);
    QCOMPARE(scripted.texts(), (QStringList{text::fileSizeMessage, kAskFirst}));
    // Image byte 99 is the file's last byte, and every byte from 100 up to kImageBytes is zeroed,
    // clearing what the 2000-byte file left there.
    QCOMPARE(app().gRawFileData[99], static_cast<std::uint8_t>(shortFile.build()[99]));
    for (int i = 100; i < kImageBytes; ++i)
        QCOMPARE(app().gRawFileData[i], 0);
}

void TestOpenCfgFile::radioWithoutDab()
{
    loadRadio();
    // Starts on the DAB page so the case can show that a radio without DAB moves the window back
    // to Basic and resets gLastPanel to 0.
    window().SetPagePanel(MainWindow::PageDAB);
    app().gLastPanel = MainWindow::PageDAB;
    app().gSetFileCmpCnt = 3;
    CfgFixture f = radio();
    f.setup[1] = 0x01;   // N.A. band
    ScriptedUi scripted;
    scripted.buttonAnswers = {DontSave};
    window().OpenCFGFile(write(QStringLiteral("na.CFG"), f.build()));
    QCOMPARE(scripted.texts(), QStringList{kAskFirst});
    // Without DAB the DAB button is hidden and InfoButton1 moves to 231. With the N.A. band, HD
    // Radio is enabled and its caption is bold.
    QCOMPARE(window().PagePanel1()->currentIndex(), int(MainWindow::PageBasic));
    QVERIFY(!control<QPushButton>(basic(), "DABButton")->isVisibleTo(basic()));
    QCOMPARE(control<QPushButton>(basic(), "InfoButton1")->x(), 231);
    QCOMPARE(app().gLastPanel, 0);
    QCOMPARE(app().gSetFileCmpCnt, 1);
    QVERIFY(control<QCheckBox>(basic(), "HDFMCheckbox")->isEnabled());
    QVERIFY(isCaptionBold(control<QGroupBox>(basic(), "HDRadioBox")));
    // The DAB page keeps the earlier rows but cannot be reached.
    QCOMPARE(control<DabListBox>(dabPage(), "DABScanListBox")->topLevelItemCount(), 2);
}

void TestOpenCfgFile::everyGateClosed()
{
    loadRadio();
    CfgFixture f = radio();
    // This load shows the gated state of every group at once. A status byte of zero means no card
    // and no usable balance or fader.
    f.formatByte = 0x16;
    f.statusFlags = 0x00;   // no card, balance and fader not usable
    // Physical balance and fader, physical tone control, bi-colour LED, no
    // tube emulation, virtual responsiveness 01.
    f.setup = {0x00, 0x40, 0x30, 0x02, 0xFF, 0x80, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00};
    // UserFlags 0x01: every group bit clear; balance, fader and tone 0.
    f.basic = {0x01, 0x7F, 0x7F, 0x7F, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    f.names = CfgFixture::ebuLatin("Jazz") + CfgFixture::ebuLatin("One") + CfgFixture::ebuLatin("Two")
        + CfgFixture::ebuLatin("Three") + CfgFixture::ebuLatin("Four") + CfgFixture::ebuLatin("Five")
        + CfgFixture::ebuLatin("Six") + CfgFixture::ebuLatin("Seven") + CfgFixture::ebuLatin("News")
        + CfgFixture::ebuLatin("Alpha");
    ScriptedUi scripted;
    scripted.buttonAnswers = {DontSave};
    window().OpenCFGFile(write(QStringLiteral("gated.CFG"), f.build()));
    QCOMPARE(scripted.texts(), QStringList{kAskFirst});

    Container_Basic *b = basic();
    QCOMPARE(control<QComboBox>(b, "LoundessSelector")->currentText(), QStringLiteral("EQ On"));
    for (QSlider *slider : {control<QSlider>(b, "BalanceSlider"), control<QSlider>(b, "FaderSlider"),
                            control<QSlider>(b, "ToneSlider")}) {
        // Every gated slider reads 128 and is disabled, even though the file's flags give 0. The
        // BalanceLevel label still reads 0dB and stays enabled.
        QCOMPARE(slider->value(), 128);
        QVERIFY(!slider->isEnabled());
    }
    // The level label beside a disabled slider still reads, and is not greyed.
    QCOMPARE(control<QLabel>(b, "BalanceLevel")->text(), QStringLiteral("0dB"));
    QVERIFY(control<QLabel>(b, "BalanceLevel")->isEnabled());
    // Below version 7 the auto-volume switch is UserFlags bit 2.
    QCOMPARE(control<QSlider>(b, "AutoVolSlider")->value(), 26);
    QVERIFY(!control<QCheckBox>(b, "AutoVolCheckbox")->isChecked());
    QVERIFY(!control<QSlider>(b, "AutoVolSlider")->isEnabled());
    for (QCheckBox *box :
         {control<QCheckBox>(b, "TubeEnableCheckbox"), control<QCheckBox>(b, "TubeSoundCheckbox"),
          control<QCheckBox>(b, "HDFMCheckbox"), control<QCheckBox>(b, "HDAMCheckbox")}) {
        // All four boxes show checked although their group bits are clear, and all are disabled
        // with plain captions.
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    QVERIFY(!isCaptionBold(control<QGroupBox>(b, "TubeEmulationBox")));
    QVERIFY(!isCaptionBold(control<QGroupBox>(b, "HDRadioBox")));
    // The limit group loses its selection (-1), while the LED group selects index 0; both are
    // disabled.
    QCOMPARE(control<PanelRadioGroup>(b, "VirtualControlsLimitRadioGroup")->selectedIndex(), -1);
    QVERIFY(!control<PanelRadioGroup>(b, "VirtualControlsLimitRadioGroup")->isEnabled());
    QVERIFY(!isCaptionBold(control<PanelRadioGroup>(b, "VirtualControlsLimitRadioGroup")));
    QCOMPARE(control<PanelRadioGroup>(b, "StatusLEDRadioGroup")->selectedIndex(), 0);
    QVERIFY(!control<PanelRadioGroup>(b, "StatusLEDRadioGroup")->isEnabled());
    QVERIFY(!isCaptionBold(control<QGroupBox>(b, "StatusLEDBox")));
    // No digital-radio card: no DAB page.
    QVERIFY(!control<QPushButton>(b, "DABButton")->isVisibleTo(b));
    QCOMPARE(control<QPushButton>(b, "InfoButton1")->x(), 231);
}

void TestOpenCfgFile::versionZeroFile()
{
    loadRadio();
    {
        // The reset box is checked with its signals blocked. After the version-0 load it is
        // unchecked and disabled, together with the BT reset and both DAB check boxes.
        QSignalBlocker blocker(control<QCheckBox>(basic(), "QMXResetCheckbox"));
        control<QCheckBox>(basic(), "QMXResetCheckbox")->setChecked(true);
    }
    CfgFixture f = radio();
    f.formatByte = 0x10;
    f.dabTable = {0xC5, 0x5B};   // pairs: three stations
    f.names = CfgFixture::sevenBit("Ens") + CfgFixture::sevenBit("a") + CfgFixture::sevenBit("b")
        + CfgFixture::sevenBit("c") + CfgFixture::sevenBit("d");
    ScriptedUi scripted;
    // Every load after the first asks the question, so one DontSave is queued for each of the
    // three loads.
    scripted.buttonAnswers = {DontSave, DontSave, DontSave};   // one for each load
    window().OpenCFGFile(write(QStringLiteral("v0.CFG"), f.build()));
    QCOMPARE(scripted.texts(), QStringList{kAskFirst});
    QVERIFY(!control<QCheckBox>(basic(), "QMXResetCheckbox")->isChecked());
    QVERIFY(!control<QCheckBox>(basic(), "QMXResetCheckbox")->isEnabled());
    QVERIFY(!control<QCheckBox>(basic(), "BTResetCheckbox")->isEnabled());
    QCOMPARE(control<DeviceNameField>(basic(), "WPXDeviceNameText")->text(), QStringLiteral("Kitchen"));
    QVERIFY(control<DeviceNameField>(basic(), "WPXDeviceNameText")->isEnabled());
    QVERIFY(!control<QCheckBox>(dabPage(), "DABScanCheckBox")->isEnabled());
    QVERIFY(!control<QCheckBox>(dabPage(), "DABClearCheckBox")->isEnabled());
    QCOMPARE(app().dab.gDABFileBits[5][3], 0xC0);

    // Every byte of the name is kept, blanks and control codes included.
    f.deviceName = QByteArray(" a\x01\xE9 ");
    window().OpenCFGFile(write(QStringLiteral("v0name.CFG"), f.build()));
    QCOMPARE(control<DeviceNameField>(basic(), "WPXDeviceNameText")->text(), QStringLiteral(" a\x01\u00E9 "));

    // A version-0 file of a USB module clears the name as any other file does.
    f.moduleByte = 0x80;
    f.deviceName.reset();
    window().OpenCFGFile(write(QStringLiteral("v0usb.CFG"), f.build()));
    QCOMPARE(control<DeviceNameField>(basic(), "WPXDeviceNameText")->text(), QString());
    QVERIFY(!control<DeviceNameField>(basic(), "WPXDeviceNameText")->isEnabled());
    QVERIFY(app().gWPXNameChange);
}

void TestOpenCfgFile::usbModeFromTheFolder()
{
    // A separate subfolder keeps the mode file of this case away from m_dir and from the other
    // cases.
    const QString folder = m_dir.filePath(QStringLiteral("usb"));
    QVERIFY(QDir().mkpath(folder));
    CfgFixture f = radio();
    f.moduleByte = 0x91;   // USB module 4.1, patch 7
    f.deviceName.reset();
    const QString path = QDir::toNativeSeparators(folder + QStringLiteral("/~QK_QMX.CFG"));
    QFile cfgFile(path);
    QVERIFY(cfgFile.open(QIODevice::WriteOnly));
    cfgFile.write(f.build());
    cfgFile.close();

    ScriptedUi scripted;
    scripted.buttonAnswers = {DontSave};
    // With no mode file the mode is -1. The sequential string defaults to "/::0", and the device
    // name is built from the module's version 4.1.7.
    window().OpenCFGFile(path);   // no mode file
    QCOMPARE(control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->selectedIndex(), -1);
    QCOMPARE(app().gUSBMode, -1);
    QCOMPARE(app().gUSBModeSequential, QStringLiteral("/::0"));
    QCOMPARE(app().gUSBModeDevice, QStringLiteral("Zantor Design USB-4.1.7"));

    QFile mode(folder + QStringLiteral("/~QK_USB0.TXT"));
    QVERIFY(mode.open(QIODevice::WriteOnly));
    // The empty first line selects mode 0, and the second line replaces the built device name.
    mode.write("\r\nMy Radio");
    mode.close();
    window().OpenCFGFile(path);
    QCOMPARE(control<PanelRadioGroup>(basic(), "USBModeRadioGroup")->selectedIndex(), 0);
    QCOMPARE(app().gUSBMode, 0);
    QCOMPARE(app().gUSBModeDevice, QStringLiteral("My Radio"));
    // The first load asked nothing, because init() cleared the opened flag, so the only text is
    // the question from the second load.
    QCOMPARE(scripted.texts(), QStringList{kAskFirst});   // before the second load
}

QMX_TEST_MAIN(TestOpenCfgFile)
#include "tst_opencfgfile.moc"
