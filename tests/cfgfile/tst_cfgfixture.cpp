// The fixture builder's own layout, which other tests rely on.
#include "CfgFixture.h"
#include "TestMain.h"

#include <QtTest>

class TestCfgFixture : public QObject {
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void layoutAndSums();
};

void TestCfgFixture::labels_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("bytes");
    // In the expected bytes, the last letter of a seven-bit label has bit 7 set, and so does the
    // first when it is secondary; "A" and "" instead get a separate 0x80 end byte, with 0x00
    // before it for the empty label.
    QTest::newRow("7-bit, secondary") << CfgFixture::sevenBit("ABC", true) << QByteArray("\xC1\x42\xC3");
    QTest::newRow("7-bit") << CfgFixture::sevenBit("AB") << QByteArray("\x41\xC2");
    QTest::newRow("7-bit, one letter") << CfgFixture::sevenBit("A") << QByteArray("\x41\x80");
    QTest::newRow("7-bit, empty") << CfgFixture::sevenBit("") << QByteArray("\x00\x80", 2);
    QTest::newRow("EBU Latin") << CfgFixture::ebuLatin("Hi") << QByteArray("\x11Hi");
    QTest::newRow("EBU Latin, secondary") << CfgFixture::ebuLatin("x", true) << QByteArray("\x50x");
    // UTF-8 and UCS-2 labels pad their text to a 16-byte field after the head byte: "Jazz" has 4
    // bytes plus 12 zeros, and the two UCS-2 letters have 4 bytes plus 12 zeros.
    QTest::newRow("UTF-8") << CfgFixture::utf8(QStringLiteral("Jazz"))
                           << QByteArray("\x0FJazz") + QByteArray(12, '\0');
    QTest::newRow("UCS-2, secondary") << CfgFixture::ucs2(QStringLiteral("A\u0142"), true)
                                      << QByteArray("\x46\x00\x41\x01\x42", 5) + QByteArray(12, '\0');
}

void TestCfgFixture::labels()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, bytes);
    // Comparing hex strings makes a failure print readable bytes.
    QCOMPARE(label.toHex(' '), bytes.toHex(' '));
}

void TestCfgFixture::layoutAndSums()
{
    CfgFixture f;
    f.moduleByte = 0x01;
    f.dabTable = {0xC5, 0x4D};
    f.deviceName = QByteArray("Abc");
    f.names = CfgFixture::sevenBit("E1");
    const QByteArray file = f.build();
    // 31 fixed bytes, 2 table bytes, 32 name bytes, header check: N = 66.
    QCOMPARE(file.size(), 66 + 2 + 1);
    // Byte 2 holds N.
    QCOMPARE(static_cast<std::uint8_t>(file[2]), 66);
    QCOMPARE(static_cast<std::uint8_t>(file[31]), 0xC5);
    // The device name field starts at offset 33, after the two table bytes at 31 and 32, and runs
    // to 64; the header check byte is at 65.
    QCOMPARE(file.mid(33, 4), QByteArray("Abc\0", 4));
    // The labels follow the header at 66, and the file check byte comes after them at 68.
    QCOMPARE(file.mid(66, 2), QByteArray("E\xB1"));
    std::uint8_t header = 0, whole = 0;
    for (int i = 0; i < file.size(); ++i) {
        whole = static_cast<std::uint8_t>(whole + static_cast<std::uint8_t>(file[i]));
        if (i < 66)
            header = static_cast<std::uint8_t>(header + static_cast<std::uint8_t>(file[i]));
    }
    // Each check byte makes the byte sum of its range zero modulo 256.
    QCOMPARE(header, 0);
    QCOMPARE(whole, 0);

    QByteArray broken = file;
    broken[40] = 'X';
    // Byte 40 lies inside the name field; fixSums must restore both sums in place.
    CfgFixture::fixSums(broken);
    QCOMPARE(broken.size(), file.size());
    header = whole = 0;
    for (int i = 0; i < broken.size(); ++i) {
        whole = static_cast<std::uint8_t>(whole + static_cast<std::uint8_t>(broken[i]));
        if (i < 66)
            header = static_cast<std::uint8_t>(header + static_cast<std::uint8_t>(broken[i]));
    }
    QCOMPARE(header, 0);
    QCOMPARE(whole, 0);
}

QMX_TEST_MAIN(TestCfgFixture)
#include "tst_cfgfixture.moc"
