/*
 * Drives MainWindow's two timer actions. HotKeyWatchTimer_Action, with Alt+Shift and K and W held,
 * switches the page stack to Setup (index 2) and asks for confirmation.
 * Wait_for_app_opening_drop_Action starts one load with no file at start-up unless a file was
 * already opened. FakeKeys supplies the held modifiers and letters, ScriptedUi records each alert
 * and answers it with scripted button indexes, and LoadSpy records load calls. The tests call the
 * actions directly, or start the real timers and spin the event loop with qWait, to show that
 * neither action runs while a modal alert or a load is in progress.
 */
#include "Controls.h"
#include "TestMain.h"

#include "FakeKeys.h"
#include "ScriptedUi.h"
#include "ShellFixture.h"
#include "panels/basic/ui/Container_Basic.h"
#include "setup/ui/Container_Setup.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

using namespace shell;

namespace {

// The caution text that every accepted chord shows; later tests count it to tell how often the
// prompt appeared.
const QString kCaution =
    QStringLiteral("CAUTION! Making changes to the QMX Setup variables may cause erratic operation of the radio!");

} // namespace

// The hidden key chord and the start-up Open timer.
class TestTimers : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        freshStart();
        removePrefs();
    }
    void cleanup() { freshStart(); }

    void chord_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("answer");      // button pressed in the caution alert
        QTest::addColumn<bool>("alert");
        QTest::addColumn<int>("endPage");
        // Both Alt and Shift are needed. The rows show that extra modifiers or letters are
        // tolerated, but leaving out any of the four keys is not.
        const int chord = Qt::AltModifier | Qt::ShiftModifier;
        QTest::newRow("OK keeps Setup") << 0 << chord << "KW" << 0 << true << 2;
        QTest::newRow("Cancel returns") << 0 << chord << "KW" << 1 << true << 0;
        QTest::newRow("Cancel back to DAB") << 1 << chord << "KW" << 1 << true << 1;
        QTest::newRow("from Info") << 3 << chord << "KW" << 1 << true << 3;
        QTest::newRow("extra keys held") << 0 << int(chord | Qt::ControlModifier) << "KWQ" << 0 << true << 2;
        QTest::newRow("no W") << 0 << chord << "K" << 0 << false << 0;
        QTest::newRow("no K") << 0 << chord << "W" << 0 << false << 0;
        QTest::newRow("no Shift") << 0 << int(Qt::AltModifier) << "KW" << 0 << false << 0;
        QTest::newRow("no Alt") << 0 << int(Qt::ShiftModifier) << "KW" << 0 << false << 0;
        // No alert appears when Setup is already showing, so a chord held across timer ticks
        // prompts only once.
        QTest::newRow("on Setup already") << 2 << chord << "KW" << 0 << false << 2;
    }
    void chord()
    {
        QFETCH(int, startPage);
        QFETCH(int, modifiers);
        QFETCH(QString, letters);
        QFETCH(int, answer);
        ScriptedUi scripted;
        FakeKeys keys;
        keys.held = Qt::KeyboardModifiers(modifiers);
        // Qt's letter key codes run in alphabetical order from Key_A, so 'K' becomes Key_A + 10,
        // which is Key_K.
        for (QChar letter : letters)
            keys.letters.insert(Qt::Key(Qt::Key_A + (letter.unicode() - 'A')));
        MainWindow &window = MainWindow::instance();
        // A DAB height of 700 lets the check below see that height restored when Cancel returns to
        // the DAB page.
        app().gDABWindowSize = 700;
        window.SetPagePanel(startPage);
        // Cleared so the check below proves that the action itself records the page it left.
        app().gLastPanel = -1;

        int pageWhileOpen = -1;
        QWidget *focusWhileOpen = nullptr;
        // Runs while the alert is open. It records that Setup is already showing, and which widget
        // has focus, before any answer is given.
        scripted.whileOpen = [&](const Ui::Message &) {
            pageWhileOpen = window.PagePanel1()->currentIndex();
            focusWhileOpen = window.focusWidget();
        };
        // Index 0 is OK and 1 is Cancel, matching the buttons list checked below.
        scripted.buttonAnswers = {answer};
        window.HotKeyWatchTimer_Action();

        QFETCH(bool, alert);
        QCOMPARE(scripted.shown.size(), alert ? 1 : 0);
        QTEST(window.PagePanel1()->currentIndex(), "endPage");
        if (alert) {
            const Ui::Message &shown = scripted.shown.first();
            QCOMPARE(shown.text, kCaution);
            QCOMPARE(shown.explanation,
                     QStringLiteral("Note: This panel must be open when performing a Save for the Setup "
                                    "variables to be included in the ~QK_QMX.SET file."));
            QCOMPARE(shown.icon, Ui::Icon::Caution);
            QCOMPARE(shown.buttons, QStringList({"OK", "Cancel"}));
            QCOMPARE(shown.defaultButton, 0);
            QCOMPARE(pageWhileOpen, 2);
            QCOMPARE(focusWhileOpen, control<QLineEdit>(window.Container_Setup_Panel(), "DummyTextFocus"));
            QCOMPARE(app().gLastPanel, startPage);
            // Cancelling back to the DAB page restores the page area to gDABWindowSize.
            if (startPage == 1 && answer != 0)
                QCOMPARE(window.pageAreaHeight(), 700);
        }
    }

    void chordHeldOnAfterCancelAsksAgain()
    {
        ScriptedUi scripted;
        FakeKeys keys;
        keys.holdChord();
        MainWindow &window = MainWindow::instance();
        // Cancel on the first tick leaves the chord free to fire on the next tick; OK on the
        // second tick keeps Setup.
        scripted.buttonAnswers = {1, 0};
        window.HotKeyWatchTimer_Action();
        window.HotKeyWatchTimer_Action();
        window.HotKeyWatchTimer_Action();   // Setup shows now: nothing more
        QCOMPARE(scripted.texts(), QStringList({kCaution, kCaution}));
        QCOMPARE(window.PagePanel1()->currentIndex(), 2);
    }

    void chordTimerWaitsForModalDialog()
    {
        ScriptedUi scripted;
        FakeKeys keys;
        MainWindow &window = MainWindow::instance();
        window.HotKeyWatchTimer()->start();
        int pageDuring = -1;
        scripted.whileOpen = [&](const Ui::Message &) {
            keys.holdChord();
            // Spinning the event loop lets the running timer tick while the chord is held inside
            // another alert. The page must stay at 0 and no caution may be queued.
            QTest::qWait(350);
            pageDuring = window.PagePanel1()->currentIndex();
            keys.releaseAll();
        };
        BeepAlert(QStringLiteral("Something"));
        window.HotKeyWatchTimer()->stop();
        QCOMPARE(pageDuring, 0);
        QCOMPARE(scripted.texts(), QStringList({"Something"}));
    }

    void chordTimerWaitsForLoad()
    {
        ScriptedUi scripted;
        FakeKeys keys;
        keys.holdChord();
        MainWindow &window = MainWindow::instance();
        // While loading, the chord is ignored; once loading ends, the same held chord prompts.
        window.setLoading(true);
        window.HotKeyWatchTimer_Action();
        QVERIFY(scripted.shown.isEmpty());
        window.setLoading(false);
        window.HotKeyWatchTimer_Action();
        QCOMPARE(scripted.shown.size(), 1);
    }

    void startupTimer_data()
    {
        QTest::addColumn<bool>("fileOpenedMeanwhile");
        QTest::addColumn<bool>("heldByLoad");
        QTest::newRow("after a dialog") << false << false;
        QTest::newRow("file opened during the dialog") << true << false;
        QTest::newRow("after a load") << false << true;
    }
    void startupTimer()
    {
        QFETCH(bool, fileOpenedMeanwhile);
        QFETCH(bool, heldByLoad);
        ScriptedUi scripted;
        LoadSpy spy;
        MainWindow &window = MainWindow::instance();
        // The start-up timer is started by hand, then held back for 400 ms either by the loading
        // flag or by an open alert.
        window.Wait_for_app_opening_drop()->start();
        int callsWhileHeld = -1;
        if (heldByLoad) {
            window.setLoading(true);
            QTest::qWait(400);
            callsWhileHeld = spy.calls.size();
            window.setLoading(false);
        } else {
            scripted.whileOpen = [&](const Ui::Message &) {
                QTest::qWait(400);
                callsWhileHeld = spy.calls.size();
                if (fileOpenedMeanwhile)
                    app().gData_FI = QStringLiteral("/media/drive/~QK_QMX.CFG");
            };
            BeepAlert(QStringLiteral("Something"));
        }
        QCOMPARE(callsWhileHeld, 0);
        if (fileOpenedMeanwhile) {
            QTest::qWait(400);   // long enough to have fired
            QVERIFY(spy.calls.isEmpty());
        } else {
            // QTRY_COMPARE keeps spinning the event loop until the delayed timer has fired; the
            // load it starts carries no file.
            QTRY_COMPARE(spy.calls.size(), 1);
            QCOMPARE(spy.calls[0].file, std::nullopt);
        }
        // It fires once only.
        QTest::qWait(400);
        QCOMPARE(spy.calls.size(), fileOpenedMeanwhile ? 0 : 1);
    }

    void startupTimerWithFileOpen()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        MainWindow &window = MainWindow::instance();
        app().gData_FI = QStringLiteral("/media/drive/~QK_QMX.CFG");
        // Called directly: with gData_FI set nothing loads, and once gData_FI is reset the same
        // call loads.
        window.Wait_for_app_opening_drop_Action();
        QVERIFY(spy.calls.isEmpty());
        app().gData_FI.reset();
        window.Wait_for_app_opening_drop_Action();
        QCOMPARE(spy.calls.size(), 1);
    }
};

QMX_TEST_MAIN(TestTimers)
#include "tst_timers.moc"
