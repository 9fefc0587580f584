#pragma once

#include "app/LevelTables.h"
#include "cfgfile/CfgLayout.h"
#include "setfile/SetFileBuild.h"

#include <QByteArray>
#include <QMetaType>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

// Build inputs laid out by hand for the settings-file tests: every image byte
// a test depends on is set here or in the test itself.
namespace inputs {

// The state as the window's opening leaves it: the tuner's divisor set.
inline setfile::BuildInput opened()
{
    setfile::BuildInput in;
    in.state.gFreqConversion = kFreqConversion;
    return in;
}

// No file loaded: the image and the setup block all 0xFF, versions 0.
inline setfile::BuildInput beforeLoad()
{
    setfile::BuildInput in = opened();
    in.state.gRawFileData.fill(0xFF);
    in.state.gRawFileData[kImageBytes] = 0;
    std::fill_n(in.state.gSetupLocal.begin(), kSetupBytes, 0xFF);
    return in;
}

// A loaded file that the Basic page, at its defaults, reproduces: basic block
// all 0xFF, the setup block as loaded, no DAB table unless headerLength > 32.
inline setfile::BuildInput loaded(int setupVersion, int cfgVersion, int headerLength = 31)
{
    setfile::BuildInput in = opened();
    in.state.gSetupVersion = setupVersion;
    in.state.gCFGVersion = cfgVersion;
    in.state.gRawFileData[cfg::kHeaderLength] = static_cast<std::uint8_t>(headerLength);
    in.state.gRawFileData[cfg::kFormatByte] = static_cast<std::uint8_t>(cfgVersion);
    in.state.gRawFileData[cfg::kSetupSpeechByte] = static_cast<std::uint8_t>(setupVersion << 4);
    std::fill_n(in.state.gRawFileData.begin() + cfg::kBasicBlock, 10, 0xFF);
    in.basic.ledRow = 0;   // as the reader shows a version-7 file's 0xFF flags
    return in;
}

// Stations of one channel, slot 1 first.
inline void putStations(setfile::BuildInput &in, int channel, std::initializer_list<int> flags)
{
    int slot = 1;
    for (int f : flags)
        in.state.dab.gDABFileBits[channel][slot++] = static_cast<std::uint8_t>(f);
}

inline void putImage(setfile::BuildInput &in, int offset, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        in.state.gRawFileData[offset++] = static_cast<std::uint8_t>(b);
}

inline QByteArray hex(const std::vector<std::uint8_t> &bytes, std::size_t from = 0)
{
    QByteArray raw;
    for (std::size_t i = from; i < bytes.size(); ++i)
        raw.append(static_cast<char>(bytes[i]));
    return raw.toHex(' ');
}

using Edit = std::function<void(setfile::BuildInput &)>;

} // namespace inputs

Q_DECLARE_METATYPE(inputs::Edit)
