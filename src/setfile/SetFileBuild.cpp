/*
 * Turns a BuildInput into the settings file's bytes. build writes a header byte, then the
 * device-name, basic, reset, setup, DAB-order and DAB-selection records into one Buffer. Each
 * record is written after the committed end and then kept or rolled back, kept when it differs
 * from the loaded image or carries a request. A reversed calibration span, or more than
 * kMaxDataBytes kept bytes, sets a refusal, and the span takes precedence. checkByte closes the
 * data, differsFromBaseline compares it with the last save, and usbModeFileBytes composes the USB
 * mode files.
 */
#include "setfile/SetFileBuild.h"

#include "cfgfile/BasicBlock.h"
#include "cfgfile/CfgLayout.h"
#include "cfgfile/DabItems.h"
#include "dab/DabTables.h"
#include "setup/ByteEntry.h"
#include "setup/FirmwareGates.h"
#include "setup/SetupLayout.h"

#include <QList>

#include <algorithm>

namespace setfile {

namespace {

// The build buffer: records are appended, then kept or rolled back. It grows
// as needed so that an oversized build can be seen and refused as a whole.
class Buffer {
public:
    // Only the low eight bits are stored, so a negative value lands as its two's-complement byte:
    // -300 becomes 212 (0xD4). Below the vector's size it overwrites bytes left by a rollback
    // instead of growing.
    void append(std::int64_t value)
    {
        if (m_writePos < m_bytes.size())
            m_bytes[m_writePos] = static_cast<std::uint8_t>(value & 0xFF);
        else
            m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        ++m_writePos;
    }
    // Byte k of the record under construction.
    std::uint8_t recordByte(std::size_t k) const { return m_bytes[m_committed + k]; }
    std::size_t recordLength() const { return m_writePos - m_committed; }
    std::vector<std::uint8_t> record() const
    {
        return {m_bytes.begin() + static_cast<std::ptrdiff_t>(m_committed),
                m_bytes.begin() + static_cast<std::ptrdiff_t>(m_writePos)};
    }
    void keep() { m_committed = m_writePos; }
    void rollBack() { m_writePos = m_committed; }
    void keepIf(bool kept) { kept ? keep() : rollBack(); }

    std::vector<std::uint8_t> kept() const
    {
        return {m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_committed)};
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_writePos = 0;
    std::size_t m_committed = 0;
};

// Positions past the image's end compare as if the image held zeros there.
std::uint8_t imageByte(const RawImage &image, std::size_t index)
{
    return index < image.size() ? image[index] : 0;
}

void appendDeviceName(Buffer &buffer, const BuildInput &input)
{
    // Without a complete name field in the header there is nothing to compare.
    const auto start = cfg::deviceNameStart(input.state.gRawFileData, input.state.gCFGwithWPXNameOffset);
    if (!start)
        return;
    // toUcs4 gives one entry per character. Only each entry's low byte is sent, so U+00E9 becomes
    // 0xE9. A shorter name is padded with zeros and a longer one is cut.
    const QList<uint> codePoints = input.deviceName.toUcs4();
    std::array<std::uint8_t, cfg::kDeviceNameLength> name{};
    bool changed = false;
    for (int i = 0; i < cfg::kDeviceNameLength; ++i) {
        name[i] = i < codePoints.size() ? static_cast<std::uint8_t>(codePoints[i] & 0xFF) : 0;
        if (name[i] != input.state.gRawFileData[*start + i])
            changed = true;
    }
    if (!changed)
        return;
    // The last byte is minus the sum, so marker, name and that byte total 0 modulo 256. Marker
    // 0x23 (35) plus the name "A" (65) makes 100, and -100 is stored as 156.
    int sum = kDeviceNameMarker;
    buffer.append(kDeviceNameMarker);
    for (std::uint8_t byte : name) {
        buffer.append(byte);
        sum += byte;
    }
    buffer.append(-sum);
    buffer.keep();
}

std::int64_t onesComplement(std::int64_t value) { return -(value + 1); }

void appendBasic(Buffer &buffer, const BuildInput &input)
{
    using namespace cfg::basic;
    const BasicSettings &b = input.basic;
    const bool from7 = input.state.gCFGVersion >= 7;

    std::int64_t flags = 0;
    if (b.loudnessRow == 0)
        flags = kLoudnessOn;
    else if (b.loudnessRow == 1)
        flags = kLoudnessOn | kLoudnessMode;
    // From configuration version 7 this bit follows LED row 0. Before version 7 it follows the
    // auto-volume switch.
    if (from7 ? b.ledRow == 0 : b.autoVolOn)
        flags += kAutoVolOrLed;
    if (b.tubeEnable)
        flags += kTubeEnable;
    if (b.tubeSound)
        flags += kTubeSound;
    if (b.limitRow == 0)
        flags += kLimit;
    if (b.hdFm)
        flags += kHdFm;
    if (b.hdAm)
        flags += kHdAm;

    // From version 7 only the xored level's kAutoVolGain bits stay in this byte, and the switch is
    // carried here as kAutoVolOn.
    std::int64_t autoVol = std::int64_t(b.autoVol) ^ kAutoVolXor;
    if (from7)
        autoVol = (autoVol & kAutoVolGain) + (b.autoVolOn ? kAutoVolOn : 0);

    // The xored crossover row is shifted above the subwoofer bits, and both share the last byte.
    const std::int64_t xoverBits = (std::int64_t(b.xoverRow) ^ kXoverXor) * (1 << kXoverShift);

    // Bytes in block order (FlagsByte .. SubXoverByte).
    buffer.append(kBasicMarker);
    buffer.append(flags);
    buffer.append(std::int64_t(b.balance) ^ kLevelXor);
    buffer.append(std::int64_t(b.fader) ^ kLevelXor);
    buffer.append(std::int64_t(b.tone) ^ kLevelXor);
    buffer.append(autoVol);
    // onesComplement is the bitwise complement: treble 3 is sent as 0xFC and treble -1 as 0x00.
    buffer.append(onesComplement(b.treble));
    buffer.append(onesComplement(b.mid));
    buffer.append(onesComplement(b.bass));
    // The high nibble of the loudness byte is always set.
    buffer.append(((std::int64_t(b.loudness) ^ kLoudnessXor) & kLoudnessLevel) + 0xF0);
    buffer.append((onesComplement(b.subwoofer) & kSubwooferBits) + xoverBits);

    bool differs = false;
    for (int i = 0; i < kLength; ++i)
        differs |= buffer.recordByte(1 + i) != input.state.gRawFileData[cfg::kBasicBlock + i];
    // A factory reset of the module makes the basic settings moot.
    buffer.keepIf(differs && !input.requests.qmxReset);
}

// Each request's bit from configuration version 4 on, and its bit below version 4. For example,
// qmxReset together with btReset gives 0x21 from version 4 and 0x03 below it.
struct ResetFlag {
    bool Requests::*request;
    std::uint8_t from4;
    std::uint8_t below4;
};

constexpr ResetFlag kResetFlags[] = {
    {&Requests::qmxReset, 0x01, 0x01},
    {&Requests::btReset, 0x20, 0x02},
    {&Requests::dabScan, 0x0A, 0x04},
    {&Requests::dabClear, 0x0C, 0x08},
};

void appendReset(Buffer &buffer, const BuildInput &input)
{
    std::uint8_t flags = 0;
    for (const ResetFlag &flag : kResetFlags) {
        if (input.requests.*flag.request)
            flags |= input.state.gCFGVersion >= 4 ? flag.from4 : flag.below4;
    }
    if (flags == 0)
        return;
    buffer.append(kResetMarker);
    buffer.append(0x3C);
    buffer.append(flags);
    buffer.keep();
}

struct SetupOutcome {
    std::vector<std::uint8_t> record;   // the record kept, or empty
    bool reversed = false;              // it would send a reversed calibration span
};

// On the Setup page the record is the block, kept when it differs from the
// file's. Off it the block is not sent, but a setup record already saved
// from this load is, byte for byte: leaving the page must not undo it.
SetupOutcome appendSetup(Buffer &buffer, const BuildInput &input)
{
    // The saved record is replayed as it is. When none was saved it is empty, so nothing is
    // appended and keep() changes nothing. Its reversed flag is false.
    if (input.page != kSetupPage) {
        for (std::uint8_t byte : input.state.gSetFileCmpSetup)
            buffer.append(byte);
        buffer.keep();
        return {input.state.gSetFileCmpSetup, false};
    }
    const SetupBlock &s = input.state.gSetupLocal;
    const RawImage &image = input.state.gRawFileData;
    bool changed = false;

    buffer.append(kSetupMarker);
    buffer.append(0xA5);
    for (int i = 0; i <= 6; ++i) {
        const int x = s[i] ^ image[cfg::kSetupBlock + i];
        if (i == 4) {
            // The high nibble is the radio's amplifier status: the setup
            // version goes in its place and it never counts as a change.
            buffer.append(std::int64_t(input.state.gSetupVersion) * 16 + (s[4] & setup::SpkrGroundedBits.mask));
            // Setup version 3, for example, puts 0x30 above the masked bits. Only a masked bit
            // that differs from the image counts as a change.
            changed |= (x & setup::SpkrGroundedBits.mask) != 0;
        } else {
            buffer.append(s[i]);
            changed |= x != 0;
        }
    }

    bool reversed = false;
    if (setup::LOCalibrationGate(input.state.gFver)) {
        // Bytes 8 to 11 hold two little-endian 16-bit values: s[8] = 0xE8 and s[9] = 0x03 give a
        // low end of 1000.
        const std::uint32_t low = s[8] + 256u * s[9];
        const std::uint32_t high = s[10] + 256u * s[11];
        // When high is below low, the unsigned difference wraps: 900 - 1000 gives 4294967196. The
        // span is still appended, and this flag makes build refuse the data.
        reversed = high < low;
        const std::uint32_t lowCount = setup::calibrationSteps(low, input.state.gFreqConversion);
        const std::uint32_t spanCount = setup::calibrationSteps(high - low, input.state.gFreqConversion);
        // Each count goes out low byte first. append keeps eight bits, so only the low 16 bits of
        // each count are sent.
        buffer.append(lowCount);
        buffer.append(lowCount >> 8);
        buffer.append(spanCount);
        buffer.append(spanCount >> 8);
        for (int i = 8; i <= 11; ++i)
            changed |= s[i] != image[cfg::kSetupBlock + i];
    }
    if (!changed) {
        buffer.rollBack();
        return {};
    }
    // The record must be copied before keep(). Afterwards it lies before the committed position,
    // and record() would return nothing.
    SetupOutcome outcome{buffer.record(), reversed};
    buffer.keep();
    return outcome;
}

bool hasDabTable(const BuildInput &input)
{
    return cfg::dabTableEnd(input.state.gRawFileData, input.state.gCFGwithWPXNameOffset) >= cfg::kDabTable;
}

void appendDabOrder(Buffer &buffer, const BuildInput &input)
{
    if (!hasDabTable(input) || input.state.gCFGVersion < 5)
        return;
    // Entries past the clamped count are sent as 0xFF and are never compared.
    const int active = std::clamp(input.state.dab.gDABActiveCnt, 0, kMaxActive);
    bool changed = false;
    buffer.append(kDabOrderMarker);
    buffer.append(input.state.gRawFileData[cfg::kDabEchoByte]);
    for (int i = 0; i < kMaxActive; ++i) {
        if (i < active) {
            buffer.append(input.state.dab.gDABReorderTbl[i]);
            changed |= input.state.dab.gDABReorderTbl[i] != input.state.dab.gDABReorderTblCmp[i];
        } else {
            buffer.append(0xFF);
        }
    }
    buffer.keepIf(changed);
}

// One channel's items: its ensemble item, then its service items with the
// sentinel bit above the stations of slots 2 and up. An empty slot ends the
// channel when stations are pending, and is passed over when none are (a
// load never leaves a gap, so this only shapes odd tables).
void appendChannel(Buffer &buffer, const BuildInput &input, int channel)
{
    const auto &stations = input.state.dab.gDABFileBits[channel];
    const bool ensembleSelected = (stations[1] & dab::kStationSelected) != 0;
    buffer.append(cfg::kEnsembleItem + channel + (ensembleSelected ? cfg::kEnsembleSelected : 0));
    const bool twoBits = input.state.gCFGVersion == 0;
    // acc starts as a lone sentinel bit. Each station shifts it left by one place (two in version
    // 0, where a secondary bit rides along) and adds its flags. When the sentinel reaches
    // kServiceFull, the byte is emitted and acc starts over. Stations that are selected,
    // unselected, selected give 3, 6, 13 (binary 1101, sentinel at bit 3).
    std::uint8_t acc = 1;
    for (int slot = 2; slot <= kMaxStationSlot; ++slot) {
        const std::uint8_t f = stations[slot];
        if (f == 0) {
            // Right after a flush acc is 1 again, so an empty slot that follows a full byte is
            // passed over rather than ending the channel.
            if (acc > 1)
                break;
            continue;
        }
        acc = static_cast<std::uint8_t>(acc << (twoBits ? 2 : 1));
        if (twoBits && (f & dab::kStationSecondary))
            acc |= 2;
        if (f & dab::kStationSelected)
            acc |= 1;
        if (acc & cfg::kServiceFull) {
            buffer.append(acc);
            acc = 1;
        }
    }
    if (acc > 1)
        buffer.append(acc);
}

void appendDabSelection(Buffer &buffer, const BuildInput &input)
{
    if (!hasDabTable(input))
        return;
    buffer.append(kDabSelectMarker);
    buffer.append(input.state.gRawFileData[cfg::kDabEchoByte]);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (dab::hasEnsemble(input.state.dab.gDABFileBits, channel))
            appendChannel(buffer, input, channel);
    }
    bool differs = false;
    // Byte k is compared with the image from cfg::kDabEchoByte on, so the echoed byte at k = 1
    // always matches.
    for (std::size_t k = 1; k < buffer.recordLength(); ++k)
        differs |= buffer.recordByte(k) != imageByte(input.state.gRawFileData, cfg::kDabEchoByte + k - 1);
    buffer.keepIf(differs && !input.requests.dabClear);
}

} // namespace

BuildResult build(const BuildInput &input)
{
    Buffer buffer;
    // Setup version goes in the high nibble and configuration version in the low one: 2 and 7 give
    // 0x27. The header is kept at once, so no later rollback can remove it.
    buffer.append(std::int64_t(input.state.gSetupVersion) * 16 + input.state.gCFGVersion);
    buffer.keep();
    appendDeviceName(buffer, input);
    appendBasic(buffer, input);
    appendReset(buffer, input);
    SetupOutcome setup = appendSetup(buffer, input);
    appendDabOrder(buffer, input);
    appendDabSelection(buffer, input);

    BuildResult result;
    result.data = buffer.kept();
    result.setupRecord = std::move(setup.record);
    // A reversed span refuses the build even when the data fits. The size check counts the header
    // byte.
    if (setup.reversed)
        result.refusal = Refusal::ReversedCalibration;
    else if (result.data.size() > static_cast<std::size_t>(kMaxDataBytes))
        result.refusal = Refusal::TooLarge;
    return result;
}

std::uint8_t checkByte(const std::vector<std::uint8_t> &data)
{
    unsigned sum = 0;
    for (std::uint8_t byte : data)
        sum += byte;
    // Bytes summing to 499 leave 243 modulo 256, so the check byte is 13 and the file sums to 512.
    // A sum already divisible by 256 gives 0, not 256.
    return static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

QByteArray fileBytes(const std::vector<std::uint8_t> &data)
{
    QByteArray bytes(reinterpret_cast<const char *>(data.data()), static_cast<qsizetype>(data.size()));
    bytes.append(static_cast<char>(checkByte(data)));
    return bytes;
}

bool differsFromBaseline(const std::vector<std::uint8_t> &data,
                         const std::array<int, kSetFileCmpSize> &baseline, int baselineCount)
{
    if (static_cast<int>(data.size()) != baselineCount)
        return true;
    if (data.size() <= 1)
        return false;   // the header byte alone is never compared
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i >= baseline.size() || baseline[i] != data[i])
            return true;
    }
    return false;
}

QByteArray usbModeFileBytes(int mode, const QString &sequenceLine, const QString &deviceLine)
{
    QByteArray bytes;
    // Any mode other than 1 writes no sequence line, so the content starts with CR LF.
    if (mode == 1)
        bytes += sequenceLine.toLatin1();
    bytes += "\r\n";
    bytes += deviceLine.toLatin1();
    return bytes;
}

} // namespace setfile
