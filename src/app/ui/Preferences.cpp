/*
 * Keeps a JSON object of preferences in memory. Load first fixes the file path under the generic
 * data location and then reads the file, and Save writes to that path. Save before Load therefore
 * has no path and fails. A single module-wide store is created by PreferencesModule::Initialize
 * and reached through Preferences().
 */
#include "app/ui/Preferences.h"

#include "app/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

PreferenceNotFoundException::PreferenceNotFoundException(const QString &name)
    : std::runtime_error(QStringLiteral("Preference value '%1' does not exist.").arg(name).toStdString())
{
}

Prefs::Prefs(const QString &appName) : mAppName(appName) {}

bool Prefs::Load()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = base + QLatin1Char('/') + mAppName;
    // Creates the folder here, so a later Save can write the file even on a first run.
    QDir().mkpath(folder);
    // For the app name "X" the path is <data location>/X/X.pref.
    mPreferencesFile = folder + QLatin1Char('/') + mAppName + QStringLiteral(".pref");

    // Opening a FIFO would wait for a writer that never comes; anything but
    // a regular file counts as missing.
    if (!QFileInfo(mPreferencesFile).isFile())
        return false;
    QFile file(mPreferencesFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse error or a top-level array leaves the in-memory store as it was.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    mPreferences = document.object();
    return true;
}

bool Prefs::Save()
{
    if (mPreferencesFile.isEmpty())
        return false;
    // QJsonDocument indents by four; the file is written with two.
    QByteArray text = QJsonDocument(mPreferences).toJson(QJsonDocument::Indented);
    QByteArray twoSpaced;
    for (const QByteArray &line : text.split('\n')) {
        int spaces = 0;
        // Counts the leading spaces of the line, then keeps half of them: eight spaces become
        // four, four become two.
        while (spaces < line.size() && line[spaces] == ' ')
            ++spaces;
        twoSpaced += QByteArray(spaces / 2, ' ') + line.mid(spaces) + '\n';
    }
    // toJson ends with a newline, so the split yields a trailing empty part that adds one newline
    // too many. Dropping it leaves the file ending in a single newline.
    twoSpaced.chop(1);
    return files::writeFile(mPreferencesFile, twoSpaced).ok;
}

QJsonValue Prefs::Get(const QString &name) const
{
    const auto found = mPreferences.constFind(name);
    if (found == mPreferences.constEnd())
        throw PreferenceNotFoundException(name);
    return *found;
}

void Prefs::Set(const QString &name, const QJsonValue &value) { mPreferences.insert(name, value); }

namespace {
std::unique_ptr<Prefs> g_preferences;
}

void PreferencesModule::Initialize(const QString &appName)
{
    // Any earlier store is destroyed, together with its unsaved values.
    g_preferences = std::make_unique<Prefs>(appName);
}

Prefs *Preferences() { return g_preferences.get(); }
