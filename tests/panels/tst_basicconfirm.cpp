/*
 * Tests the Basic page's two factory-reset prompts and its device-name field: when the name
 * question is asked, what OK and Cancel do, and which characters typing, pasting and loading let
 * into the field. ScriptedUi records every message the page raises in `shown` and answers each in
 * turn from `buttonAnswers`, where 0 is OK and 1 is Cancel. It also runs `whileOpen` while a
 * message is up. The name tests share global state through app(): storeName writes the raw image,
 * loadName fills the field as a load does, and gWPXNameChange decides whether the next edit asks
 * (false arms the question, true keeps edits quiet).
 */
#include "Controls.h"
#include "TestMain.h"

#include "app/ui/MainWindow.h"

#include "ScriptedUi.h"
#include "cfgfile/CfgLayout.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>

namespace {

// The trailing blank is part of the expected text, so both reset prompts must carry it exactly.
const QString kResetExplanation = QStringLiteral(
    "Note: Turn radio off before re-attaching the USB drive and then turn power back on to reset radio. ");
// Shown with no explanation and with OK as its default button, unlike the reset prompts.
const QString kNameQuestion = QStringLiteral(
    "Changing the WPX device name requires repairing all Bluetooth devices for new name to be displayed");

// An image whose header (length `headerLength`) ends in the 32-byte device
// name and its check byte: name bytes at headerLength - 33.
void storeName(int headerLength, const QByteArray &name)
{
    App &state = app();
    // The image is global and shared across tests, so it is zeroed first; bytes a short name
    // leaves unwritten stay zero and end the name.
    state.gRawFileData.fill(0);
    state.gRawFileData[cfg::kHeaderLength] = static_cast<std::uint8_t>(headerLength);
    state.gCFGwithWPXNameOffset = 32;
    // At most 32 bytes are copied. With headerLength 70 the name fills bytes 37 to 68 and the
    // check byte is byte 69, the last byte of the header.
    for (int i = 0; i < name.size() && i < 32; ++i)
        state.gRawFileData[headerLength - 33 + i] = static_cast<std::uint8_t>(name[i]);
}

// What a load does with the field: fills it quietly, then arms the question.
void loadName(Container_Basic &page)
{
    // Raised around the fill as a load does; lowering it afterwards is what arms the question for
    // the person's next edit.
    app().gWPXNameChange = true;
    // The field starts disabled, so it is enabled before being filled.
    control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(true);
    control<DeviceNameField>(page, "WPXDeviceNameText")
        ->setText(cfg::deviceName(app().gRawFileData, app().gCFGwithWPXNameOffset));
    app().gWPXNameChange = false;
}

// Types text the way a keyboard delivers it, one character a key press.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Printable ASCII (0x20 to 0x7E) goes through keyClick so Qt maps it to a real key.
        // Anything else, such as U+00E9 or U+20AC, is sent as Key_unknown carrying the character
        // as text, so the field judges it by its text alone.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class TestBasicConfirm : public QObject {
    Q_OBJECT
private slots:
    // A fresh window for each test: the name tests use its Basic page.
    void init() { MainWindow::instance(); }
    // Deleting the window after each test keeps one test's page state and name flag from reaching
    // the next.
    void cleanup() { delete MainWindow::existing(); }

    // answer is the scripted button index (0 OK, 1 Cancel), and checked is the box's expected
    // state once that answer is given.
    void resetAsksAndCancelUnchecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("checked");
        const QString qmx = QStringLiteral("CAUTION! This will reset QMX back to factory defaults.");
        const QString bt = QStringLiteral(
            "CAUTION! This will reset Bluetooth back to factory defaults. All pairings will be erased!");
        QTest::newRow("QMX OK") << "QMXResetCheckbox" << qmx << 0 << true;
        QTest::newRow("QMX Cancel") << "QMXResetCheckbox" << qmx << 1 << false;
        QTest::newRow("BT OK") << "BTResetCheckbox" << bt << 0 << true;
        QTest::newRow("BT Cancel") << "BTResetCheckbox" << bt << 1 << false;
    }
    void resetAsksAndCancelUnchecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, message);
        QFETCH(int, answer);
        QFETCH(bool, checked);
        ScriptedUi scripted;
        scripted.buttonAnswers = {answer};
        Container_Basic page;
        auto *check = page.findChild<QCheckBox *>(box);
        // Reset boxes start disabled, and click() is a user action, so it raises the prompt.
        check->setEnabled(true);
        check->click();
        QCOMPARE(scripted.shown.size(), 1);   // unchecking after Cancel asks nothing more
        const Ui::Message &shown = scripted.shown.first();
        QCOMPARE(shown.icon, Ui::Icon::Caution);
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.explanation, kResetExplanation);
        QCOMPARE(shown.buttons, QStringList({"OK", "Cancel"}));
        // For a reset the default is Cancel (index 1); the name question defaults to OK instead.
        QCOMPARE(shown.defaultButton, 1);
        QCOMPARE(check->isChecked(), checked);
    }

    void uncheckingAsksNothing()
    {
        ScriptedUi scripted;
        // First answer for the click that checks the box, second for the Space press that asks
        // again.
        scripted.buttonAnswers = {0, 1};
        Container_Basic page;
        control<QCheckBox>(page, "QMXResetCheckbox")->setEnabled(true);
        control<QCheckBox>(page, "QMXResetCheckbox")->click();   // OK
        QVERIFY(control<QCheckBox>(page, "QMXResetCheckbox")->isChecked());
        control<QCheckBox>(page, "QMXResetCheckbox")->click();   // the person withdraws the request
        QVERIFY(!control<QCheckBox>(page, "QMXResetCheckbox")->isChecked());
        QCOMPARE(scripted.shown.size(), 1);
        // A Space key press toggles the box as a user action, so it prompts just as a click does.
        QTest::keyClick(control<QCheckBox>(page, "QMXResetCheckbox"), Qt::Key_Space);   // asks again; Cancel
        QCOMPARE(scripted.shown.size(), 2);
        QVERIFY(!control<QCheckBox>(page, "QMXResetCheckbox")->isChecked());
        // setChecked from code is not a user action, so neither change reaches the prompt count.
        control<QCheckBox>(page, "BTResetCheckbox")->setChecked(true);   // code's changes never ask
        control<QCheckBox>(page, "BTResetCheckbox")->setChecked(false);
        QCOMPARE(scripted.shown.size(), 2);
    }

    void nameChangeAsksOnceAfterOk()
    {
        ScriptedUi scripted;
        scripted.buttonAnswers = {0};
        // With headerLength 70 the name "Radio" lands at bytes 37 to 41, and the rest of the name
        // bytes stay zero.
        storeName(70, "Radio");
        // The window answers the page's report of an edited name.
        Container_Basic &page = *MainWindow::instance().Container_Basic_Panel();
        loadName(page);
        QVERIFY(scripted.shown.isEmpty());
        QString shownWhileAsking;
        // Runs while the question is open: it captures the field text at that moment, showing the
        // typed "X" is already in place before the answer comes.
        scripted.whileOpen = [&](const Ui::Message &) {
            shownWhileAsking = control<DeviceNameField>(page, "WPXDeviceNameText")->text();
        };
        QTest::keyClicks(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral("X"));
        QCOMPARE(scripted.shown.size(), 1);
        const Ui::Message &shown = scripted.shown.first();
        QCOMPARE(shown.text, kNameQuestion);
        QVERIFY(shown.explanation.isEmpty());
        QCOMPARE(shown.buttons, QStringList({"OK", "Cancel"}));
        QCOMPARE(shown.defaultButton, 0);
        QCOMPARE(shownWhileAsking, QStringLiteral("RadioX"));
        // After OK the flag stays raised, and that keeps the later edits below quiet.
        QVERIFY(app().gWPXNameChange);

        // "YZ" plus Backspace leaves "RadioXY" with no second question, since the name change was
        // already accepted.
        QTest::keyClicks(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral("YZ"));
        QTest::keyClick(control<DeviceNameField>(page, "WPXDeviceNameText"), Qt::Key_Backspace);
        QCOMPARE(scripted.shown.size(), 1);
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), QStringLiteral("RadioXY"));

        // The next load that fills a name arms the question again.
        loadName(page);
        // Loading itself asks nothing; only the Backspace after it raises the second question.
        QCOMPARE(scripted.shown.size(), 1);
        QTest::keyClick(control<DeviceNameField>(page, "WPXDeviceNameText"), Qt::Key_Backspace);
        QCOMPARE(scripted.shown.size(), 2);
    }

    void cancelRestoresTheStoredName()
    {
        ScriptedUi scripted;
        scripted.buttonAnswers = {1};
        storeName(70, "Kitchen");
        // The window answers the page's report of an edited name.
        Container_Basic &page = *MainWindow::instance().Container_Basic_Panel();
        loadName(page);
        // Selecting all and typing "G" replaces the whole name; Cancel then rebuilds "Kitchen"
        // from the stored bytes, not from the field's earlier text.
        control<DeviceNameField>(page, "WPXDeviceNameText")->selectAll();
        QTest::keyClicks(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral("G"));
        QCOMPARE(scripted.shown.size(), 1);   // the restore itself asks nothing
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), QStringLiteral("Kitchen"));
        // After Cancel the flag is lowered again, so the "!" typed next asks a second time.
        QVERIFY(!app().gWPXNameChange);
        QTest::keyClicks(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral("!"));
        QCOMPARE(scripted.shown.size(), 2);
    }

    void restoreReadsOnlyTheNameBytes_data()
    {
        QTest::addColumn<int>("headerLength");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("restored");
        QTest::newRow("32 bytes") << 70 << QByteArray(32, 'N') << QString(32, QLatin1Char('N'));
        // Reading stops at the first zero byte: "\0abc" gives an empty name and "ab\0cd" gives
        // "ab". Byte E9 is read as one Latin-1 character, U+00E9.
        QTest::newRow("first byte 0") << 70 << QByteArray("\0abc", 4) << QString();
        QTest::newRow("after the 0") << 70 << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
        QTest::newRow("byte E9") << 70 << QByteArray("Caf\xE9") << QStringLiteral(u"Caf\u00E9");
        // With 64 the name starts at byte 31; with 63 it would start at byte 30, and no name is
        // read.
        QTest::newRow("header exactly 64") << 64 << QByteArray("Z") << QStringLiteral("Z");
        // Room for the name only by overlapping the fixed fields: no name.
        QTest::newRow("header of 63") << 63 << QByteArray("Z") << QString();
        QTest::newRow("header too short") << 32 << QByteArray() << QString();
    }
    void restoreReadsOnlyTheNameBytes()
    {
        QFETCH(int, headerLength);
        QFETCH(QByteArray, stored);
        QFETCH(QString, restored);
        ScriptedUi scripted;
        scripted.buttonAnswers = {1};
        // storeName writes from headerLength - 33, which would go below zero for a header of 32.
        // The image is therefore built for at least 33, and the real length is written on the next
        // line.
        storeName(std::max(headerLength, 33), stored);
        app().gRawFileData[cfg::kHeaderLength] = static_cast<std::uint8_t>(headerLength);
        if (headerLength < 33)
            app().gRawFileData[0] = 'Q';   // would show if read before the name's start
        // The window answers the page's report of an edited name.
        Container_Basic &page = *MainWindow::instance().Container_Basic_Panel();
        control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(true);
        // The flag is lowered so the typed "x" asks; the scripted Cancel then restores from the
        // image, and the restored text shows exactly which bytes were read.
        app().gWPXNameChange = false;
        QTest::keyClicks(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral("x"));
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), restored);
    }

    void loadFillNeverAsks()
    {
        ScriptedUi scripted;
        // The window answers the page's report of an edited name.
        Container_Basic &page = *MainWindow::instance().Container_Basic_Panel();
        // Even with the question armed, text set or cleared by code raises nothing; only the
        // person's edits do.
        app().gWPXNameChange = false;
        control<DeviceNameField>(page, "WPXDeviceNameText")->setText(QStringLiteral("Anything"));
        control<DeviceNameField>(page, "WPXDeviceNameText")->clear();
        QVERIFY(scripted.shown.isEmpty());
    }

    void fieldAdmitsOneByteCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("ascii") << "Az ~!" << "Az ~!";
        // U+00A0 to U+00FF each fit in one byte and are kept; the euro sign does not fit, so it is
        // dropped and its neighbours are kept.
        QTest::newRow("latin-1") << QStringLiteral(u"\u00A0\u00E9\u00FF") << QStringLiteral(u"\u00A0\u00E9\u00FF");
        QTest::newRow("euro") << QStringLiteral(u"a\u20ACb") << "ab";
        // The field's maxLength of 32 refuses the 33rd key press.
        QTest::newRow("33rd refused") << QString(33, QLatin1Char('w')) << QString(32, QLatin1Char('w'));
    }
    void fieldAdmitsOneByteCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        ScriptedUi scripted;
        Container_Basic page;
        control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(true);
        // The flag is raised so typing raises no question and no scripted answers are needed.
        app().gWPXNameChange = true;
        typeText(control<DeviceNameField>(page, "WPXDeviceNameText"), typed);
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), result);
    }

    void pasteFollowsTheSameRule_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::newRow("latin-1") << QStringLiteral(u"Caf\u00E9") << QStringLiteral(u"xCaf\u00E9");
        QTest::newRow("snowman") << QStringLiteral(u"Sn\u2603w") << "x";
        // Any one refused character (U+2603, the C1 control U+0085, DEL or U+0001) rejects the
        // whole paste, leaving only the typed "x".
        QTest::newRow("C1 control") << QStringLiteral(u"a\u0085b") << "x";
        QTest::newRow("DEL") << QStringLiteral(u"a\u007Fb") << "x";
        QTest::newRow("control") << QStringLiteral(u"a\u0001b") << "x";
        // An over-long paste is cut rather than refused: 40 characters after "x" keep 31, for 32
        // in all.
        QTest::newRow("too long") << QString(40, QLatin1Char('p')) << "x" + QString(31, QLatin1Char('p'));
    }
    void pasteFollowsTheSameRule()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        ScriptedUi scripted;
        Container_Basic page;
        control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(true);
        app().gWPXNameChange = true;
        // Typing "x" first leaves the cursor at the end, so the paste appends after it.
        QTest::keyClicks(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral("x"));
        QGuiApplication::clipboard()->setText(pasted);
        control<DeviceNameField>(page, "WPXDeviceNameText")->paste();
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), result);
    }

    void nameFromFileKeepsItsBytesAndStaysEditable()
    {
        ScriptedUi scripted;
        Container_Basic page;
        control<DeviceNameField>(page, "WPXDeviceNameText")->setEnabled(true);
        app().gWPXNameChange = true;
        // U+0001 and U+0085 would be refused if typed or pasted, but text set from a file is kept
        // byte for byte.
        const QString stored = QStringLiteral(u"A\u0001B\u0085");
        control<DeviceNameField>(page, "WPXDeviceNameText")->setText(stored);
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), stored);
        // end(false) and home(false) move the cursor without selecting, so the next key acts at
        // that end only.
        control<DeviceNameField>(page, "WPXDeviceNameText")->end(false);
        QTest::keyClicks(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral("C"));
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), stored + QLatin1Char('C'));
        control<DeviceNameField>(page, "WPXDeviceNameText")->home(false);
        QTest::keyClick(control<DeviceNameField>(page, "WPXDeviceNameText"), Qt::Key_Delete);
        // Delete at the start removes only "A"; the control characters behind it survive the edit.
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), QStringLiteral(u"\u0001B\u0085C"));

        // The person's own insertions are still judged after such a name.
        control<DeviceNameField>(page, "WPXDeviceNameText")->setText(stored);
        control<DeviceNameField>(page, "WPXDeviceNameText")->end(false);
        typeText(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral(u"\u20AC"));
        QGuiApplication::clipboard()->setText(QStringLiteral(u"\u2603"));
        control<DeviceNameField>(page, "WPXDeviceNameText")->paste();
        // Both the typed euro sign and the pasted snowman are refused, so the stored name comes
        // back unchanged.
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), stored);

        // Undo brings a deleted byte of the name back, and judging goes on.
        QTest::keyClick(control<DeviceNameField>(page, "WPXDeviceNameText"), Qt::Key_Backspace);
        // Backspace removes the trailing U+0085 and Ctrl+Z puts it back; the euro typed afterwards
        // is still refused.
        QTest::keyClick(control<DeviceNameField>(page, "WPXDeviceNameText"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), stored);
        typeText(control<DeviceNameField>(page, "WPXDeviceNameText"), QStringLiteral(u"\u20AC"));
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), stored);
    }

    void fieldLeavesDropsToThePage()
    {
        Container_Basic page;
        // The field refuses drops, so a drop over it passes to the page, which accepts drops.
        QVERIFY(!control<DeviceNameField>(page, "WPXDeviceNameText")->acceptDrops());
        QVERIFY(page.acceptDrops());
    }
};

QMX_TEST_MAIN(TestBasicConfirm)
#include "tst_basicconfirm.moc"
