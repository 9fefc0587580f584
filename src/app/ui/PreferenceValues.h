#pragma once

#include "app/ConfigState.h"
#include "app/ui/Preferences.h"

// The keys the window keeps in the preferences, their defaults, and readers
// that fall back to a key's default when the file lacks it or holds another
// type, so that a hand-edited file never stops the start.
namespace PrefKey {
inline const QString last_file_open = QStringLiteral("last_file_open");
inline const QString window_top = QStringLiteral("window_top");
inline const QString window_left = QStringLiteral("window_left");
inline const QString DAB_panel_height = QStringLiteral("DAB_panel_height");
inline const QString DAB_station_sort = QStringLiteral("DAB_station_sort");
inline const QString DAB_wave_freq = QStringLiteral("DAB_wave_freq");
// "DAB_expand_ensemble_" followed by the channel label.
QString expandEnsemble(const QString &channelLabel);
} // namespace PrefKey

// Puts every key's default, in order: the store of a first run.
void putDefaultPreferences(Prefs &prefs, const std::array<QString, kChannelCount> &channelLabels);

QString preferenceText(const Prefs &prefs, const QString &key, const QString &fallback);
// Integral JSON numbers only.
int preferenceInt(const Prefs &prefs, const QString &key, int fallback);
// JSON Booleans, and the texts "true" and "false".
bool preferenceBool(const Prefs &prefs, const QString &key, bool fallback);
