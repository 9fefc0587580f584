/*
 * Drag-and-drop and document-open tests for configuration files on the Basic, Info and Setup pages
 * of the singleton MainWindow, and for the droppedFile and handleDroppedFile helpers. Helpers in
 * the anonymous namespace build URL mime data, pick a page by name, send a drag-enter followed by
 * a drop, and reach the Setup page through the hidden key chord. The fixture owns a temporary
 * folder that initTestCase fills with empty files, a folder and a FIFO; writeValid adds loadable
 * fixture files under a "valid" subfolder. ScriptedUi counts beeps and shown messages: a load's
 * alert comes with a message, so beeps minus shown counts the bare beeps of refused names.
 */
#include "CfgFixture.h"
#include "Controls.h"
#include "FakeKeys.h"
#include "TestMain.h"

#include "ScriptedUi.h"
#include "app/ui/App.h"
#include "app/ui/MainWindow.h"
#include "cfgfile/CfgDecode.h"
#include "panels/ui/PanelPage.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"
#include "setup/ui/Container_Setup.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

namespace {

// Each path becomes a file URL, in the given order. The caller owns the returned object, and the
// tests hold it in a unique_ptr.
QMimeData *filesMime(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

// Any name other than "basic" or "setup" selects the Info page.
QWidget *pageNamed(const QString &name)
{
    MainWindow &window = MainWindow::instance();
    if (name == QLatin1String("basic"))
        return window.Container_Basic_Panel();
    if (name == QLatin1String("setup"))
        return window.Container_Setup_Panel();
    return window.Container_Info_Panel();
}

// The index is compared against the MainWindow page enumeration, cast to int.
int shownPage() { return MainWindow::instance().PagePanel1()->currentIndex(); }

// The hidden key chord, answered with OK.
void chordToSetup()
{
    // The chord is held while the watch timer's action is called directly, so the test does not
    // wait for the timer.
    FakeKeys keys;
    keys.holdChord();
    MainWindow::instance().HotKeyWatchTimer_Action();
}

void pressExit()
{
    QTest::mouseClick(control<QPushButton>(MainWindow::instance().Container_Setup_Panel(), "ExitButton"),
                      Qt::LeftButton);
}

// The setup bytes of a file as a loaded block shows them.
SetupBlock blockOf(const CfgFixture &file)
{
    // The block is zero-initialised first, so any bytes past the fixture's setup bytes compare as
    // zero.
    SetupBlock block{};
    std::copy(file.setup.begin(), file.setup.end(), block.begin());
    return block;
}

bool dragEnterAccepted(QWidget *page, const QMimeData *mime)
{
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // The event starts out accepted, so it is cleared first; otherwise a page that ignores the
    // enter would still report acceptance.
    enter.ignore();
    QCoreApplication::sendEvent(page, &enter);
    return enter.isAccepted();
}

// A drag that enters the page, then drops there (Qt delivers the drop to the
// widget that accepted the enter).
void drop(QWidget *page, const QMimeData *mime)
{
    // The enter's result is not used; the drop goes to the same widget either way, so refusals are
    // checked through beeps and messages.
    dragEnterAccepted(page, mime);
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &event);
}

} // namespace

class TestPageDrop : public QObject {
    Q_OBJECT
private:
    // Every path the tests use lies under this folder, which QTemporaryDir removes when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A configuration file the load accepts, in a folder of its own.
    QString writeValid(const QString &name, const CfgFixture &fixture)
    {
        // mkpath also succeeds when the folder already exists, so later calls reuse it. qFatal
        // stops the whole run if the file cannot be written, instead of letting a later check fail
        // for an unrelated reason.
        QDir(m_dir.path()).mkpath(QStringLiteral("valid"));
        QFile file(m_dir.filePath(QStringLiteral("valid/") + name));
        if (!file.open(QIODevice::WriteOnly) || file.write(fixture.build()) < 0)
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    }
    // The complete radio's file with a setup byte 1 of its own.
    static CfgFixture radio(std::uint8_t byte1)
    {
        // Only setup byte 1 differs between files, so gSetupLocal[1] shows which file was loaded.
        CfgFixture f = CfgFixture::complete();
        f.setup[1] = byte1;
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // These files are created empty, so their names are valid but any load of them fails.
        for (const char *name : {"~QK_QMX.CFG", "radio.cfg", "notes.txt", "CFG"}) {
            QFile file(path(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.CFG")));
        // mkfifo is POSIX, and the check expects 0 for success, so this fixture needs a POSIX
        // system.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo.CFG"))).constData(), 0600), 0);
    }
    // Each case drops onto a program with no file loaded yet, so no load
    // asks to save an earlier case's file first.
    void init() { app().gFileOpenedFlag = false; }

    void handlesTheDroppedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("beeps");
        QTest::newRow("radio's own name") << "~QK_QMX.CFG" << 0;
        // Names are matched without regard to case, and "CFG" without a dot is refused. A folder
        // passes the name check, and the load that follows then alerts.
        QTest::newRow("any .cfg, any case") << "radio.cfg" << 0;
        QTest::newRow("other extension") << "notes.txt" << 1;
        QTest::newRow("short name") << "CFG" << 1;
        QTest::newRow("a folder") << "folder.CFG" << 0;
    }
    void handlesTheDroppedName()
    {
        QFETCH(QString, name);
        QFETCH(int, beeps);
        ScriptedUi scripted;
        // The callback runs only for a name that is accepted, and it goes through the same open
        // that a drop uses.
        handleDroppedFile(path(name), [](const QString &file) { MainWindow::instance().OpenCFGFile(file); });
        // An accepted name is loaded; these files are empty (or a folder), so
        // the load alerts with a beep of its own. Only a refused name gets a
        // bare beep.
        QCOMPARE(scripted.beeps - scripted.shown.size(), beeps);
        // An accepted name produces exactly one shown message from its failed load, and a refused
        // name produces none.
        QCOMPARE(scripted.shown.size(), 1 - beeps);
    }

    // A folder or a FIFO under a configuration name reaches the load, which
    // refuses it by its size without reading it: the open file stays.
    void loadRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("dropped folder") << "folder.CFG" << false;
        QTest::newRow("folder from the desktop") << "folder.CFG" << true;
        QTest::newRow("dropped FIFO") << "fifo.CFG" << false;
    }
    void loadRefusesWhatIsNotAFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, handedOver);
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageBasic);
        const CfgFixture file = radio(0x0E);
        {
            // Scoping this ScriptedUi keeps the setup load's counts out of the checks below; a
            // valid file loads without showing anything.
            ScriptedUi quiet;
            window.OpenCFGFile(writeValid(QStringLiteral("open.CFG"), file));
            QVERIFY(quiet.shown.isEmpty());
        }
        // The raw data and the shown path are copied here so the checks can prove that the refused
        // load changed neither.
        const RawImage image = app().gRawFileData;
        const QString shownPath = control<QLabel>(window.Container_Basic_Panel(), "PathLabel")->text();

        ScriptedUi scripted;
        if (handedOver) {
            // The handed-over case comes in through the document-open event rather than a drop,
            // and must be refused the same way.
            app().Event_DocumentOpened(path(name));
        } else {
            std::unique_ptr<QMimeData> mime(filesMime({path(name)}));
            drop(window.Container_Basic_Panel(), mime.get());
        }
        // Exactly the size message and one beep; afterwards the window is not left in a loading
        // state, and the earlier file's data, setup block and path all remain.
        QCOMPARE(scripted.texts(), QStringList{cfg::text::sizeMessage});
        QCOMPARE(scripted.beeps, 1);
        QVERIFY(!window.isLoading());
        QVERIFY(app().gRawFileData == image);
        QCOMPARE(app().gSetupLocal, blockOf(file));
        QCOMPARE(control<QLabel>(window.Container_Basic_Panel(), "PathLabel")->text(), shownPath);
    }

    void dropWithoutFileDoesNothing()
    {
        ScriptedUi scripted;
        // With no file the callback must not run and nothing beeps, and plain text in the mime
        // data yields no file.
        handleDroppedFile(std::nullopt, [](const QString &) { QFAIL("nothing to open"); });
        QCOMPARE(scripted.beeps, 0);
        QMimeData text;
        text.setText(QStringLiteral("~QK_QMX.CFG"));
        QVERIFY(!droppedFile(&text));
    }

    void pagesAcceptOnlyLocalFiles_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("basic") << "basic";
        QTest::newRow("info") << "info";
        QTest::newRow("setup") << "setup";
    }
    void pagesAcceptOnlyLocalFiles()
    {
        QFETCH(QString, page);
        ScriptedUi scripted;
        QWidget *target = pageNamed(page);

        std::unique_ptr<QMimeData> file(filesMime({path("notes.txt")}));
        // Entering accepts any local file URL; the name is checked only on the drop. Plain text,
        // image data and a remote URL are all refused at entry.
        QVERIFY(dragEnterAccepted(target, file.get()));   // whatever its name
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QVERIFY(!dragEnterAccepted(target, &text));
        QMimeData picture;
        picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
        QVERIFY(!dragEnterAccepted(target, &picture));
        QMimeData remote;
        remote.setUrls({QUrl(QStringLiteral("https://example.org/~QK_QMX.CFG"))});
        QVERIFY(!dragEnterAccepted(target, &remote));
    }

    void pagesTakeTheFirstFileOnly_data() { pagesAcceptOnlyLocalFiles_data(); }
    void pagesTakeTheFirstFileOnly()
    {
        QFETCH(QString, page);
        ScriptedUi scripted;
        QWidget *target = pageNamed(page);
        std::unique_ptr<QMimeData> refusedFirst(filesMime({path("notes.txt"), path("~QK_QMX.CFG")}));
        // Only the first URL counts, so the refused notes.txt beeps even though a valid name
        // follows it.
        drop(target, refusedFirst.get());
        QCOMPARE(scripted.beeps - scripted.shown.size(), 1);
        std::unique_ptr<QMimeData> acceptedFirst(filesMime({path("~QK_QMX.CFG"), path("notes.txt")}));
        drop(target, acceptedFirst.get());
        // With the valid name first, its empty file loads and alerts, and no second bare beep is
        // added.
        QCOMPARE(scripted.beeps - scripted.shown.size(), 1);   // loaded: the empty file's alert
        QCOMPARE(scripted.shown.size(), 1);
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        // A drop without files adds neither a beep nor a message.
        drop(target, &text);
        QCOMPARE(scripted.beeps - scripted.shown.size(), 1);
    }

    void fileDroppedOnTheNameFieldReachesThePage()
    {
        ScriptedUi scripted;
        Container_Basic *page = MainWindow::instance().Container_Basic_Panel();
        // The field is enabled so that it gets the events itself; it is disabled again at the end
        // because every test shares the window.
        control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(true);
        control<DeviceNameField>(page, "WPXDeviceNameText")->setText(QStringLiteral("Name"));
        std::unique_ptr<QMimeData> file(filesMime({path("notes.txt")}));
        QVERIFY(dragEnterAccepted(control<DeviceNameField>(page, "WPXDeviceNameText"), file.get()));
        drop(control<DeviceNameField>(page, "WPXDeviceNameText"), file.get());
        QCOMPARE(scripted.beeps, 1);
        // The drop reaches the page's file handling, which beeps at notes.txt, and the field keeps
        // its text.
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), QStringLiteral("Name"));
        control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(false);
    }

    // A configuration file dropped on the Setup page opens, under either
    // name; the Setup page still shows afterwards.
    void setupPageOpensADroppedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the radio's own name") << "~QK_QMX.CFG";
        QTest::newRow("a copy") << "Kitchen radio.CFG";
    }
    void setupPageOpensADroppedFile()
    {
        QFETCH(QString, name);
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageSetup);
        const CfgFixture file = radio(0x0E);
        std::unique_ptr<QMimeData> mime(filesMime({writeValid(name, file)}));
        drop(window.Container_Setup_Panel(), mime.get());
        QCOMPARE(scripted.beeps, 0);
        // A valid file opens silently, and the dropped file's setup block becomes the loaded
        // block.
        QVERIFY(scripted.shown.isEmpty());
        QCOMPARE(app().gSetupLocal, blockOf(file));
        // Loading from Setup does not switch pages.
        QCOMPARE(shownPage(), int(MainWindow::PageSetup));
    }

    void setupPageOpensTheFirstOfThreeFiles()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageSetup);
        std::unique_ptr<QMimeData> mime(filesMime({writeValid("first.CFG", radio(0x01)),
                                                   writeValid("second.CFG", radio(0x02)),
                                                   writeValid("third.CFG", radio(0x03))}));
        drop(window.Container_Setup_Panel(), mime.get());
        // Only the first of the three files is loaded, which byte 1 and the stored
        // native-separator path both show.
        QCOMPARE(app().gSetupLocal[1], 0x01);
        QCOMPARE(app().gData_FI, QDir::toNativeSeparators(m_dir.filePath("valid/first.CFG")));
    }

    void fileDroppedOnAByteFieldReachesThePage()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageSetup);
        auto *field = control<QLineEdit>(window.Container_Setup_Panel(), "Byte2TextField");
        // Text is set first so that the expected "3C" shows that the load's refresh rewrote the
        // field.
        field->setText(QStringLiteral("1"));
        std::unique_ptr<QMimeData> mime(filesMime({writeValid("bytes.CFG", radio(0x3C))}));
        QVERIFY(dragEnterAccepted(field, mime.get()));
        drop(field, mime.get());
        QCOMPARE(app().gSetupLocal[1], 0x3C);
        QCOMPARE(field->text(), QStringLiteral("3C"));   // the load's refresh, not a dropped text
        QCOMPARE(scripted.beeps, 0);
    }

    void exitReturnsToThePageTheChordLeft()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageDAB);
        // The chord remembers the DAB page, and Exit returns to it.
        chordToSetup();
        QCOMPARE(shownPage(), int(MainWindow::PageSetup));
        pressExit();
        QCOMPARE(shownPage(), int(MainWindow::PageDAB));
    }

    // The load of a radio without DAB receiver makes the Basic page the one
    // to return to.
    void exitAfterDroppingAFileWithoutDabGoesToBasic()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageDAB);
        chordToSetup();
        CfgFixture noDab = CfgFixture::complete();
        noDab.statusFlags = 0x0C;   // no digital radio card
        std::unique_ptr<QMimeData> mime(filesMime({writeValid("noDab.CFG", noDab)}));
        drop(window.Container_Setup_Panel(), mime.get());
        QCOMPARE(scripted.shown.size(), 1);   // the chord's caution only
        QCOMPARE(shownPage(), int(MainWindow::PageSetup));
        pressExit();
        // The no-DAB load replaced the remembered DAB page with Basic, so Exit lands there.
        QCOMPARE(shownPage(), int(MainWindow::PageBasic));
    }
};

QMX_TEST_MAIN(TestPageDrop)
#include "tst_pagedrop.moc"
