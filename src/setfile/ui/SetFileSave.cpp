#include "setfile/ui/SetFileSave.h"

#include "app/SafeFile.h"
#include "app/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace setfile {

namespace {

const QString kDriveHint = QStringLiteral("Check that the drive is inserted and not write-protected.");

QString pathIn(const QString &folder, const QString &name)
{
    return QDir(QDir::fromNativeSeparators(folder)).filePath(name);
}

void reportFailure(const QString &verb, const QString &name, const QString &reason)
{
    BeepAlert(QStringLiteral("Could not %1 %2!").arg(verb, name), files::explainFailure(reason, kDriveHint));
}

// What to put on disk: the settings data (the header byte alone removes the
// settings file) and, when the USB playback mode changed, the content of both
// mode files.
struct WritePlan {
    QString folder;                          // ends with the path separator
    std::vector<std::uint8_t> data;
    std::optional<QByteArray> usbFileBytes;
};

struct WriteOutcome {
    bool settingsDone = false;   // the settings file was written or removed
    bool usbDone = false;        // both mode files were written (or none were due)
    bool ok() const { return settingsDone && usbDone; }
};

// Writes the settings file, then "~QK_USB0.TXT", then "~QK_USB1.TXT"; the
// first failure is reported with a beep and an alert and ends the writing.
WriteOutcome writeFiles(const WritePlan &plan)
{
    WriteOutcome outcome;
    const QString setName = QString::fromLatin1(kSetFileName);
    const QString setPath = pathIn(plan.folder, setName);
    // The header byte alone means no record: the radio must find no file.
    const bool writing = plan.data.size() > 1;
    const files::Outcome set = writing ? files::writeFile(setPath, fileBytes(plan.data)) : files::removeFile(setPath);
    if (!set) {
        reportFailure(writing ? QStringLiteral("write") : QStringLiteral("remove"), setName, set.reason);
        return outcome;
    }
    outcome.settingsDone = true;

    if (plan.usbFileBytes) {
        for (const char *name : {kUsbFile0, kUsbFile1}) {
            const QString usbName = QString::fromLatin1(name);
            const files::Outcome usb = files::writeFile(pathIn(plan.folder, usbName), *plan.usbFileBytes);
            if (!usb) {
                reportFailure(QStringLiteral("write"), usbName, usb.reason);
                return outcome;
            }
        }
    }
    outcome.usbDone = true;
    return outcome;
}

} // namespace

SaveDecision runSave(bool doSave, const BuildResult &build, const SaveContext &context)
{
    SaveDecision decision;
    const bool refused = build.refusal != Refusal::None;
    const bool dataDiffers = differsFromBaseline(build.data, context.baseline, context.baselineCount);
    const bool usbChanged = context.usbSelection >= 0 && context.usbSelection != context.usbMode;

    if (!doSave) {
        decision.result = refused || dataDiffers || usbChanged;
        return decision;
    }

    if (!refused && !dataDiffers && !usbChanged) {
        BeepAlert(QStringLiteral("No changes!"));
        return decision;
    }
    // No file to save beside: say why, rather than blame the drive.
    if (!context.cfgFile && context.fileFailedCheck) {
        BeepAlert(QStringLiteral("This .CFG file failed its check and cannot be saved to!"),
                  QStringLiteral("Place USB drive back into radio to update .CFG file, then open the new one."));
        return decision;
    }
    if (!context.cfgFile) {
        BeepAlert(QStringLiteral("No .CFG file loaded!"), QStringLiteral("Open the radio's ~QK_QMX.CFG first."));
        return decision;
    }
    if (context.folder.isEmpty() || !QFileInfo::exists(*context.cfgFile)) {
        BeepAlert(QStringLiteral("Volume missing!"), QStringLiteral("Reinsert drive."));
        return decision;
    }
    switch (build.refusal) {
    case Refusal::TooLarge:
        BeepAlert(QStringLiteral("Too many changes for one save!"),
                  QStringLiteral("Save some of them, let the radio apply them, then open its new .CFG "
                                 "file and save the rest."));
        return decision;
    case Refusal::ReversedCalibration:
        BeepAlert(QStringLiteral("Hi freq is below Lo freq!"),
                  QStringLiteral("Set Hi freq at or above Lo freq, or leave the Setup page to save "
                                 "without these Setup changes."));
        return decision;
    case Refusal::None:
        break;
    }

    WritePlan plan;
    plan.folder = context.folder;
    plan.data = build.data;
    if (usbChanged)
        plan.usbFileBytes = usbModeFileBytes(context.usbSelection, context.usbSequenceLine,
                                             context.usbDeviceLine);
    const WriteOutcome outcome = writeFiles(plan);
    decision.baselineMoves = dataDiffers && outcome.settingsDone;
    decision.usbModeMoves = usbChanged && outcome.usbDone;
    decision.result = outcome.ok();
    return decision;
}

void storeBaseline(const std::vector<std::uint8_t> &data,
                   std::array<int, kSetFileCmpSize> &baseline, int &baselineCount)
{
    const std::size_t count = std::min(data.size(), baseline.size());
    for (std::size_t i = 0; i < count; ++i)
        baseline[i] = data[i];
    baselineCount = static_cast<int>(count);
}

} // namespace setfile
