#pragma once

#include "app/ConfigState.h"

#include <QString>

#include <array>

// Ensemble and station labels of the configuration file's names area.
namespace dab {

// The single-byte character set of DAB labels: byte value to code point.
extern const std::array<char16_t, 256> kEBULatinTable;

// The labels' two formats: seven-bit labels before format version 6,
// headed labels (EBU Latin, UTF-8, UCS-2) from version 6 on.
inline constexpr int kFirstHeadedLabelVersion = 6;

enum class LabelOutcome {
    Decoded,
    AlertFailure,    // stale or corrupt names: the user is told once
    SilentFailure,   // the names area is given up without a word
};

struct LabelRead {
    LabelOutcome outcome = LabelOutcome::Decoded;
    QString text;            // the label; empty unless decoded
    int cursor = 0;          // where the next label starts (or where reading stopped)
    bool secondary = false;  // the label marks a secondary service component
};

// Decodes the label starting at `cursor`. No label may use `lastOffset` (the
// file's check byte) or anything after it; nothing outside `image` is read.
LabelRead decodeLabel(const RawImage &image, int cursor, int lastOffset, int cfgVersion);

// The channel label of a channel index; empty outside 0..40.
QString channelLabel(const std::array<QString, kChannelCount> &labels, int channelIndex);

// Display texts of a decoded label and the stand-ins used once the names
// area has been given up.
QString ensembleDisplayName(const QString &label, const QString &channel);
QString stationDisplayName(const QString &label);
QString ensembleFallbackName(const QString &channel);
QString stationFallbackName(int scanCount);

// The names area as one load reads it, label after label.
struct NamesArea {
    int cursor = 0;          // gDABnamePtr
    bool abandoned = false;  // gDABnameAbort
    bool secondary = false;  // gDABSecondaryComp
};

struct NameRead {
    QString text;
    bool alert = false;  // show the stale-names alert now (at most once per load)
};

// One label of the load: decodes it (unless the area was given up), moves
// the cursor, and gives the text the DAB page shows. `scanCount` numbers a
// station's stand-in name.
NameRead readName(const RawImage &image, int cfgVersion,
                  const std::array<QString, kChannelCount> &channelLabels, NamesArea &area,
                  bool isEnsemble, int channelIndex, int lastOffset, int scanCount);

inline const QString kStaleNamesMessage =
    QStringLiteral("Stale or corrupt DAB station names! Rescan for DAB stations.");

} // namespace dab
