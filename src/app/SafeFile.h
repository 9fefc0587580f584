#pragma once

#include <QByteArray>
#include <QString>

// Every file the program writes goes through here, so that a save that says
// done is on the drive the user is about to pull, and a failed one leaves the
// old file as it was.
namespace files {

struct Outcome {
    bool ok = false;
    QString reason;   // why it failed; empty on success
    explicit operator bool() const { return ok; }
};

// Writes `bytes` to a temporary file beside `path`, syncs it, renames it over
// `path` and syncs the folder. A failure before the rename removes the
// temporary file and leaves `path` as it was (or absent); a failed folder
// sync after it still fails, with the new content in place.
Outcome writeFile(const QString &path, const QByteArray &bytes);

// Removes `path` (a file that is not there counts as removed) and syncs the
// folder.
Outcome removeFile(const QString &path);

// What the person reads under a failed write: the system's reason ("No
// space left on device.") followed by `advice`.
QString explainFailure(const QString &reason, const QString &advice);

} // namespace files
