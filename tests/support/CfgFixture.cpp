/*
 * Turns a CfgFixture's fields into the bytes of a configuration file, and builds DAB table items
 * and names-area labels for tests. build() lays out the header fields in order and sets the header
 * length N. It then appends the names area, sizes the file and applies pokes. Next it writes the
 * header check byte at N-1 and the file check byte at the end, and last it applies pokesAfterSums.
 * fixSums() repeats the same sum step on a file that is already built.
 */
#include "CfgFixture.h"

#include <algorithm>

#include <QtGlobal>

namespace {

// Returns the byte that makes bytes[from, to) plus itself sum to 0 modulo 256: bytes summing to
// 0x130 give a low byte of 0x30, so the result is 0xD0; a zero sum gives 0x100, which truncates to
// 0.
std::uint8_t balance(const QByteArray &bytes, int from, int to)
{
    std::uint8_t sum = 0;
    for (int i = from; i < to; ++i)
        sum = static_cast<std::uint8_t>(sum + static_cast<std::uint8_t>(bytes[i]));
    return static_cast<std::uint8_t>(0x100 - sum);
}

void apply(QByteArray &file, const std::vector<CfgFixture::Poke> &pokes)
{
    for (const auto &poke : pokes) {
        // A poke past the end grows the file with zero bytes, so a test can write at any offset.
        if (poke.offset >= file.size())
            file.resize(poke.offset + 1, '\0');
        file[poke.offset] = static_cast<char>(poke.value);
    }
}

} // namespace

QByteArray CfgFixture::build() const
{
    QByteArray header;
    header.append(static_cast<char>(moduleByte));
    header.append(static_cast<char>(modulePatchByte));
    header.append('\0');  // header length, below
    header.append(static_cast<char>(formatByte));
    header.append(static_cast<char>(firmwareByte));
    header.append(static_cast<char>(firmwarePatch));
    header.append(static_cast<char>(setupSpeechByte));
    header.append(static_cast<char>(statusFlags));
    for (auto b : setup)
        header.append(static_cast<char>(b));
    for (auto b : basic)
        header.append(static_cast<char>(b));
    header.append(static_cast<char>(dabEchoByte));
    for (auto b : dabTable)
        header.append(static_cast<char>(b));
    if (deviceName)
        header.append(deviceName->left(32).leftJustified(32, '\0'));

    // The header check byte sits at N-1: after the laid-out fields, or over
    // one of them when a test sets a shorter N.
    const int n = headerLength.value_or(static_cast<int>(header.size()) + 1);
    // With the default N, a 30-byte layout gives N = 31 and one zero byte is added for the check.
    // A shorter N set by a test leaves the header as is, so the check byte overwrites a field; a
    // longer N fills with zeros up to N.
    if (n - 1 >= header.size())
        header.resize(n, '\0');
    // Only the low byte of N is stored; the sum step below reads N back from byte 2 rather than
    // using n.
    header[2] = static_cast<char>(n);

    QByteArray file = header + names;
    // fileSize counts the check byte, so the body is cut or zero-extended to fileSize - 1; a
    // fileSize of 0 still yields a one-byte file.
    if (fileSize)
        file.resize(qMax(0, *fileSize - 1), '\0');
    file.append('\0');  // file check byte
    apply(file, pokes);

    const int checkAt = static_cast<int>(file.size()) - 1;
    // N is read after pokes, so a poke to byte 2 also moves where the header check byte goes.
    const int nAsStored = static_cast<std::uint8_t>(file[2]);
    // The header check is written only when N-1 falls before the file check byte; otherwise only
    // the file sum is set.
    if (nAsStored >= 1 && nAsStored - 1 < checkAt)
        file[nAsStored - 1] = static_cast<char>(headerCheck.value_or(balance(file, 0, nAsStored - 1)));
    // The file sum covers the header check byte just written, so it must come second.
    file[checkAt] = static_cast<char>(fileCheck.value_or(balance(file, 0, checkAt)));
    apply(file, pokesAfterSums);
    return file;
}

CfgFixture CfgFixture::complete()
{
    CfgFixture f;
    f.moduleByte = 0x52;        // WPX Smart 4.2
    f.modulePatchByte = 0x07;   // patch 7: device name in the header
    f.formatByte = 0x17;
    f.firmwareByte = 0x31;
    f.firmwarePatch = 0x1A;
    f.setupSpeechByte = 0x6F;
    f.statusFlags = 0x0D;       // DAB card, balance and fader usable
    // Byte 0: no physical balance or fader; byte 1: World band, no tone
    // control; byte 2: single-colour LED, tube emulation fitted; byte 3:
    // virtual responsiveness 00.
    f.setup = {0x50, 0x00, 0x00, 0x00, 0xFF, 0x80, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00};
    f.basic = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    f.deviceName = QByteArray("Kitchen");
    return f;
}

CfgFixture CfgFixture::writersOwnForm()
{
    CfgFixture f = complete();
    f.dabEchoByte = 0x35;
    f.dabTable = {0xC2, 0xC5, 0x4D};
    f.names = ebuLatin("News") + ebuLatin("Alpha") + ebuLatin("Jazz") + ebuLatin("One") + ebuLatin("Two")
        + ebuLatin("Three") + ebuLatin("Four") + ebuLatin("Five") + ebuLatin("Six") + ebuLatin("Seven");
    return f;
}

std::uint8_t CfgFixture::ensemble(int channel, bool selected)
{
    // Bit 7 is always set, bit 6 marks a selected ensemble, and the low six bits hold the channel:
    // channel 5 selected gives 0x80 | 0x40 | 0x05 = 0xC5.
    return static_cast<std::uint8_t>(0x80 | (selected ? 0x40 : 0x00) | (channel & 0x3F));
}

std::vector<std::uint8_t> CfgFixture::orderBlock(const std::vector<std::uint8_t> &ordinals)
{
    std::vector<std::uint8_t> block(ordinals.size() + 1);
    block[0] = 0xB8;
    std::copy(ordinals.begin(), ordinals.end(), block.begin() + 1);
    return block;
}

QByteArray CfgFixture::sevenBit(const QByteArray &ascii, bool secondary)
{
    // The label is capped at 16 bytes with bit 7 cleared, then padded to two bytes with zeros
    // before the end bit is set, so "A" becomes 0x41, 0x80.
    QByteArray label = ascii.left(16);
    for (auto &c : label)
        c = static_cast<char>(c & 0x7F);
    while (label.size() < 2)
        label.append('\0');
    label[label.size() - 1] = static_cast<char>(label[label.size() - 1] | 0x80);
    if (secondary)
        label[0] = static_cast<char>(label[0] | 0x80);
    return label;
}

QByteArray CfgFixture::ebuLatin(const QByteArray &codes, bool secondary)
{
    const QByteArray body = codes.left(16);
    Q_ASSERT(!body.isEmpty());
    QByteArray label;
    // The low bits carry the body length minus one, so the five codes of "Alpha" give 0x14, or
    // 0x54 when secondary; the body needs at least one code.
    label.append(static_cast<char>(0x10 | (body.size() - 1) | (secondary ? 0x40 : 0x00)));
    return label + body;
}

QByteArray CfgFixture::utf8(const QString &text, bool secondary)
{
    QByteArray label;
    label.append(static_cast<char>(0x0F | (secondary ? 0x40 : 0x00)));
    // The body is cut or zero-filled to exactly 16 bytes.
    return label + text.toUtf8().left(16).leftJustified(16, '\0');
}

QByteArray CfgFixture::ucs2(const QString &text, bool secondary)
{
    QByteArray label;
    label.append(static_cast<char>(0x06 | (secondary ? 0x40 : 0x00)));
    for (int i = 0; i < 8; ++i) {
        // Units past the text are 0, and text beyond eight units is dropped.
        const char16_t unit = i < text.size() ? text[i].unicode() : 0;
        label.append(static_cast<char>(unit >> 8));
        label.append(static_cast<char>(unit & 0xFF));
    }
    return label;
}

void CfgFixture::fixSums(QByteArray &file)
{
    if (file.isEmpty())
        return;
    const int checkAt = static_cast<int>(file.size()) - 1;
    // N is taken as 0 when the file has no byte 2, so only the file sum is set.
    const int n = file.size() > 2 ? static_cast<std::uint8_t>(file[2]) : 0;
    if (n >= 1 && n - 1 < checkAt)
        file[n - 1] = static_cast<char>(balance(file, 0, n - 1));
    file[checkAt] = static_cast<char>(balance(file, 0, checkAt));
}
