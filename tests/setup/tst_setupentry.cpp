// Direct entry on the Setup page through real key events: the eight byte
// fields and the two calibration frequency fields.
#include "SetupPageFixture.h"
#include "TestMain.h"

#include "ScriptedUi.h"

#include <QClipboard>
#include <QGuiApplication>

// Each test makes its own SetupPageFixture, and a ScriptedUi where beeps are counted, so nothing
// one row types, stores or commits carries into the next row.
class TestSetupEntry : public QObject {
    Q_OBJECT
private slots:
    // Each key through the field's key filter, from the field showing
    // `start` with the cursor at `cursor` (-1: all selected) and `clipboard`
    // on the clipboard.
    void byteFieldKeys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("stored");   // byte 0 afterwards
        // The lambda takes the clipboard text last so that it can default to empty, yet streams it
        // third to match the order of the columns declared above.
        const auto row = [](const char *name, const char *start, int cursor, const char *key, const char *shown,
                            int beeps, int stored, const char *clipboard = "") {
            QTest::newRow(name) << start << cursor << clipboard << key << shown << beeps << stored;
        };

        // A stored value of 0xFF stands for nothing committed: byteFieldKeys expects no commit
        // exactly when the row gives 0xFF, so only the Return and Enter rows carry another value.
        row("0", "1", 1, "0", "10", 0, 0xFF);
        row("9", "1", 1, "9", "19", 0, 0xFF);
        row("A", "1", 1, "A", "1A", 0, 0xFF);
        row("F", "1", 1, "F", "1F", 0, 0xFF);
        row("a", "1", 1, "a", "1a", 0, 0xFF);
        row("f", "1", 1, "f", "1f", 0, 0xFF);
        // G is refused with one beep, while hex digits of either case are typed as they are.
        row("G", "1", 1, "G", "1", 1, 0xFF);
        row("g", "1", 1, "g", "1", 1, 0xFF);
        row("space", "1", 1, " ", "1", 1, 0xFF);
        row("-", "1", 1, "-", "1", 1, 0xFF);
        // Delete with the cursor before the only digit is refused with a beep, whereas Backspace
        // behind it removes the digit silently; the frequency fields let Delete through.
        row("Delete", "1", 0, "Delete", "1", 1, 0xFF);
        row("Backspace", "1", 1, "Backspace", "", 0, 0xFF);
        row("Left", "1", 1, "Left", "1", 0, 0xFF);
        row("Tab", "1", 1, "Tab", "1", 0, 0xFF);
        // A third digit is dropped without a beep, so the field holds at most two characters.
        row("a third digit", "12", 2, "3", "12", 0, 0xFF);
        // Committing pads one digit to two: "1" shows as "01" and byte 0 becomes 0x01 with one
        // commit. The Enter row commits from cursor 0, so the cursor's place does not matter.
        row("Return commits", "1", 1, "Return", "01", 0, 0x01);
        row("Enter commits", "1", 0, "Enter", "01", 0, 0x01);
        row("Shift+Return commits", "1", 1, "Shift+Return", "01", 0, 0x01);
        row("Ctrl+Return commits", "1", 1, "Ctrl+Return", "01", 0, 0x01);
        // Ctrl keys carry the platform's control codes and reach the field
        // as they are: a copy, a paste under the field's rule, nothing typed.
        row("Ctrl+C copies", "1F", -1, "Ctrl+C", "1F", 0, 0xFF);
        // Ctrl+M carries the same control code as Return, yet it neither commits nor beeps, so
        // only the real Return and Enter keys store.
        row("Ctrl+M", "1", 1, "Ctrl+M", "1", 0, 0xFF);
        // Pasting "a" at cursor 1 gives "1a": the pasted letter keeps its case until a commit
        // rewrites the field in upper case.
        row("Ctrl+V pastes", "1", 1, "Ctrl+V", "1a", 0, 0xFF, "a");
        // A paste that is not hex leaves the text unchanged and, unlike a typed G, does not beep.
        row("Ctrl+V, not hex", "1", 1, "Ctrl+V", "1", 0, 0xFF, "g");
        row("Ctrl+X cuts", "1F", -1, "Ctrl+X", "", 0, 0xFF);
        // Meta+G types nothing and, unlike a plain G, does not beep.
        row("Meta+G, no beep, not hex", "1", 1, "Meta+G", "1", 0, 0xFF);
    }
    void byteFieldKeys()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, clipboard);
        QFETCH(QString, key);
        QFETCH(int, stored);
        ScriptedUi scripted;
        SetupPageFixture f;
        // Byte field 1 is bound to byte 0 of gSetupLocal, which the stored column checks.
        QLineEdit *field = f.byteField(1);
        field->setText(start);
        if (cursor < 0)
            field->selectAll();
        else
            field->setCursorPosition(cursor);
        // The selection is read before the key so that after Ctrl+X, which empties the field, the
        // clipboard can still be compared with what was selected.
        const QString selected = field->selectedText();
        // Setting the clipboard in every row gives Ctrl+V a known text and lets the last check see
        // whether any other key touched the clipboard.
        QGuiApplication::clipboard()->setText(clipboard);

        press(field, key);
        QTEST(field->text(), "shown");
        QTEST(scripted.beeps, "beeps");
        QCOMPARE(f.state.gSetupLocal[0], std::uint8_t(stored));
        QCOMPARE(f.commits.size(), stored == 0xFF ? 0 : 1);
        // Only a copy or a cut puts the selection on the clipboard.
        const bool copies = key == QLatin1String("Ctrl+C") || key == QLatin1String("Ctrl+X");
        QCOMPARE(QGuiApplication::clipboard()->text(), copies ? selected : clipboard);
        // Left from cursor 1 must move the cursor to 0, although the text stays "1".
        if (key == QLatin1String("Left"))
            QCOMPARE(field->cursorPosition(), 0);
    }

    // Pasted text meets the same rule as typed keys.
    void pastedText_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hex digits") << "ab" << "ab";
        // A paste holding any character that is not hex is refused whole rather than filtered:
        // "G1" leaves the field empty instead of showing "1".
        QTest::newRow("not hex") << "G1" << "";
        QTest::newRow("a sign") << "-1" << "";
        // An all-hex paste that is too long is cut to the field's two characters.
        QTest::newRow("three digits, cut to two") << "abc" << "ab";
    }
    void pastedText()
    {
        QFETCH(QString, pasted);
        SetupPageFixture f;
        QLineEdit *field = f.byteField(2);
        // Clearing first makes the pasted text the field's only content.
        field->clear();
        QGuiApplication::clipboard()->setText(pasted);
        field->paste();
        QTEST(field->text(), "shown");
    }

    void commits_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fver");
        QTest::addColumn<int>("cfg10");
        QTest::addColumn<int>("cfg12");
        QTest::addColumn<QString>("shown");

        QTest::newRow("one digit") << 1 << "7" << "0.0.0" << 0xFF << 0xFF << "07";
        QTest::newRow("lower case") << 1 << "ab" << "0.0.0" << 0xFF << 0xFF << "AB";
        // File byte 10 is 0xC5. Typing 00 under 0.0.14 stores C0, so bits 7 and 6 of the file byte
        // survive and its bits 2 and 0 do not. From 0.0.15 on, the typed 00 is stored as it is.
        QTest::newRow("B3 keeps the file's LO bits, 0.0.14") << 3 << "00" << "0.0.14" << 0xC5 << 0xFF << "C0";
        QTest::newRow("B3 under 0.0.15") << 3 << "00" << "0.0.15" << 0xC5 << 0xFF << "00";
        QTest::newRow("B3 under 0.1.0") << 3 << "00" << "0.1.0" << 0xC5 << 0xFF << "00";
        // File byte 12 is 0xA3, and its high nibble replaces the typed one: 00 becomes A0 and FF
        // becomes AF.
        QTest::newRow("B5 00 keeps the amplifier bits") << 5 << "00" << "0.1.0" << 0xFF << 0xA3 << "A0";
        QTest::newRow("B5 FF keeps the amplifier bits") << 5 << "FF" << "0.1.0" << 0xFF << 0xA3 << "AF";
        // With file byte 12 still at 0xFF, the same rule turns 00 into F0.
        QTest::newRow("B5 before any load") << 5 << "00" << "0.0.0" << 0xFF << 0xFF << "F0";
        QTest::newRow("B8 takes any value") << 8 << "00" << "0.0.0" << 0xFF << 0xFF << "00";
    }
    // The byte stored, shown in its own field, and one commit; no other byte moves.
    void commits()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, fver);
        QFETCH(int, cfg10);
        QFETCH(int, cfg12);
        QFETCH(QString, shown);
        ScriptedUi scripted;
        SetupPageFixture f;
        // The row's version text becomes gFver, which, with raw file bytes 10 and 12, sets how B3
        // and B5 are stored in these rows.
        f.state.gFver = firmwareBytes(fver);
        f.state.gRawFileData[10] = std::uint8_t(cfg10);
        f.state.gRawFileData[12] = std::uint8_t(cfg12);
        // Filling every byte with 0x5A makes any byte the commit touches outside its own field
        // show up in the block comparison.
        f.state.gSetupLocal.fill(0x5A);
        SetupBlock expected = f.state.gSetupLocal;
        // Field n stores byte n-1, and the expected byte is the shown text read as hex, so "AB"
        // gives 0xAB.
        expected[field - 1] = std::uint8_t(shown.toInt(nullptr, 16));

        enter(f.byteField(field), typed);
        QCOMPARE(f.byteField(field)->text(), shown);
        QCOMPARE(f.state.gSetupLocal, expected);
        QCOMPARE(f.commits.size(), 1);
        QCOMPARE(scripted.beeps, 0);

        // The stored byte entered again is stored and committed again.
        press(f.byteField(field), QStringLiteral("Enter"));
        QCOMPARE(f.byteField(field)->text(), shown);
        QCOMPARE(f.state.gSetupLocal, expected);
        QCOMPARE(f.commits.size(), 2);
    }

    void emptyCommitBeepsAndStoresNothing()
    {
        ScriptedUi scripted;
        SetupPageFixture f;
        f.state.gSetupLocal[3] = 0x2C;
        // Field 4 is bound to byte 3. An empty entry beeps once, restores "2C" to the field, and
        // neither stores nor commits.
        enter(f.byteField(4), QString());
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(f.byteField(4)->text(), QStringLiteral("2C"));
        QCOMPARE(f.state.gSetupLocal[3], 0x2C);
        QCOMPARE(f.commits.size(), 0);
    }

    void frequencyKeys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");

        QTest::newRow("digit") << "12" << 2 << "5" << "125";
        QTest::newRow("letter") << "12" << 2 << "a" << "12";
        QTest::newRow("-") << "12" << 2 << "-" << "12";
        QTest::newRow("space") << "12" << 2 << " " << "12";
        // Unlike in the byte fields, Delete here removes the character after the cursor.
        QTest::newRow("Delete") << "12" << 0 << "Delete" << "2";
        QTest::newRow("Backspace") << "12" << 2 << "Backspace" << "1";
        // A fifth digit is dropped, so at most four digits can be typed.
        QTest::newRow("a fifth digit") << "1234" << 4 << "5" << "1234";
        QTest::newRow("Ctrl+C") << "1610" << 4 << "Ctrl+C" << "1610";
        QTest::newRow("Ctrl+M") << "1610" << 4 << "Ctrl+M" << "1610";
    }
    // Anything but a digit is dropped without a beep; keys change only the text.
    void frequencyKeys()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, key);
        ScriptedUi scripted;
        SetupPageFixture f;
        // Firmware 0.0.26 is set and drawn so that the field is enabled, which is checked before
        // any key is sent.
        f.firmware(0, 0, 26);
        f.draw();
        // The block is copied before the key so that the test can show that keys alone change no
        // byte.
        const SetupBlock before = f.state.gSetupLocal;
        auto *field = f.get<QLineEdit>("LOLowFreqTextBox");
        QVERIFY(field->isEnabled());
        field->setText(start);
        field->setCursorPosition(cursor);
        press(field, key);
        QTEST(field->text(), "shown");
        QCOMPARE(scripted.beeps, 0);
        QCOMPARE(f.state.gSetupLocal, before);
        QCOMPARE(f.commits.size(), 0);
    }

    void frequencyEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        const char *low = "LOLowFreqTextBox";
        const char *high = "LOHighFreqTextBox";
        // Each row gives the two bytes stored, low byte first: 455 stores C7 01, which is 455,
        // while 530 stores 11 02, which is 529 (the same as typing 529), and 1610 stores 49 06,
        // which is 1609.
        QTest::newRow("empty") << low << "" << 0x00 << 0x00;
        QTest::newRow("0") << high << "0" << 0x00 << 0x00;
        // Typing 4 stores 03 00, which is 3.
        QTest::newRow("4") << low << "4" << 0x03 << 0x00;
        QTest::newRow("455") << high << "455" << 0xC7 << 0x01;
        QTest::newRow("529") << low << "529" << 0x11 << 0x02;
        QTest::newRow("530") << low << "530" << 0x11 << 0x02;
        QTest::newRow("531") << high << "531" << 0x13 << 0x02;
        QTest::newRow("1610") << low << "1610" << 0x49 << 0x06;
        QTest::newRow("1710") << high << "1710" << 0xAE << 0x06;
        // 9999 stores 0F 27, which is 9999 itself, well within the two bytes.
        QTest::newRow("9999") << low << "9999" << 0x0F << 0x27;
    }
    // The quantised kHz in the field's two bytes, the other field's bytes untouched.
    void frequencyEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, low);
        QFETCH(int, high);
        SetupPageFixture f;
        f.firmware(0, 0, 15);
        f.draw();
        // Bytes 8 to 11 hold A1 to A4, so the pair of the field not typed into shows whether it
        // was left alone.
        f.setBlock({0, 0, 0, 0, 0, 0, 0, 0, 0xA1, 0xA2, 0xA3, 0xA4});
        SetupBlock expected = f.state.gSetupLocal;
        // The low field is bound to bytes 8 and 9, the high field to bytes 10 and 11.
        const int at = field == QLatin1String("LOLowFreqTextBox") ? 8 : 10;
        expected[at] = std::uint8_t(low);
        expected[at + 1] = std::uint8_t(high);

        // An odd length commits with Return and an even one with Enter, so both keys are covered;
        // the empty row has length 0 and uses Enter.
        enter(f.get<QLineEdit>(qPrintable(field)), typed, typed.size() % 2 ? "Return" : "Enter");
        QCOMPARE(f.state.gSetupLocal, expected);
        QCOMPARE(f.commits.size(), 1);
    }

    // The refresh shows 65535 in full; the person may not make five digits
    // of it, by key or by paste, and Enter on it stores FF FF.
    void fieldShowingFiveDigits()
    {
        SetupPageFixture f;
        // Under firmware 0.1.0, the drawn high field shows 65535, five digits where typing allows
        // only four.
        f.firmware(0, 1, 0);
        f.draw();
        auto *field = f.get<QLineEdit>("LOHighFreqTextBox");
        QCOMPARE(field->text(), QStringLiteral("65535"));

        // Replacing the first digit with 9 would make 95535, a five-digit number of the person's
        // own making, so the key is refused.
        field->setSelection(0, 1);
        press(field, QStringLiteral("9"));
        QCOMPARE(field->text(), QStringLiteral("65535"));
        field->setSelection(0, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        field->paste();
        QCOMPARE(field->text(), QStringLiteral("65535"));
        // With the cursor at the end, another digit would make six digits, and it is refused too.
        field->setCursorPosition(5);
        press(field, QStringLiteral("1"));
        QCOMPARE(field->text(), QStringLiteral("65535"));

        // Zeroing bytes 10 and 11 first shows that Return really stores 65535, which is 0xFFFF, as
        // FF FF.
        f.state.gSetupLocal[10] = 0x00;
        f.state.gSetupLocal[11] = 0x00;
        press(field, QStringLiteral("Return"));
        QCOMPARE(f.state.gSetupLocal[10], 0xFF);
        QCOMPARE(f.state.gSetupLocal[11], 0xFF);

        // An edit down to four digits is the person's own.
        press(field, QStringLiteral("Backspace"));
        QCOMPARE(field->text(), QStringLiteral("6553"));
    }
};

QMX_TEST_MAIN(TestSetupEntry)
#include "tst_setupentry.moc"
