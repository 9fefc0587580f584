// Direct entry of the setup bytes and of the calibration frequencies.
#include "cfgfile/CfgLayout.h"
#include "setup/ByteEntry.h"

#include <QtTest>

using namespace setup;

namespace {

// Spells out a KeyAction to match the data table; an unlisted value gives an empty string.
QString actionName(KeyAction action)
{
    switch (action) {
    case KeyAction::Commit: return QStringLiteral("commit");
    case KeyAction::Pass: return QStringLiteral("pass");
    case KeyAction::Refuse: return QStringLiteral("refuse");
    }
    return {};
}

// An all-0xFF image with two setup-block bytes set: cfg10 at offset 2, which B3 reads, and cfg12
// at offset 4, which B5 reads.
RawImage imageWith(std::uint8_t cfg10, std::uint8_t cfg12)
{
    RawImage image;
    image.fill(0xFF);
    image[cfg::kSetupBlock + 2] = cfg10;
    image[cfg::kSetupBlock + 4] = cfg12;
    return image;
}

// Patch first, so 0.0.14 is {14, 0, 0, 0}.
VersionBytes firmware(int major, int minor, int patch)
{
    return {std::uint8_t(patch), std::uint8_t(minor), std::uint8_t(major), 0};
}

// Refused commits are -1.
int committed(int field, const QString &text, const VersionBytes &fver, const RawImage &image)
{
    const auto byte = committedByte(field, text, fver, image);
    return byte ? *byte : -1;
}

} // namespace

class TestByteEntry : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void byteText_data();
    void byteText();
    void commit_data();
    void commit();
    void workedFrequencies_data();
    void workedFrequencies();
    void quantisationOverTheFieldsRange();
    void refusedFrequencies();
};

// Each row states how a byte field (hex digits) and a frequency field (decimal digits) treat one
// key: commit it, pass it on, or refuse it.
void TestByteEntry::keys_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("byteField");
    QTest::addColumn<QString>("frequencyField");
    // A key typed without Ctrl or Meta: its code as Qt gives it.
    const auto typed = [](const char *name, const QString &text, const char *byteField,
                          const char *frequencyField) {
        // A single printable character gets the upper-case code, so 'a' gives the code of 'A';
        // longer or non-printable text gets Qt::Key_unknown, leaving the text to decide.
        const int code = text.size() == 1 && text[0].isPrint() ? int(text[0].toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::newRow(name) << code << false << text << byteField << frequencyField;
    };
    // A key with its code, Ctrl or Meta held or not, and the platform's text.
    const auto key = [](const char *name, int code, bool command, const QString &text, const char *byteField,
                        const char *frequencyField) {
        QTest::newRow(name) << code << command << text << byteField << frequencyField;
    };

    // Return and Enter commit by their code, with or without text and even with Ctrl held.
    key("Return", Qt::Key_Return, false, "\r", "commit", "commit");
    key("Enter", Qt::Key_Enter, false, "\r", "commit", "commit");
    key("Return without text", Qt::Key_Return, false, "", "commit", "commit");
    key("Ctrl+Return", Qt::Key_Return, true, "\r", "commit", "commit");
    typed("0", "0", "pass", "pass");
    typed("9", "9", "pass", "pass");
    // Hex letters pass in a byte field but are refused in a frequency field.
    typed("A", "A", "pass", "refuse");
    typed("F", "F", "pass", "refuse");
    typed("a", "a", "pass", "refuse");
    typed("f", "f", "pass", "refuse");
    // The characters just outside each range.
    typed("/", "/", "refuse", "refuse");
    typed(":", ":", "refuse", "refuse");
    typed("@", "@", "refuse", "refuse");
    typed("G", "G", "refuse", "refuse");
    typed("`", "`", "refuse", "refuse");
    typed("g", "g", "refuse", "refuse");
    typed("space", " ", "refuse", "refuse");
    typed("-", "-", "refuse", "refuse");
    key("Backspace", Qt::Key_Backspace, false, "\b", "pass", "pass");
    key("Tab", Qt::Key_Tab, false, "\t", "pass", "pass");
    key("arrow (no text)", Qt::Key_Left, false, "", "pass", "pass");
    // Delete is refused in a byte field but passes in a frequency field.
    key("Delete", Qt::Key_Delete, false, "\x7f", "refuse", "pass");
    key("Delete without text", Qt::Key_Delete, false, "", "refuse", "pass");
    // Text of several characters passes only if every one of its characters would.
    typed("text ab", "ab", "pass", "refuse");
    typed("text 12", "12", "pass", "pass");
    typed("text 1g", "1g", "refuse", "refuse");
    // Ctrl and Meta keys reach the field untouched, whatever text they carry.
    key("Ctrl+C", Qt::Key_C, true, "\x03", "pass", "pass");
    // Ctrl+M carries a carriage return yet passes, because its code is not Return.
    key("Ctrl+M", Qt::Key_M, true, "\r", "pass", "pass");
    key("Ctrl+V", Qt::Key_V, true, "\x16", "pass", "pass");
    key("Ctrl+Delete", Qt::Key_Delete, true, "\x7f", "pass", "pass");
    // A control code from any other key is a control key, never a commit.
    typed("code 3 alone", "\x03", "pass", "pass");
    // A carriage return as text, with no Return code, passes: the code makes a commit, not the
    // text.
    typed("code 13 alone", "\r", "pass", "pass");
}

void TestByteEntry::keys()
{
    QFETCH(int, code);
    QFETCH(bool, command);
    QFETCH(QString, text);
    QFETCH(QString, byteField);
    QFETCH(QString, frequencyField);
    // Both fields judge the same key.
    const EntryKey key{code, command, text};
    QCOMPARE(actionName(byteFieldKey(key)), byteField);
    QCOMPARE(actionName(frequencyFieldKey(key)), frequencyField);
}

// Two upper-case hex digits, zero-padded.
void TestByteEntry::byteText_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("text");
    QTest::newRow("00") << 0x00 << "00";
    QTest::newRow("05") << 0x05 << "05";
    QTest::newRow("0A") << 0x0A << "0A";
    QTest::newRow("59") << 0x59 << "59";
    QTest::newRow("AB") << 0xAB << "AB";
    QTest::newRow("FF") << 0xFF << "FF";
}

void TestByteEntry::byteText()
{
    QFETCH(int, byte);
    QFETCH(QString, text);
    QCOMPARE(setup::byteText(std::uint8_t(byte)), text);
}

// Each row gives the byte stored from text typed into field n, or -1 when it is refused.
void TestByteEntry::commit_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<VersionBytes>("fver");
    QTest::addColumn<RawImage>("image");
    QTest::addColumn<int>("stored");

    const VersionBytes before = firmware(0, 0, 0);
    const RawImage plain = imageWith(0xFF, 0xFF);
    QTest::newRow("one digit") << 1 << "7" << before << plain << 0x07;
    QTest::newRow("lower case") << 1 << "ab" << before << plain << 0xAB;
    // Hex text is read past two digits and only the low byte is kept: 0x1AB stores 0xAB.
    QTest::newRow("three digits keep the low byte") << 1 << "1AB" << before << plain << 0xAB;
    QTest::newRow("B8 takes any value") << 8 << "00" << before << plain << 0x00;
    QTest::newRow("empty is refused") << 1 << "" << before << plain << -1;
    QTest::newRow("non-hex is refused") << 2 << "G1" << before << plain << -1;

    // B3 keeps the radio's LO bits while the firmware has no calibration.
    const RawImage lo = imageWith(0xC5, 0xFF);
    // At 0.0.14 the top two bits come from the image and the low six from the typed byte: 0x00
    // with 0xC5 gives 0xC0, and 0xFF with 0x05 gives 0x3F.
    QTest::newRow("B3 0.0.14") << 3 << "00" << firmware(0, 0, 14) << lo << 0xC0;
    QTest::newRow("B3 0.0.14 clears") << 3 << "FF" << firmware(0, 0, 14) << imageWith(0x05, 0xFF)
                                      << 0x3F;
    // Major is ignored: 2.0.14 masks like 0.0.14, while 0.0.15 and 0.1.0 store the typed byte
    // unchanged.
    QTest::newRow("B3 major ignored") << 3 << "00" << firmware(2, 0, 14) << lo << 0xC0;
    QTest::newRow("B3 0.0.15") << 3 << "00" << firmware(0, 0, 15) << lo << 0x00;
    QTest::newRow("B3 0.1.0") << 3 << "00" << firmware(0, 1, 0) << lo << 0x00;
    QTest::newRow("B2 is not B3") << 2 << "00" << firmware(0, 0, 14) << lo << 0x00;
    QTest::newRow("B4 is not B3") << 4 << "00" << firmware(0, 0, 14) << lo << 0x00;

    // B5 always keeps the radio's amplifier status.
    const RawImage amp = imageWith(0xFF, 0xA3);
    // The high nibble of B5 comes from the image and the low nibble from the typed byte: 0x00 with
    // 0xA3 gives 0xA0, and 0xFF gives 0xAF.
    QTest::newRow("B5 00") << 5 << "00" << firmware(0, 1, 0) << amp << 0xA0;
    QTest::newRow("B5 FF") << 5 << "FF" << firmware(0, 1, 0) << amp << 0xAF;
    // Before a load the image is all 0xFF, so typing 00 into B5 stores 0xF0.
    QTest::newRow("B5 before a load") << 5 << "00" << before << plain << 0xF0;
    QTest::newRow("B4 is not B5") << 4 << "00" << before << amp << 0x00;
    QTest::newRow("B6 is not B5") << 6 << "00" << before << amp << 0x00;
}

void TestByteEntry::commit()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(VersionBytes, fver);
    QFETCH(RawImage, image);
    QFETCH(int, stored);
    QCOMPARE(committed(field, text, fver, image), stored);
}

// With conversion 167, each row gives the steps a typed frequency counts and the two stored bytes,
// low byte first; the stored value can sit one below the typed value.
void TestByteEntry::workedFrequencies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    QTest::newRow("empty") << "" << 0 << 0x00 << 0x00;
    QTest::newRow("0") << "0" << 0 << 0x00 << 0x00;
    QTest::newRow("4") << "4" << 3 << 0x03 << 0x00;
    QTest::newRow("455") << "455" << 349 << 0xC7 << 0x01;
    // 530 is stored as 0x0211, which is 529 and counts the same 406 steps; 531 counts 407 and is
    // kept.
    QTest::newRow("530") << "530" << 406 << 0x11 << 0x02;
    QTest::newRow("529") << "529" << 406 << 0x11 << 0x02;
    QTest::newRow("531") << "531" << 407 << 0x13 << 0x02;
    // 1610 is stored as 0x0649, 1609, while 1710 is kept as 0x06AE.
    QTest::newRow("1610") << "1610" << 1234 << 0x49 << 0x06;
    QTest::newRow("1710") << "1710" << 1311 << 0xAE << 0x06;
    QTest::newRow("9999") << "9999" << 7664 << 0x0F << 0x27;
    // The largest 16-bit value is kept as 0xFFFF.
    QTest::newRow("65535 as the refresh shows it") << "65535" << 50231 << 0xFF << 0xFF;
}

void TestByteEntry::workedFrequencies()
{
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(int, low);
    QFETCH(int, high);
    // Steps are counted from the typed value itself, while the bytes come from quantisedFrequency.
    QCOMPARE(int(calibrationSteps(typed.toUInt(), 167)), steps);
    const auto bytes = quantisedFrequency(typed, 167);
    QVERIFY(bytes);
    QCOMPARE((*bytes)[0], std::uint8_t(low));
    QCOMPARE((*bytes)[1], std::uint8_t(high));
}

// Every value the field admits is stored as typed or one lower; the stored
// value is stored again unchanged and counts the same steps as the entry.
void TestByteEntry::quantisationOverTheFieldsRange()
{
    // Counts the values stored one below their entry; 2335 of the entries from 0 to 9999 are
    // lowered.
    int lowered = 0;
    for (std::uint32_t typed = 0; typed <= 9999; ++typed) {
        const auto bytes = quantisedFrequency(QString::number(typed), 167);
        QVERIFY(bytes);
        const std::uint32_t stored = (*bytes)[0] + 256u * (*bytes)[1];
        QVERIFY2(stored == typed || stored + 1 == typed, qPrintable(QString::number(typed)));
        lowered += stored != typed;
        // Entering the stored value again yields the same bytes.
        QCOMPARE(quantisedFrequency(QString::number(stored), 167), bytes);
        QCOMPARE(calibrationSteps(stored, 167), calibrationSteps(typed, 167));
    }
    QCOMPARE(lowered, 2335);
}

void TestByteEntry::refusedFrequencies()
{
    // Non-digit text is refused.
    QCOMPARE(quantisedFrequency(u"12a", 167), std::nullopt);
    QCOMPARE(quantisedFrequency(u"99999", 167), std::nullopt);   // beyond 16 bits
    // A conversion of 0 refuses every frequency and counts 0 steps.
    QCOMPARE(quantisedFrequency(u"530", 0), std::nullopt);
    QCOMPARE(calibrationSteps(530, 0), 0u);
}

QTEST_APPLESS_MAIN(TestByteEntry)
#include "tst_byteentry.moc"
