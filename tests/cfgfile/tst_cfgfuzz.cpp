// Seeded fuzzing of the whole decoding: random images and mutations of
// valid files, with the check bytes fixed up so that the deeper stages are
// reached. Every image must either load or be refused with one of the
// program's messages, and nothing may be read or written out of bounds
// (the sanitizer build watches that).
#include "CfgFixture.h"
#include "TestMain.h"

#include "app/LevelTables.h"
#include "cfgfile/CfgLoad.h"

#include <QtTest>

#include <random>

using namespace cfg;

namespace {

std::vector<QByteArray> seeds()
{
    std::vector<QByteArray> files;

    CfgFixture headed = CfgFixture::complete();
    headed.dabTable = {0xC5, 0x4D, 0x82, 0x05};
    headed.names = CfgFixture::ebuLatin("Ens") + CfgFixture::utf8(QStringLiteral("One"), true)
        + CfgFixture::ucs2(QStringLiteral("Two")) + CfgFixture::ebuLatin("Three")
        + CfgFixture::utf8(QStringLiteral("Four")) + CfgFixture::ebuLatin("Five")
        + CfgFixture::ucs2(QStringLiteral("Six")) + CfgFixture::ebuLatin("Seven")
        + CfgFixture::ebuLatin("E2") + CfgFixture::utf8(QStringLiteral("A"))
        + CfgFixture::ucs2(QStringLiteral("B")) + CfgFixture::ebuLatin("C");
    files.push_back(headed.build());

    CfgFixture sevenBit = CfgFixture::complete();
    sevenBit.formatByte = 0x15;
    sevenBit.dabTable = {0xC5, 0x4D, 0xB8, 0x06, 0x00, 0x04, 0x03};
    for (const char *label : {"Ens", "One", "Two", "Three", "Four", "Five", "Six", "Seven"})
        sevenBit.names += CfgFixture::sevenBit(label, label[0] == 'T');
    files.push_back(sevenBit.build());

    CfgFixture pairs;
    pairs.formatByte = 0x10;
    pairs.statusFlags = 0x01;
    pairs.dabTable = {0x80, 0x5B, 0x07, 0xC3};
    for (const char *label : {"E0", "a", "b", "c", "d", "e", "E3", "f"})
        pairs.names += CfgFixture::sevenBit(label);
    files.push_back(pairs.build());

    CfgFixture usb;
    usb.moduleByte = 0x90;
    usb.modulePatchByte = 0x10;
    files.push_back(usb.build());
    return files;
}

// The table of `loaded` ends in an order block (the first 0xB8 of its range).
bool hasOrderBlock(const Loaded &loaded)
{
    const RawImage &image = loaded.check.image;
    const int tableEnd = image[2] - 2 - loaded.header.nameOffset;
    for (int i = 31; i <= tableEnd; ++i)
        if (image[i] == 0xB8)
            return true;
    return false;
}

const QStringList kStops{text::sizeMessage, text::staleMessage, text::versionMessage,
                         text::dabLengthMessage, text::dabRangeMessage};
const QStringList kWarnings{text::sumMessage, text::namesMessage, text::fileSizeMessage};

} // namespace

class TestCfgFuzz : public QObject {
    Q_OBJECT
private slots:
    void randomAndMutatedImages();
};

void TestCfgFuzz::randomAndMutatedImages()
{
    std::mt19937 random(20261213);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto channelLabels = makeChannelLabels();
    const std::vector<QByteArray> bases = seeds();

    int loadedCount = 0;
    int refusedCount = 0;
    int deepCount = 0;
    int orderedCount = 0;             // stations listed in a loaded order block
    int namedCount[2] = {0, 0};       // every label read, seven-bit / headed
    QMap<QString, int> seen;
    for (int round = 0; round < 8000; ++round) {
        QByteArray file;
        if (round % 4 == 0) {
            // Random bytes with a plausible header now and then.
            file.resize(below(3700));
            for (auto &c : file)
                c = static_cast<char>(random());
            if (file.size() > 6 && below(2)) {
                file[1] = static_cast<char>(file[1] & 0x7F);
                file[2] = static_cast<char>(below(141));
                file[3] = static_cast<char>(0x10 | below(8));
                file[6] = static_cast<char>(below(7) << 4 | below(16));
            }
        } else {
            file = bases[below(static_cast<int>(bases.size()))];
            const int mutations = 1 + below(6);
            for (int m = 0; m < mutations; ++m) {
                switch (below(5)) {
                case 0: {  // flip a bit
                    const int at = below(static_cast<int>(file.size()));
                    file[at] = static_cast<char>(file[at] ^ (1 << below(8)));
                    break;
                }
                case 1:  // a new byte in the header
                    file[below(qMin<int>(file.size(), 141))] = static_cast<char>(random());
                    break;
                case 2:  // cut
                    file.truncate(below(static_cast<int>(file.size()) + 1));
                    break;
                case 3:  // extend
                    for (int n = below(200); n > 0; --n)
                        file.append(static_cast<char>(random()));
                    break;
                default:  // another header length
                    if (file.size() > 2)
                        file[2] = static_cast<char>(below(256));
                    break;
                }
                if (file.isEmpty())
                    break;
            }
        }
        if (below(4) != 0)
            CfgFixture::fixSums(file);

        const Loaded loaded = decodeConfig(file, channelLabels, dab::DabTables{});
        QStringList messages;
        for (const Alert &alert : loaded.alerts) {
            messages << alert.message;
            ++seen[alert.message];
        }
        if (loaded.stopped) {
            ++refusedCount;
            QVERIFY2(!messages.isEmpty() && kStops.contains(messages.last()),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(messages.join('|'))));
            for (int i = 0; i + 1 < messages.size(); ++i)
                QVERIFY2(kWarnings.contains(messages[i]), qPrintable(QString::number(round)));
            continue;
        }
        ++loadedCount;
        for (const QString &message : messages)
            QVERIFY2(kWarnings.contains(message), qPrintable(QString::number(round) + message));
        const dab::DabTables &t = loaded.dab;
        QVERIFY(t.gDABScanCnt >= 0 && t.gDABScanCnt <= kMaxScanned);
        QVERIFY(t.gDABActiveCnt >= 0 && t.gDABActiveCnt <= kMaxActive && t.gDABActiveCnt <= t.gDABScanCnt);
        for (int k = 0; k < t.gDABActiveCnt; ++k)
            QVERIFY(t.gDABReorderTbl[k] < t.gDABScanCnt);
        QVERIFY(loaded.header.cfgVersion <= 7 && loaded.header.setupVersion <= 6);
        QVERIFY(loaded.basic.settings.loudnessRow >= 0 && loaded.basic.settings.loudnessRow <= 2);
        QVERIFY(loaded.basic.settings.xoverRow >= 0 && loaded.basic.settings.xoverRow <= 3);
        QVERIFY(loaded.resetAndName.name.size() <= 32);
        if (t.gDABScanCnt > 0)
            ++deepCount;
        if (loaded.walk.ran && t.gDABActiveCnt > 0 && hasOrderBlock(loaded))
            ++orderedCount;
        if (t.gDABScanCnt > 0 && !loaded.walk.names.abandoned)
            ++namedCount[loaded.header.cfgVersion >= 6 ? 1 : 0];
    }
    qDebug() << "loaded" << loadedCount << "refused" << refusedCount << "with stations" << deepCount
             << "ordered" << orderedCount << "named" << namedCount[0] << namedCount[1];
    // Every message of the program, stops and warnings, comes up.
    for (const QString &message : kStops + kWarnings)
        QVERIFY2(seen.value(message) > 0, qPrintable(message));
    // The mutations must reach every outcome, the DAB tables included.
    QVERIFY(loadedCount > 1000);
    QVERIFY(refusedCount > 1000);
    QVERIFY(deepCount > 500);
    // ... down to an accepted order block and labels decoded to the end in
    // both label formats.
    QVERIFY(orderedCount > 100);
    QVERIFY(namedCount[0] > 100);
    QVERIFY(namedCount[1] > 100);
}

QMX_TEST_MAIN(TestCfgFuzz)
#include "tst_cfgfuzz.moc"
