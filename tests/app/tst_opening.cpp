/*
 * Tests how the main window opens and how documents handed over by the desktop reach the loader.
 * Each test is wrapped in freshStart() and steers start-up through prefs written as JSON and
 * configuration files made in a temporary folder. ScriptedUi counts beeps and records shown
 * messages. LoadSpy records each load with its file, its dropOpen flag, whether the window had
 * opened and the first image byte. So the tests check order as well as outcome: opening runs to
 * its end before any load, a handed-over file wins over the remembered last file, and a refused
 * name only beeps.
 */
#include "Controls.h"
#include "TestMain.h"

#include "CfgFixture.h"
#include "ScriptedUi.h"
#include "ShellFixture.h"
#include "app/WindowPlacement.h"
#include "app/ZantorTypeGroup.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"

#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace shell;

// Window opening, and documents handed over by the desktop.
class TestOpening : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a valid configuration under the given name in the temporary folder and returns its
    // path; if the file cannot be opened the path is still returned, with no file behind it.
    QString makeFile(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // A valid configuration file, so that loading it shows no alert.
        if (file.open(QIODevice::WriteOnly))
            file.write(CfgFixture().build());
        return path;
    }

    // Replaces the whole prefs document with one that holds only last_file_open, so any other
    // saved keys are dropped.
    void rememberLastFile(const QString &path)
    {
        QJsonObject prefs{{"last_file_open", path}};
        writePrefs(QJsonDocument(prefs).toJson());
    }

private slots:
    void init() { freshStart(); }
    void cleanup() { freshStart(); }

    // The window must already stand at the saved place when first shown, not be moved there
    // afterwards: an application-wide event filter records position and size at the first Show of
    // a MainWindow, and is removed once instance() has returned.
    void windowFirstShowsWhereItStays()
    {
        QJsonObject prefs{{"window_top", 120}, {"window_left", 80}};
        writePrefs(QJsonDocument(prefs).toJson());
        // The window's place and size the moment it is first shown.
        struct FirstShow : QObject {
            std::optional<QPoint> place;
            QSize size;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // Checking !place keeps only the first Show.
                if (event->type() == QEvent::Show && !place && qobject_cast<MainWindow *>(watched)) {
                    place = static_cast<QWidget *>(watched)->pos();
                    size = static_cast<QWidget *>(watched)->size();
                }
                // Returning false lets the Show event still reach the window.
                return false;
            }
        } firstShow;
        qApp->installEventFilter(&firstShow);
        MainWindow &window = MainWindow::instance();
        qApp->removeEventFilter(&firstShow);
        // window_left gives x and window_top gives y, hence QPoint(80, 120).
        QCOMPARE(firstShow.place, std::optional<QPoint>(QPoint(80, 120)));
        QCOMPARE(firstShow.size, window.size());
        QCOMPARE(window.pos(), QPoint(80, 120));
    }

    // All() must give the MIME name before _Initialize() has run, and a second _Initialize() must
    // not add a second type.
    void typeGroupNamesItsTypeBeforeRegistration()
    {
        QVERIFY(!ZantorTypeGroup::ZantorCfg());
        QCOMPARE(ZantorTypeGroup::All(), QStringLiteral("application/x-zantor-qmx-cfg"));
        ZantorTypeGroup::_Initialize();
        ZantorTypeGroup::_Initialize();
        QCOMPARE(ZantorTypeGroup::allFileTypes().size(), 1);
        QCOMPARE(ZantorTypeGroup::ZantorCfg()->extensions, QStringList({".cfg"}));
        QCOMPARE(ZantorTypeGroup::ZantorCfg()->name, ZantorTypeGroup::All());
        QCOMPARE(ZantorTypeGroup::All(), QStringLiteral("application/x-zantor-qmx-cfg"));
    }

    void programNamesItsEntryAndCarriesItsIcon()
    {
        // The desktop finds the entry, and through it the icon, by this name.
        const QString packaging = QStringLiteral(QMX_SOURCE_DIR "/packaging/");
        QVERIFY(QFile::exists(packaging + app().desktopFileName() + ".desktop"));
        // Small sizes for title bars, large ones for task switchers.
        const QList<QSize> sizes = app().windowIcon().availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(256, 256)), qPrintable(QDebug::toString(sizes)));
    }

    void openingStartsFromBlankState()
    {
        ScriptedUi scripted;
        // With no prefs there is no last file to reopen and no saved geometry.
        removePrefs();
        MainWindow &window = MainWindow::instance();
        QVERIFY(window.hasOpened());
        QCOMPARE(window.PagePanel1()->currentIndex(), 0);
        QCOMPARE(window.pageAreaHeight(), 510);
        // Each pair of checks sits on either side of a border: the image data is 0xFF at indexes 0
        // and 3599 and 0 at 3600, and the setup data 0xFF at 11 and 0 at 12.
        QCOMPARE(app().gRawFileData[0], 0xFF);
        QCOMPARE(app().gRawFileData[3599], 0xFF);
        QCOMPARE(app().gRawFileData[3600], 0);
        QCOMPARE(app().gSetupLocal[11], 0xFF);
        QCOMPARE(app().gSetupLocal[12], 0);
        QCOMPARE(app().gFreqConversion, 167);
        QCOMPARE(app().gEnsembleNamesTable[21], QStringLiteral("10N"));
        QVERIFY(app().quitOnLastWindowClosed());
        for (QLabel *path : {control<QLabel>(window.Container_Basic_Panel(), "PathLabel"),
                             control<QLabel>(window.Container_Info_Panel(), "PathLabel")}) {
            QCOMPARE(path->font().pixelSize(), 12);
            QCOMPARE(path->alignment(), Qt::AlignCenter);
        }
        // No file was loaded, so no path is kept.
        QVERIFY(!app().gData_FI);
    }

    void documentLoadsAfterOpeningHasFinished()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        const QString last = makeFile("~QK_QMX.CFG");
        const QString handed = makeFile("OTHER.CFG");
        rememberLastFile(last);
        // Called before any window exists; it must build the window itself and load the file only
        // after opening has finished.
        app().Event_DocumentOpened(handed);
        QVERIFY(MainWindow::existing());
        // Only the handed-over file, after opening had run to its end.
        QCOMPARE(spy.calls.size(), 1);
        QCOMPARE(spy.calls[0].file, std::optional<QString>(handed));
        QVERIFY(spy.calls[0].dropOpen);
        QVERIFY(spy.calls[0].windowOpened);
        QCOMPARE(spy.calls[0].firstImageByte, 0xFF);
        QCOMPARE(scripted.beeps, 0);
    }

    void refusedNameBeepsAndSkipsLastFile()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        rememberLastFile(makeFile("~QK_QMX.CFG"));
        // A .txt name is refused. It beeps, and although gDropOpen is set, the window built next
        // loads neither it nor the remembered last file.
        app().Event_DocumentOpened(makeFile("notes.txt"));
        QCOMPARE(scripted.beeps, 1);
        QVERIFY(app().gDropOpen);
        MainWindow::instance();
        QVERIFY(spy.calls.isEmpty());
        QVERIFY(scripted.shown.isEmpty());
    }

    void noDocumentChangesNothing()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        // No document at all leaves the flag, the window and the loader untouched.
        app().Event_DocumentOpened(std::nullopt);
        QVERIFY(!app().gDropOpen);
        QVERIFY(!MainWindow::existing());
        QCOMPARE(scripted.beeps, 0);
        QVERIFY(spy.calls.isEmpty());
    }

    void documentsAreHandedOverInOrder()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        const QString first = makeFile("FIRST.CFG");
        const QString refused = makeFile("readme.txt");
        const QString second = makeFile("~qk_qmx.cfg");
        // Names load in the order given. The refused middle one beeps and is skipped, and the
        // lower-case ~qk_qmx.cfg is taken like its upper-case form.
        app().openDocuments({first, refused, second});
        QCOMPARE(spy.calls.size(), 2);
        QCOMPARE(spy.calls[0].file, std::optional<QString>(first));
        QCOMPARE(spy.calls[1].file, std::optional<QString>(second));
        QCOMPARE(scripted.beeps, 1);
    }

    void relativePathIsMadeAbsolute()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        const QString file = makeFile("~QK_QMX.CFG");
        const QString before = QDir::currentPath();
        // The current folder is restored straight after the call, before any check can fail and
        // leave it changed.
        QDir::setCurrent(m_dir.path());
        app().openDocuments({QStringLiteral("~QK_QMX.CFG")});
        QDir::setCurrent(before);
        QCOMPARE(spy.calls.size(), 1);
        QCOMPARE(spy.calls[0].file, std::optional<QString>(QDir::toNativeSeparators(file)));
        // The load knows the folder to save into.
        QCOMPARE(app().gData_FI, std::optional<QString>(QDir::toNativeSeparators(file)));
        QCOMPARE(app().gFIleDirectory, QDir::toNativeSeparators(m_dir.path() + QLatin1Char('/')));
    }

    void alertStandsOverMainWindowWhenNoneIsActive()
    {
        // The real seam: an alert of a load at start-up, before the window
        // has been activated.
        MainWindow &window = MainWindow::instance();
        // With no active window, the alert cannot take its parent from one.
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!QApplication::activeWindow());
        QWidget *parent = nullptr;
        // Runs inside ask()'s modal loop: it records the box's parent and closes the box so ask()
        // returns. With no modal box it leaves parent null and the comparison fails.
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            parent = box->parentWidget();
            box->close();
        });
        Ui::Message message;
        message.text = QStringLiteral("Something");
        message.escapeButton = 0;
        ui().ask(message);
        QCOMPARE(parent, static_cast<QWidget *>(&window));
    }

    void lastFileReopened()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        const QString last = makeFile("~QK_QMX.CFG");
        rememberLastFile(last);
        // instance() alone reopens the remembered file, as one load that is not marked dropOpen.
        MainWindow::instance();
        QCOMPARE(spy.calls.size(), 1);
        QCOMPARE(spy.calls[0].file, std::optional<QString>(last));
        QVERIFY(!spy.calls[0].dropOpen);
        // The reopen is the last step: the blank image is already in place.
        QCOMPARE(spy.calls[0].firstImageByte, 0xFF);
    }

    void vanishedLastFileIsSkipped()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        // A path inside a folder that does not exist.
        rememberLastFile(m_dir.filePath("gone/~QK_QMX.CFG"));
        MainWindow::instance();
        QVERIFY(spy.calls.isEmpty());
        QVERIFY(scripted.shown.isEmpty());
        QCOMPARE(scripted.beeps, 0);
    }

    void geometryRestored_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("dabHeight");
        QTest::addColumn<bool>("restores");
        // Rows: a normal saved place; top 0, which is not restored; and a place far beyond any
        // screen.
        QTest::newRow("restored") << 30 << 40 << 540 << true;
        QTest::newRow("top 0 stays put") << 0 << 40 << 400 << false;
        QTest::newRow("far below screen") << 5000 << 5000 << 900 << false;
    }
    void geometryRestored()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, dabHeight);
        ScriptedUi scripted;
        writePrefs(QJsonDocument(QJsonObject{{"window_top", top}, {"window_left", left},
                                             {"DAB_panel_height", dabHeight}})
                       .toJson());
        MainWindow &window = MainWindow::instance();
        const QSize screen = QGuiApplication::screens().first()->geometry().size();
        // The expectation comes from placeOpeningWindow itself with the real screen and the
        // window's minimum size, so the rows hold on any screen. A place that is not restored
        // leaves the window centred across the screen.
        const WindowPlacement want = placeOpeningWindow(top, left, dabHeight, screen, window.minimumSize(), 510);
        QTEST(want.restore, "restores");
        if (want.restore)
            QCOMPARE(window.pos(), QPoint(want.left, want.top));
        else
            QCOMPARE(window.geometry().center().x(), screen.width() / 2);
        QCOMPARE(app().gDABWindowSize, want.dabPageHeight);
        // The whole window stays on the main screen.
        QVERIFY(want.top + window.minimumHeight() <= screen.height());
        // Either the DAB page fits below the top with the menu bar's extra height added, or it
        // fell back to 510.
        QVERIFY(want.top + want.dabPageHeight + (window.minimumHeight() - 510) <= screen.height()
                || want.dabPageHeight == 510);

        window.SetPagePanel(MainWindow::PageDAB);
        // The DAB page area is capped at 1024.
        QCOMPARE(window.pageAreaHeight(), std::min(want.dabPageHeight, 1024));
        QVERIFY(window.close());
        // Closing writes the window's current y back as window_top.
        QCOMPARE(readPrefs().value("window_top").toInt(), window.y());
    }

    void resizeOnDabPageIsRemembered()
    {
        ScriptedUi scripted;
        removePrefs();
        MainWindow &window = MainWindow::instance();
        // chrome is the window height outside the page area. Resizing to 560 + chrome makes the
        // page area 560, which the DAB page records in gDABWindowSize.
        const int chrome = window.height() - window.pageAreaHeight();
        window.SetPagePanel(MainWindow::PageDAB);
        window.resize(566, 560 + chrome);
        QCOMPARE(app().gDABWindowSize, 560);
        window.SetPagePanel(MainWindow::PageBasic);
        QCOMPARE(window.pageAreaHeight(), 510);
        QCOMPARE(app().gDABWindowSize, 560);
        // Other pages cannot grow and leave the DAB height alone.
        window.resize(566, 580 + chrome);
        QCOMPARE(window.pageAreaHeight(), 510);
        QCOMPARE(app().gDABWindowSize, 560);
        window.SetPagePanel(MainWindow::PageDAB);
        QCOMPARE(window.pageAreaHeight(), 560);
        QVERIFY(window.close());
        // Closing saves the recorded DAB height as DAB_panel_height.
        QCOMPARE(readPrefs().value("DAB_panel_height"), QJsonValue(560));
    }
};

QMX_TEST_MAIN(TestOpening)
#include "tst_opening.moc"
