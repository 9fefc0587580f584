#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <stdexcept>

// Raised by Prefs::Get for a key the store does not hold.
class PreferenceNotFoundException : public std::runtime_error {
public:
    explicit PreferenceNotFoundException(const QString &name);
};

// The small JSON store of values that outlive a run.
class Prefs {
public:
    explicit Prefs(const QString &appName);

    // Reads the file into the store; false when it is missing, not a regular
    // file or not a JSON object.
    bool Load();
    // Writes the store (two-space indentation); false when it could not be written.
    bool Save();

    QJsonValue Get(const QString &name) const;
    void Set(const QString &name, const QJsonValue &value);
    bool Contains(const QString &name) const { return mPreferences.contains(name); }

    QString filePath() const { return mPreferencesFile; }

private:
    QJsonObject mPreferences;
    QString mPreferencesFile;
    QString mAppName;
};

namespace PreferencesModule {
// Replaces the module-wide store with a new, empty one.
void Initialize(const QString &appName);
} // namespace PreferencesModule

// The module-wide store; null until PreferencesModule::Initialize.
Prefs *Preferences();
