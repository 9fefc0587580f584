/*
 * Builds the preference key for each channel's ensemble, writes the first-run defaults, and reads
 * typed values back. Each reader falls back to the caller's value on a missing key or a value of
 * the wrong JSON type.
 */
#include "app/ui/PreferenceValues.h"

#include <cmath>
#include <limits>

QString PrefKey::expandEnsemble(const QString &channelLabel)
{
    // A label "5A" gives the key "DAB_expand_ensemble_5A".
    return QStringLiteral("DAB_expand_ensemble_") + channelLabel;
}

void putDefaultPreferences(Prefs &prefs, const std::array<QString, kChannelCount> &channelLabels)
{
    prefs.Set(PrefKey::last_file_open, QString());
    prefs.Set(PrefKey::window_top, -1);
    prefs.Set(PrefKey::window_left, -1);
    prefs.Set(PrefKey::DAB_panel_height, -1);
    // These two are stored as the texts "true" and "false" rather than JSON Booleans;
    // preferenceBool accepts either form.
    prefs.Set(PrefKey::DAB_station_sort, QStringLiteral("true"));
    prefs.Set(PrefKey::DAB_wave_freq, QStringLiteral("false"));
    for (const QString &label : channelLabels)
        prefs.Set(PrefKey::expandEnsemble(label), false);
}

namespace {

// The stored value; undefined (of no type a reader takes) when the key is missing.
QJsonValue stored(const Prefs &prefs, const QString &key)
{
    // The Contains check comes first because Get throws PreferenceNotFoundException for a missing
    // key.
    return prefs.Contains(key) ? prefs.Get(key) : QJsonValue(QJsonValue::Undefined);
}

} // namespace

QString preferenceText(const Prefs &prefs, const QString &key, const QString &fallback)
{
    const QJsonValue value = stored(prefs, key);
    return value.isString() ? value.toString() : fallback;
}

int preferenceInt(const Prefs &prefs, const QString &key, int fallback)
{
    const QJsonValue value = stored(prefs, key);
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // A stored 3.0 gives 3. A stored 2.5 fails the trunc test, and 1e10 exceeds the int range, so
    // both give the fallback and neither is narrowed.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(number);
}

bool preferenceBool(const Prefs &prefs, const QString &key, bool fallback)
{
    const QJsonValue value = stored(prefs, key);
    if (value.isBool())
        return value.toBool();
    if (value.isString()) {
        if (value.toString() == QLatin1String("true"))
            return true;
        if (value.toString() == QLatin1String("false"))
            return false;
    }
    return fallback;
}
