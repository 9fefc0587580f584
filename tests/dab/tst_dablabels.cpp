/*
 * Checks the DAB label decoder and the name reader built on it, mostly through data rows that
 * place label bytes in a zeroed image and compare the outcome, text, cursor and secondary flag.
 * Rows with version 5 or below take the seven-bit path, and versions 6 and 7 take the headed one,
 * whose header picks EBU Latin, UTF-8 or UCS-2. Further rows check that reads stop at the image
 * end whatever lastOffset says, and how readName turns failures into placeholder names. The last
 * tests drive the main window's GetDABName, which shares one cursor and one abandon flag across
 * calls, so a stale names area alerts only once per load.
 */
#include "TestMain.h"

#include "DabFixtures.h"
#include "ScriptedUi.h"
#include "app/LevelTables.h"
#include "app/ui/MainWindow.h"
#include "dab/DabLabels.h"

#include <QSet>

using dab::LabelOutcome;
using dabtest::hex;

// Registers LabelOutcome with the meta-type system so that it can be a QTest data column and be
// read back by QFETCH.
Q_DECLARE_METATYPE(dab::LabelOutcome)

namespace {
// Offset at which the decodesLabels and displayNames rows place their bytes; cursors in those rows
// are absolute, so a label of n bytes read in full leaves the cursor at 100 + n.
constexpr int kStart = 100;

// The code points of the label character set, row by row (high nibble).
const char *const kEbuRows[16] = {
        "0000 0118 012E 0172 0102 0116 010E 0218 021A 010A 000A 000B 0120 0139 017B 0143",
        "0105 0119 012F 0173 0103 0117 010F 0219 021B 010B 0147 011A 0121 013A 017C 001F",
        "0020 0021 0022 0023 0142 0025 0026 0027 0028 0029 002A 002B 002C 002D 002E 002F",
        "0030 0031 0032 0033 0034 0035 0036 0037 0038 0039 003A 003B 003C 003D 003E 003F",
        "0040 0041 0042 0043 0044 0045 0046 0047 0048 0049 004A 004B 004C 004D 004E 004F",
        "0050 0051 0052 0053 0054 0055 0056 0057 0058 0059 005A 005B 016E 005D 0141 005F",
        "0104 0061 0062 0063 0064 0065 0066 0067 0068 0069 006A 006B 006C 006D 006E 006F",
        "0070 0071 0072 0073 0074 0075 0076 0077 0078 0079 007A 00AB 016F 00BB 013D 0126",
        "00E1 00E0 00E9 00E8 00ED 00EC 00F3 00F2 00FA 00F9 00D1 00C7 015E 00DF 00A1 0178",
        "00E2 00E4 00EA 00EB 00EE 00EF 00F4 00F6 00FB 00FC 00F1 00E7 015F 011F 0131 00FF",
        "0136 0145 00A9 0122 011E 011B 0148 0151 0150 20AC 00A3 0024 0100 0112 012A 016A",
        "0137 0146 013B 0123 013C 0130 0144 0171 0170 00BF 013E 00B0 0101 0113 012B 016B",
        "00C1 00C0 00C9 00C8 00CD 00CC 00D3 00D2 00DA 00D9 0158 010C 0160 017D 00D0 013F",
        "00C2 00C4 00CA 00CB 00CE 00CF 00D4 00D6 00DB 00DC 0159 010D 0161 017E 0111 0140",
        "00C3 00C5 00C6 0152 0177 00DD 00D5 00D8 00DE 014A 0154 0106 015A 0179 0164 00F0",
        "00E3 00E5 00E6 0153 0175 00FD 00F5 00F8 00FE 014B 0155 0107 015B 017A 0165 0127",
};

// Builds a string one UTF-16 unit at a time, so that expected texts can hold units such as 0x0000
// that a C string literal would stop at.
QString chars(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t unit : units)
        text.append(QChar(unit));
    return text;
}
} // namespace

class TestDabLabels : public QObject {
    Q_OBJECT
private slots:
    // Compares the decoder's 256-entry table cell by cell with the rows above, parsed as
    // hexadecimal, and then uses a set to show that no two bytes map to the same code point.
    void ebuLatinTableIsExact()
    {
        QSet<char16_t> seen;
        for (int row = 0; row < 16; ++row) {
            // Each row string holds sixteen four-digit cells separated by single spaces; the size
            // check catches a row with a cell too many or too few before any index runs past the
            // list.
            const QStringList cells = QString::fromLatin1(kEbuRows[row]).split(QLatin1Char(' '));
            QCOMPARE(cells.size(), 16);
            for (int column = 0; column < 16; ++column) {
                // The row gives the high nibble and the column the low one, so row 2, column 1 is
                // byte 0x21.
                const int byte = row * 16 + column;
                QCOMPARE(int(dab::kEBULatinTable[byte]), cells[column].toInt(nullptr, 16));
                seen.insert(dab::kEBULatinTable[byte]);
            }
        }
        // 256 distinct values over 256 bytes means the table maps bytes to code points one to one.
        QCOMPARE(seen.size(), 256);
    }

    // Labels placed at offset 100; unless given, lastOffset is the byte just
    // after the label, so a label that uses all its bytes is accepted.
    void decodesLabels_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lastOffset");
        QTest::addColumn<LabelOutcome>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("secondary");

        const auto after = [](const QByteArray &bytes) { return kStart + int(bytes.size()); };
        const LabelOutcome ok = LabelOutcome::Decoded;
        const LabelOutcome alert = LabelOutcome::AlertFailure;
        const LabelOutcome silent = LabelOutcome::SilentFailure;

        // Seven-bit labels.
        QByteArray b = hex("C142C3");
        // The marked first byte C1 makes this a secondary component, and the marked C3 ends the
        // label, leaving the cursor after it at 103; in the next row the unmarked 41 gives a
        // primary label ended by C2.
        QTest::newRow("7bit secondary ABC") << 5 << b << after(b) << ok << "ABC" << 103 << true;
        b = hex("41C2");
        QTest::newRow("7bit AB") << 0 << b << after(b) << ok << "AB" << 102 << false;
        b = hex("809F");
        // 80 opens a secondary label and 9F ends it, and neither byte leaves a character, so the
        // decoded text is empty.
        QTest::newRow("7bit marks only") << 3 << b << after(b) << ok << "" << 102 << true;
        // 7F stays in the text as a character and 1F is dropped, while the marked C1 ends the
        // label as a second A: four bytes give three characters and cursor 104.
        b = hex("417F1FC1");
        QTest::newRow("7bit 7F kept, 1F dropped") << 1 << b << after(b) << ok << QStringLiteral("A\x7F" "A")
                                                  << 104 << false;
        b = QByteArray(15, 'x') + hex("F9");
        // A seven-bit label may take 16 bytes: fifteen plain ones plus the marked F9, read as y,
        // end exactly at byte 16, which gives cursor 116.
        QTest::newRow("7bit end mark on 16th byte") << 5 << b << after(b) << ok << QString(15, 'x') + "y" << 116
                                                    << false;
        b = QByteArray(17, 'x') + hex("F9");
        // With 17 plain bytes, no end mark falls within the first 16, so the decoder gives up with
        // an alert and the cursor stays at 116 instead of reaching the F9.
        QTest::newRow("7bit 16 bytes without end") << 5 << b << after(b) << alert << "" << 116 << false;
        b = hex("41C2");
        // Both rows decode 41 C2, which ends on byte 101: lastOffset 102 accepts it, while a
        // lastOffset of 101, the end byte itself, turns the same label into an alert failure.
        QTest::newRow("7bit ends at lastOffset - 1") << 4 << b << 102 << ok << "AB" << 102 << false;
        QTest::newRow("7bit ends on lastOffset") << 4 << b << 101 << alert << "" << 102 << false;
        b = hex("414243");
        // No byte is marked, so the read goes on to byte 102, which lies past lastOffset; that is
        // a silent failure, and cursor 103 shows the byte was consumed.
        QTest::newRow("7bit runs past lastOffset") << 4 << b << 102 << silent << "" << 103 << false;
        QTest::newRow("7bit dollar") << 4 << hex("24A4") << 200 << ok << "$$" << 102 << false;

        // Headed labels: invalid headers.
        QTest::newRow("header 00") << 6 << hex("00414243") << 200 << alert << "" << 100 << false;
        // Headers 00, C5 and 25 are rejected with an alert, and 01 and 41 fail silently; in every
        // case the cursor stays on the header at 100.
        QTest::newRow("header C5") << 6 << hex("C5414243") << 200 << alert << "" << 100 << false;
        QTest::newRow("header 25") << 7 << hex("25414243") << 200 << alert << "" << 100 << false;
        QTest::newRow("header 01 undecodable") << 6 << hex("01414243") << 200 << silent << "" << 100 << false;
        QTest::newRow("header 41 undecodable secondary") << 6 << hex("41414243") << 200 << silent << "" << 100
                                                         << true;

        // EBU Latin.
        b = hex("1041");
        // The header's low nibble is the body length minus one: 10 reads one byte and leaves the
        // cursor at 102, while 1F reads sixteen and leaves it at 117.
        QTest::newRow("EBU 1 byte") << 6 << b << after(b) << ok << "A" << 102 << false;
        // Header 90 decodes like 10 without setting the secondary flag, whereas 51 in a later row
        // sets it.
        b = hex("9041");
        QTest::newRow("EBU header 90") << 6 << b << after(b) << ok << "A" << 102 << false;
        b = hex("1F") + QByteArray("ABCDEFGHIJKLMNOP");
        QTest::newRow("EBU 16 bytes") << 6 << b << after(b) << ok << "ABCDEFGHIJKLMNOP" << 117 << false;
        // Body bytes go through the EBU Latin table, so 24 and AB come out as the table's entries
        // for them and not as their ASCII values.
        b = hex("5124AB");
        QTest::newRow("EBU secondary, 24 and AB") << 7 << b << after(b) << ok << chars({0x0142, 0x0024}) << 103
                                                  << true;
        b = hex("164D996E6368656E");
        QTest::newRow("EBU Muenchen") << 6 << b << after(b) << ok << QStringLiteral("M\u00FCnchen") << 108 << false;
        b = hex("154B72616B8677");
        QTest::newRow("EBU Krakow") << 6 << b << after(b) << ok << QStringLiteral("Krak\u00F3w") << 107 << false;
        // Table entries that are control characters, 0x0000 included, stay in the text.
        b = hex("13000A0B1F");
        QTest::newRow("EBU control entries") << 6 << b << after(b) << ok << chars({0x0000, 0x000A, 0x000B, 0x001F})
                                             << 105 << false;
        // Here the header itself sits on lastOffset 100 and the read fails silently just past it;
        // in the next row the header is inside, but its three-byte body crosses lastOffset 102,
        // which alerts and still moves the cursor past the whole declared body to 105.
        QTest::newRow("EBU header on lastOffset") << 6 << hex("1241") << 100 << silent << "" << 101 << false;
        QTest::newRow("EBU body past lastOffset") << 6 << hex("13414243") << 102 << alert << "" << 105 << false;

        // UTF-8 and UCS-2.
        b = hex("0F") + QByteArray("Test") + QByteArray(12, '\0');
        // These UTF-8 rows and the UCS-2 rows below all consume 16 bytes after the header, giving
        // cursor 117, and zero bytes in that span stay in the text as zero characters.
        QTest::newRow("UTF-8 with zero filler")
            << 6 << b << after(b) << ok << QStringLiteral("Test") + QString(12, QChar(0)) << 117 << false;
        b = hex("8F") + QByteArray("\xC3\xA9") + QByteArray(14, ' ');
        QTest::newRow("UTF-8 header 8F") << 6 << b << after(b) << ok << QStringLiteral("\u00E9") + QString(14, ' ')
                                         << 117 << false;
        b = hex("4F") + QByteArray(16, 'z');
        QTest::newRow("UTF-8 secondary") << 6 << b << after(b) << ok << QString(16, 'z') << 117 << true;
        // lastOffset 103 cuts the UTF-8 body short: the decoder alerts, the text is empty and the
        // cursor stops one byte past lastOffset, at 104.
        QTest::newRow("UTF-8 stopped by lastOffset") << 6 << hex("0F414243") << 103 << alert << "" << 104 << false;
        b = hex("06") + hex("0041") + QByteArray(14, '\0');
        // The sixteen bytes form eight big-endian units: 00 41 is A, and the seven zero pairs stay
        // as zero characters.
        QTest::newRow("UCS-2 A and zeros") << 6 << b << after(b) << ok << QStringLiteral("A") + QString(7, QChar(0))
                                           << 117 << false;
        b = hex("06") + QByteArray(16, '\0');
        QTest::newRow("UCS-2 all zero") << 6 << b << after(b) << ok << QString(8, QChar(0)) << 117 << false;
        // UCS-2 is read in pairs, so with lastOffset 103 the read stops at the end of the unit
        // 103–104 that holds it, at cursor 105.
        QTest::newRow("UCS-2 stopped by lastOffset") << 6 << hex("060041004200") << 103 << alert << "" << 105
                                                     << false;
    }

    // Places the row's bytes at kStart in a fresh zeroed image and decodes once; all four fields
    // are compared, so each row also fixes where the cursor stops on failure.
    void decodesLabels()
    {
        QFETCH(int, version);
        QFETCH(QByteArray, bytes);
        QFETCH(int, lastOffset);
        QFETCH(LabelOutcome, outcome);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(bool, secondary);
        const auto image = dabtest::imageWith(kStart, bytes);
        const dab::LabelRead read = dab::decodeLabel(*image, kStart, lastOffset, version);
        QCOMPARE(read.outcome, outcome);
        QCOMPARE(read.text, text);
        QCOMPARE(read.cursor, cursor);
        QCOMPARE(read.secondary, secondary);
    }

    // Nothing past the image is read, whatever lastOffset says.
    void staysInsideTheImage_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("start");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lastOffset");
        QTest::addColumn<LabelOutcome>("outcome");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("secondary");
        // Cursor 3615 is 3598 plus one header byte plus the declared 16-byte body, the same
        // whether lastOffset is 3599 or 9999, while the outcome is an alert.
        QTest::newRow("EBU body past 3600") << 6 << 3598 << hex("1F4142") << 3599 << LabelOutcome::AlertFailure
                                            << 3615 << false;
        QTest::newRow("EBU body past 3600, lastOffset too large")
            << 6 << 3598 << hex("1F4142") << 9999 << LabelOutcome::AlertFailure << 3615 << false;
        // The UTF-8 read stops at 3601, the same offset at which the last row finds no header byte
        // at all; UCS-2 stops at 3602, the end of the two-byte unit that crosses it.
        QTest::newRow("UTF-8 at the image end") << 6 << 3597 << hex("0F414243") << 9999
                                                << LabelOutcome::AlertFailure << 3601 << false;
        QTest::newRow("UCS-2 at the image end") << 6 << 3597 << hex("06004100") << 9999
                                                << LabelOutcome::AlertFailure << 3602 << false;
        // The seven-bit label meets no end mark before the image runs out and fails silently, as a
        // label running past lastOffset does.
        QTest::newRow("7bit at the image end") << 5 << 3598 << hex("C14141") << 9999
                                               << LabelOutcome::SilentFailure << 3601 << true;
        // With nothing written and the start already outside the image, the decoder alerts and
        // leaves the cursor on the start.
        QTest::newRow("header beyond the image") << 6 << 3601 << QByteArray() << 9999
                                                 << LabelOutcome::AlertFailure << 3601 << false;
    }

    // Same decode as decodesLabels but with the start taken from the row; the text is not compared
    // because every row fails.
    void staysInsideTheImage()
    {
        QFETCH(int, version);
        QFETCH(int, start);
        QFETCH(QByteArray, bytes);
        QFETCH(int, lastOffset);
        QFETCH(LabelOutcome, outcome);
        QFETCH(int, cursor);
        QFETCH(bool, secondary);
        const auto image = dabtest::imageWith(start, bytes);
        const dab::LabelRead read = dab::decodeLabel(*image, start, lastOffset, version);
        QCOMPARE(read.outcome, outcome);
        QCOMPARE(read.cursor, cursor);
        QCOMPARE(read.secondary, secondary);
    }

    void displayNames_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("isEnsemble");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("alert");
        // Channel 0 is labelled 5A, and an ensemble name is its label text, a dash and the channel
        // label.
        QTest::newRow("ensemble") << 6 << true << 0 << hex("114142") << "AB - 5A" << false;
        // A label of marks only decodes to an empty text, so the ensemble falls back to "Ensemble"
        // plus the channel label without a dash, and the station to "~No Data~"; neither abandons
        // the area.
        QTest::newRow("ensemble, empty label") << 5 << true << 40 << hex("8080") << "Ensemble 13F" << false;
        QTest::newRow("station") << 6 << false << 3 << hex("114142") << "AB" << false;
        QTest::newRow("station, empty label") << 5 << false << 3 << hex("8080") << "~No Data~" << false;
        // Header 00 alerts and abandons the area: the ensemble placeholder carries a dash and the
        // channel label, and the station placeholder carries the scan count 5 passed as the last
        // argument.
        QTest::newRow("ensemble abandoned") << 6 << true << 1 << hex("00") << "Ensemble - 5B" << true;
        QTest::newRow("station abandoned") << 6 << false << 1 << hex("00") << "Station 5" << true;
        // Header 03 abandons too, but without an alert.
        QTest::newRow("silently abandoned") << 6 << false << 1 << hex("03") << "Station 5" << false;
        // Channels 41, 63 and -1 have no label, so the channel part of the name is left empty.
        QTest::newRow("channel beyond the labels") << 6 << true << 41 << hex("114142") << "AB - " << false;
        QTest::newRow("channel beyond, abandoned") << 6 << true << 63 << hex("00") << "Ensemble - " << true;
        QTest::newRow("negative channel") << 5 << true << -1 << hex("8080") << "Ensemble " << false;
    }

    void displayNames()
    {
        QFETCH(int, version);
        QFETCH(bool, isEnsemble);
        QFETCH(int, channel);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(bool, alert);
        const auto image = dabtest::imageWith(kStart, bytes);
        const auto labels = makeChannelLabels();
        dab::NamesArea area{kStart, false, false};
        // lastOffset is fixed at 3599 so that only the label's own bytes decide the outcome; the
        // final 5 is the scan count that the station placeholder shows.
        const dab::NameRead read = dab::readName(*image, version, labels, area, isEnsemble, channel, 3599, 5);
        QCOMPARE(read.text, expected);
        QCOMPARE(read.alert, alert);
        // Whether the area was abandoned is read from the expected text: the dashed ensemble
        // placeholder and "Station N" mean abandoned, while the empty-label names do not.
        QCOMPARE(area.abandoned, expected.startsWith("Ensemble - ") || expected.startsWith("Station "));
    }

    // The window's operation: placeholders and one alert per load.
    void getDabNameAlertsOncePerLoad()
    {
        // Collects the messages and beeps that the window produces, so that the alert counts below
        // can be checked.
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        App &state = app();
        // GetDABName reads the global image, cursor and flags, so they are set here as a load
        // would leave them.
        state.gRawFileData.fill(0);
        // Station "AB", then an invalid header, then a valid label never reached.
        const QByteArray area = hex("C1C2") + hex("4142") + hex("C1C2");
        for (int i = 0; i < area.size(); ++i)
            state.gRawFileData[static_cast<std::size_t>(200 + i)] = static_cast<std::uint8_t>(area[i]);
        // Format 4 selects the seven-bit decoding.
        state.gCFGVersion = 4;
        state.gDABnamePtr = 200;
        state.gDABnameAbort = false;
        state.dab.gDABScanCnt = 1;
        const int lastOffset = 200 + int(area.size());

        // The marked first byte C1 makes "AB" a secondary component, and the marked C2 ends it,
        // moving the cursor from 200 to 202.
        QCOMPARE(window.GetDABName(false, 1, lastOffset), QStringLiteral("AB"));
        QVERIFY(state.gDABSecondaryComp);
        QCOMPARE(state.gDABnamePtr, 202);

        // 41 42 C1: the label "ABA", ended by the marked C1.
        state.dab.gDABScanCnt = 2;
        QCOMPARE(window.GetDABName(false, 2, lastOffset), QStringLiteral("ABA"));
        QVERIFY(!state.gDABSecondaryComp);

        // The next label starts with C2 and runs into lastOffset: silent.
        state.dab.gDABScanCnt = 3;
        // C2 at 205 opens a new label that has not ended by lastOffset 206, so the read fails
        // silently, sets the abandon flag and leaves the cursor at 207.
        QCOMPARE(window.GetDABName(false, 3, lastOffset), QStringLiteral("Station 3"));
        QVERIFY(state.gDABnameAbort);
        QCOMPARE(scripted.shown.size(), 0);
        const int cursor = state.gDABnamePtr;
        QCOMPARE(cursor, lastOffset + 1);

        // Abandoned: placeholders, no movement, no alert, flag cleared each call.
        state.dab.gDABScanCnt = 5;
        state.gDABSecondaryComp = true;
        // Once the area is abandoned, the station placeholder is numbered from gDABScanCnt (5),
        // not from the 4 passed in; the ensemble placeholder for channel 2 reads "Ensemble - 5C".
        QCOMPARE(window.GetDABName(false, 4, lastOffset), QStringLiteral("Station 5"));
        QCOMPARE(window.GetDABName(true, 2, lastOffset), QStringLiteral("Ensemble - 5C"));
        QCOMPARE(state.gDABnamePtr, cursor);
        // The secondary flag, set before these calls, is cleared by each abandoned read.
        QVERIFY(!state.gDABSecondaryComp);
        QCOMPARE(scripted.shown.size(), 0);

        // A new load (the reader clears the flag and resets the cursor): an
        // invalid header alerts once, and only once.
        state.gCFGVersion = 6;
        state.gDABnamePtr = 0;
        state.gDABnameAbort = false;
        // Format 6 reads a header first, and 0x25 at offset 0 is one that the decoder rejects with
        // an alert.
        state.gRawFileData[0] = 0x25;
        QCOMPARE(window.GetDABName(true, 0, lastOffset), QStringLiteral("Ensemble - 5A"));
        // The second call finds the abandon flag already set and returns the placeholder with no
        // second message or beep.
        QCOMPARE(window.GetDABName(true, 0, lastOffset), QStringLiteral("Ensemble - 5A"));
        QCOMPARE(scripted.texts(), QStringList{dab::kStaleNamesMessage});
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.shown.first().explanation, QString());
        // A rejected header leaves the cursor on it.
        QCOMPARE(state.gDABnamePtr, 0);
    }

    // A consistent names area is used up exactly.
    void consistentAreaEndsOnLastOffset()
    {
        // The ensemble label takes four bytes (header 12 and three), the UTF-8 station 17 and the
        // UCS-2 station 17, 38 in all, so starting at 40 the reads should finish exactly on
        // lastOffset 78.
        const QByteArray area = hex("1245582D") + hex("0F") + QByteArray("Radio One") + QByteArray(7, '\0')
                                + hex("06") + hex("004200420043") + QByteArray(10, '\0');
        const int n = 40;
        const auto image = dabtest::imageWith(n, area);
        const auto labels = makeChannelLabels();
        dab::NamesArea names{n, false, false};
        const int lastOffset = n + int(area.size());
        // Channel 5 is labelled 6B.
        QCOMPARE(dab::readName(*image, 7, labels, names, true, 5, lastOffset, 1).text, QStringLiteral("EX- - 6B"));
        // Compared by prefix because the zero filler of the 16-byte UTF-8 body stays in the text.
        QVERIFY(dab::readName(*image, 7, labels, names, false, 1, lastOffset, 1).text.startsWith("Radio One"));
        QVERIFY(dab::readName(*image, 7, labels, names, false, 2, lastOffset, 2).text.startsWith("BBC"));
        QVERIFY(!names.abandoned);
        // A cursor equal to lastOffset means the three reads used the area up with no byte left
        // over.
        QCOMPARE(names.cursor, lastOffset);
    }
};

QMX_TEST_MAIN(TestDabLabels)
#include "tst_dablabels.moc"
