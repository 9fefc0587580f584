// The keyboard as the key chord reads it, driven by real key events through
// the window system rather than by a fake keyboard.
#include "ScriptedUi.h"
#include "ShellFixture.h"
#include "TestMain.h"

#include "app/ui/KeyState.h"

#include <QStackedWidget>
#include <QWindow>

using namespace shell;

namespace {

// Alt and Shift held together are the chord's modifiers; the tests mask the keyboard's modifiers
// with this, so any other held modifier does not affect the comparison.
const Qt::KeyboardModifiers kChordModifiers = Qt::AltModifier | Qt::ShiftModifier;

} // namespace

class TestKeyState : public QObject {
    Q_OBJECT

    QWindow *shownWindow()
    {
        // instance() builds a new window after freshStart(); key events are then sent to its
        // QWindow, so they arrive as the window system would deliver them.
        MainWindow &window = MainWindow::instance();
        window.activateWindow();
        // A window that does not become active in time yields null, and each test stops at its
        // QVERIFY instead of sending keys nowhere.
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        return window.windowHandle();
    }

private slots:
    void init() { freshStart(); }
    void cleanup()
    {
        // Nothing stays held for the next test.
        QEvent deactivate(QEvent::ApplicationDeactivate);
        // An application deactivation clears every held key, as lettersAreHeldUntilReleased shows,
        // so no press from a failed test carries over.
        QCoreApplication::sendEvent(qApp, &deactivate);
        freshStart();
    }

    void lettersAreHeldUntilReleased()
    {
        QWindow *window = shownWindow();
        QVERIFY(window);
        // Two letters are held at once; letterDown reports each one on its own, and a letter never
        // pressed (A) reads as up.
        QTest::keyPress(window, Qt::Key_K);
        QTest::keyPress(window, Qt::Key_W);
        QVERIFY(keyState().letterDown(Qt::Key_K));
        QVERIFY(keyState().letterDown(Qt::Key_W));
        QVERIFY(!keyState().letterDown(Qt::Key_A));

        QTest::keyRelease(window, Qt::Key_K);
        QVERIFY(!keyState().letterDown(Qt::Key_K));
        QVERIFY(keyState().letterDown(Qt::Key_W));

        // A release that belongs to the key's auto-repeat keeps it held.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier, QStringLiteral("w"), true);
        // The last argument marks the release as auto-repeat; it goes straight to the window so
        // that only that flag differs from a real release.
        QCoreApplication::sendEvent(MainWindow::existing(), &repeat);
        QVERIFY(keyState().letterDown(Qt::Key_W));

        // Releases while another program has the keyboard are never seen.
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
        QVERIFY(!keyState().letterDown(Qt::Key_W));
    }

    void heldChordOpensTheSetupPage()
    {
        ScriptedUi scripted;
        QWindow *window = shownWindow();
        QVERIFY(window);
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyPress(window, Qt::Key_Shift, kChordModifiers);
        QTest::keyPress(window, Qt::Key_K, kChordModifiers);
        // The timer's handler is called by hand so the check runs at a known moment instead of
        // waiting for the timer.
        MainWindow::existing()->HotKeyWatchTimer_Action();   // not yet: W is up
        QCOMPARE(MainWindow::existing()->PagePanel1()->currentIndex(), int(MainWindow::PageBasic));
        QTest::keyPress(window, Qt::Key_W, kChordModifiers);
        QCOMPARE(keyState().modifiers() & kChordModifiers, kChordModifiers);
        // With Alt, Shift, K and W all down, the same poll now switches the stacked pages to the
        // Setup page, and the scripted UI records exactly one shown message.
        MainWindow::existing()->HotKeyWatchTimer_Action();
        QCOMPARE(MainWindow::existing()->PagePanel1()->currentIndex(), int(MainWindow::PageSetup));
        QCOMPARE(scripted.shown.size(), 1);
        // Keys are released in reverse order, each carrying the modifiers still held after it, so
        // by the end neither Alt nor Shift is reported.
        QTest::keyRelease(window, Qt::Key_W, kChordModifiers);
        QTest::keyRelease(window, Qt::Key_K, kChordModifiers);
        QTest::keyRelease(window, Qt::Key_Shift, Qt::AltModifier);
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(keyState().modifiers() & kChordModifiers, Qt::KeyboardModifiers());
    }
};

QMX_TEST_MAIN(TestKeyState)
#include "tst_keystate.moc"
