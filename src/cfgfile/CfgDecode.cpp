/*
 * Checks and decodes a configuration-file image. checkFile copies up to kImageBytes and refuses
 * the file on a bad size, a stale module byte or an unknown version. A failed checksum or header
 * shape is flagged as sumFailed but not refused. The other functions read versions, the version
 * line, the basic-panel settings and which controls are usable, the reset and name fields, and
 * whether a DAB page applies.
 */
#include "cfgfile/CfgDecode.h"

#include "cfgfile/BasicBlock.h"
#include "cfgfile/CfgLayout.h"
#include "setup/SetupLayout.h"

#include <QFileInfo>

#include <algorithm>

namespace cfg {

namespace {

// Header sum over 0..N-1 and file sum over 0..Size-1 in one pass: the pass
// stops at N-1 when the header already fails.
bool sumsBalance(const RawImage &image, int size)
{
    // With a header length of 40 and a size of 200, bytes 0..39 must sum to 0 and bytes 0..199
    // must also sum to 0, which makes bytes 40..199 sum to 0 as well. A header length of 0 skips
    // the header test.
    const int headerLength = image[kHeaderLength];
    std::uint8_t sum = 0;
    for (int i = 0; i < size; ++i) {
        // The sum wraps modulo 256.
        sum = static_cast<std::uint8_t>(sum + image[i]);
        if (i == headerLength - 1 && sum != 0)
            return false;
    }
    return sum == 0;
}

// "major.minor.patch" of a version held patch first.
QString versionText(const VersionBytes &v)
{
    return QStringLiteral("%1.%2.%3").arg(v[2]).arg(v[1]).arg(v[0]);
}

} // namespace

FileCheck checkFile(QByteArrayView bytes)
{
    FileCheck check;
    // Longer input is cut to kImageBytes before the size check, and the size is taken from the cut
    // copy.
    check.size = static_cast<int>(std::min<qsizetype>(bytes.size(), kImageBytes));
    check.lastOffset = check.size - 1;
    std::copy_n(reinterpret_cast<const std::uint8_t *>(bytes.data()), check.size, check.image.begin());

    // Each refusal records its alert, marks the file refused and returns the check at once.
    const auto refuse = [&check](const QString &message, const QString &explanation) {
        check.alerts.push_back({message, explanation});
        check.refused = true;
        return check;
    };

    if (check.size < kMinFileSize || check.size > kMaxFileSize)
        return refuse(text::sizeMessage, text::placeBack);
    // A module patch byte with its top bit set marks the file as stale.
    if (check.image[kModulePatchByte] >= 0x80)
        return refuse(text::staleMessage, text::placeBackStale);

    const int headerLength = check.image[kHeaderLength];
    // A sum failure adds an alert without returning, so the version test below still runs and can
    // add a second alert. The format byte's high nibble must be 1.
    if (!sumsBalance(check.image, check.size) || headerLength > kMaxHeaderLength
        || check.size < headerLength || (check.image[kFormatByte] >> 4) != 1) {
        check.alerts.push_back({text::sumMessage, text::placeBack});
        check.sumFailed = true;
    }

    // A format version above 7 or a setup version above 6 is refused.
    if ((check.image[kFormatByte] & 0x0F) > 7 || (check.image[kSetupSpeechByte] >> 4) > 6)
        return refuse(text::versionMessage, {});
    return check;
}

Header decodeHeader(const RawImage &image)
{
    Header header;
    header.cfgVersion = image[kFormatByte] & 0x0F;
    header.setupVersion = image[kSetupSpeechByte] >> 4;
    header.nameOffset = deviceNameOffset(image[kModuleByte], image[kModulePatchByte]);
    std::copy_n(image.begin() + kSetupBlock, kSetupBytes, header.setup.begin());
    header.fver[2] = image[kFirmwareByte] >> 4;
    header.fver[1] = image[kFirmwareByte] & 0x0F;
    header.fver[0] = image[kFirmwarePatch];
    // The module major version is bits 4..5 plus 3. Module byte 0x25 gives major 5 and minor 5.
    header.over[2] = ((image[kModuleByte] >> 4) & 0x03) + 3;
    header.over[1] = image[kModuleByte] & 0x0F;
    header.over[0] = image[kModulePatchByte];
    return header;
}

QString versionLine(const RawImage &image)
{
    const Header header = decodeHeader(image);
    const int speech = image[kSetupSpeechByte] & 0x0F;
    // Nibble 15 reads as a blank speech ROM; any other n shows as "3.n".
    const QString speechText = speech == 15
        ? QStringLiteral("  -  Speech ROM blank")
        : QStringLiteral("  -  Speech ROM 3.") + QString::number(speech);
    QString moduleText;
    // The top two bits of the module byte pick the module name.
    switch (image[kModuleByte] & 0xC0) {
    case 0x00: moduleText = QStringLiteral("  -  WPX "); break;
    case 0x40: moduleText = QStringLiteral("  -  WPX Smart "); break;
    case 0x80: moduleText = QStringLiteral("  -  USB "); break;
    default: moduleText = QStringLiteral("  -  kVue "); break;
    }
    return QStringLiteral("QMX ") + versionText(header.fver) + moduleText + versionText(header.over)
        + speechText + QStringLiteral("  -  CFG ") + QString::number(image[kFormatByte] & 0x0F)
        + QStringLiteral(".0");
}

BasicFill decodeBasic(const RawImage &image, int cfgVersion)
{
    using namespace basic;
    using namespace setup;
    const std::uint8_t *block = image.data() + kBasicBlock;
    const std::uint8_t userFlags = block[FlagsByte];
    const std::uint8_t status = image[kStatusFlags];
    const std::uint8_t *setupBytes = image.data() + kSetupBlock;
    // Ones' complement: 0xFF gives 0, 0xFE gives 1, 0x00 gives -1.
    const auto complement = [](std::uint8_t code) { return -(static_cast<std::int8_t>(code) + 1); };

    BasicFill fill;
    BasicSettings &s = fill.settings;
    BasicAvailability &usable = fill.availability;
    // Loudness off gives row 2. Otherwise the mode bit picks row 1 when set and row 0 when clear.
    s.loudnessRow = (userFlags & kLoudnessOn) == 0 ? 2 : (userFlags & kLoudnessMode) ? 1 : 0;
    s.treble = complement(block[TrebleByte]);
    s.mid = complement(block[MidByte]);
    s.bass = complement(block[BassByte]);
    s.loudness = (block[LoudnessByte] ^ kLoudnessXor) & kLoudnessLevel;
    int sub = block[SubXoverByte] & kSubwooferBits;
    // The field is a six-bit signed value. 0x3E becomes -2, and the subwoofer is then 1. 0x00
    // gives -1.
    if (sub & 0x20)
        sub -= 64;
    s.subwoofer = -(sub + 1);
    // A top-two-bit value of 2 XOR 1 gives crossover row 3.
    s.xoverRow = (block[SubXoverByte] >> kXoverShift) ^ kXoverXor;

    usable.balance = isSet(setupBytes, BalDetBit) && (status & 0x04);
    // A control that cannot be used shows the middle value 128. A usable one stored as 0xFF reads
    // 0xFF ^ 0x7F = 128.
    s.balance = usable.balance ? block[BalanceByte] ^ kLevelXor : 128;
    usable.fader = isSet(setupBytes, FadDetBit) && (status & 0x08);
    s.fader = usable.fader ? block[FaderByte] ^ kLevelXor : 128;
    usable.tone = !isSet(setupBytes, ToneDetBit);
    s.tone = usable.tone ? block[ToneByte] ^ kLevelXor : 128;

    // A stored byte of 0xE5 gives gain 0.
    s.autoVol = (block[AutoVolByte] ^ kAutoVolXor) & kAutoVolGain;
    s.autoVolOn =
        cfgVersion >= 7 ? (block[AutoVolByte] & kAutoVolOn) != 0 : (userFlags & kAutoVolOrLed) != 0;

    usable.tube = !isSet(setupBytes, TubeEmulBit);
    // When tube emulation is not usable, both boxes show as checked.
    s.tubeEnable = !usable.tube || (userFlags & kTubeEnable);
    s.tubeSound = !usable.tube || (userFlags & kTubeSound);

    usable.hd = isSet(setupBytes, NorthAmericaBit) && (status & 0x01);
    s.hdFm = !usable.hd || (userFlags & kHdFm);
    s.hdAm = !usable.hd || (userFlags & kHdAm);

    usable.limit = fieldValue(setupBytes, VirtualRespBits) != 1;
    // -1 selects no row when the limit cannot be used.
    s.limitRow = !usable.limit ? -1 : (userFlags & kLimit) ? 0 : 1;

    usable.led = !isSet(setupBytes, LEDTypeBit) && cfgVersion >= 7;
    // Reads as (!usable.led || bit set) ? 0 : 1, so an unusable LED always shows row 0.
    s.ledRow = !usable.led || (userFlags & kAutoVolOrLed) ? 0 : 1;
    return fill;
}

ResetAndName decodeResetAndName(const RawImage &image, int cfgVersion, int nameOffset)
{
    const bool wpx = hasWpxModule(image[kModuleByte]);
    ResetAndName result;
    // Version 0 files offer neither reset.
    result.qmxResetEnabled = cfgVersion != 0;
    result.btResetEnabled = cfgVersion != 0 && wpx;
    // Every version clears the field when the file has no name, so no
    // earlier radio's name is sent to this one.
    result.nameEnabled = wpx && deviceNameStart(image, nameOffset).has_value();
    if (result.nameEnabled)
        result.name = deviceName(image, nameOffset);
    return result;
}

QString defaultDeviceLine(std::uint8_t moduleByte, const VersionBytes &over)
{
    const QString prefix = hasWpxModule(moduleByte) ? QStringLiteral("Zantor Design WPX-")
                                                    : QStringLiteral("Zantor Design USB-");
    return prefix + versionText(over);
}

bool hasDabPage(const RawImage &image, int nameOffset)
{
    // The DAB page needs the North America bit clear, status bit 0 set, and a header that reaches
    // at least 32 bytes past the name offset.
    return !setup::isSet(image.data() + kSetupBlock, setup::NorthAmericaBit)
        && (image[kStatusFlags] & 0x01) != 0
        && image[kHeaderLength] >= nameOffset + 32;
}

QString folderOf(const std::optional<QString> &nativePath)
{
    if (!nativePath || nativePath->isEmpty())
        return {};
    const QString name = QFileInfo(*nativePath).fileName();
    // The folder keeps its trailing separator: "/a/b/c.cfg" gives "/a/b/".
    return nativePath->left(nativePath->size() - name.size());
}

} // namespace cfg
