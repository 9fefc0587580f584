#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Lays out a configuration file from named fields, so that a test shows
// every byte it depends on:
//
//   header:  0 module, 1 module patch, 2 header length N, 3 format,
//            4 firmware, 5 firmware patch, 6 setup version/speech ROM,
//            7 status flags, 8..19 setup block, 20..29 basic block,
//            30 DAB echo, 31.. DAB table, then the 32-byte device name
//            (when given), then the header check byte at N-1;
//   names area: the labels, in table order;
//   last byte: the file check byte.
//
// N and both check bytes are computed unless a test sets them. `pokes`
// change single bytes before the sums are computed (the file stays
// consistent); `pokesAfterSums` change them afterwards (to break a sum).
struct CfgFixture {
    struct Poke {
        int offset;
        std::uint8_t value;
    };

    std::uint8_t moduleByte = 0x00;        // WPX 3.0
    std::uint8_t modulePatchByte = 0x00;   // patch 0: no device name
    std::optional<int> headerLength;       // default: laid-out header + check byte
    std::uint8_t formatByte = 0x17;        // marker 1, format version 7
    std::uint8_t firmwareByte = 0x31;
    std::uint8_t firmwarePatch = 0x1A;
    std::uint8_t setupSpeechByte = 0x6F;   // setup version 6, speech ROM blank
    std::uint8_t statusFlags = 0x00;
    std::array<std::uint8_t, 12> setup{};
    std::array<std::uint8_t, 10> basic{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::uint8_t dabEchoByte = 0x00;
    std::vector<std::uint8_t> dabTable;    // items, marker and order entries, as stored
    std::optional<QByteArray> deviceName;  // laid out in 32 bytes, 0-filled
    QByteArray names;                      // the names area
    std::optional<int> fileSize;           // cut or 0-extend before the file check byte
    std::optional<std::uint8_t> headerCheck;
    std::optional<std::uint8_t> fileCheck;
    std::vector<Poke> pokes;
    std::vector<Poke> pokesAfterSums;

    QByteArray build() const;

    // A radio with a WPX module carrying a device name, a DAB card and the
    // World band region: the DAB page and every Basic group are usable.
    static CfgFixture complete();

    // complete() in the form the writer packs: ensembles in ascending channel
    // order and no order block, so an unedited load reproduces every record.
    // Channel 2 has one selected station; channel 5 seven, slots 1, 4, 5 and
    // 7 selected.
    static CfgFixture writersOwnForm();

    // DAB table items.
    static std::uint8_t ensemble(int channel, bool selected);
    static std::vector<std::uint8_t> orderBlock(const std::vector<std::uint8_t> &ordinals);

    // Labels of the names area.
    // Format versions 0..5: 7-bit characters, bit 7 of the first byte marks
    // a secondary component, bit 7 of the last byte ends the label (a label
    // shorter than two bytes is filled with 0x80).
    static QByteArray sevenBit(const QByteArray &ascii, bool secondary = false);
    // Format versions 6..7: header byte, then the body.
    static QByteArray ebuLatin(const QByteArray &codes, bool secondary = false);  // 1..16 table codes
    static QByteArray utf8(const QString &text, bool secondary = false);          // 16-byte body
    static QByteArray ucs2(const QString &text, bool secondary = false);          // 8 code units, high byte first

    // Recomputes both check bytes of `file` in place: the header's at N-1
    // (N from byte 2, when 1 <= N <= size - 1) and the file's at the end.
    static void fixSums(QByteArray &file);
};
