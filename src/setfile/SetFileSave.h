#pragma once

#include "setfile/SetFileBuild.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Saving a build: the change test, the refusals, and writing the settings
// file and the USB playback mode files. Talks to the person only through the
// Ui seam and changes no state itself: what "saved" state moves is returned
// for the caller to apply.
namespace setfile {

inline constexpr char kSetFileName[] = "~QK_QMX.SET";
inline constexpr char kUsbFile0[] = "~QK_USB0.TXT";
inline constexpr char kUsbFile1[] = "~QK_USB1.TXT";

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
WriteOutcome writeFiles(const WritePlan &plan);

// What one call of the save operation sees besides the build.
struct SaveContext {
    std::optional<QString> cfgFile;        // gData_FI
    QString folder;                        // gFIleDirectory
    int usbSelection = -1;                 // USBModeRadioGroup, -1 none
    int usbMode = 0;                       // gUSBMode
    QString usbSequenceLine;               // gUSBModeSequential
    QString usbDeviceLine;                 // gUSBModeDevice
    std::array<int, kSetFileCmpSize> baseline{};   // gSetFileCmpData
    int baselineCount = 0;                 // gSetFileCmpCnt
};

struct SaveDecision {
    bool result = false;          // the save operation's result
    bool baselineMoves = false;   // the build becomes the baseline of the change test
    bool usbModeMoves = false;    // gUSBMode becomes the selection
};

// The save operation on a finished build. With doSave false it only tells
// whether anything is unsaved (a build that would be refused counts as
// unsaved) and shows nothing.
SaveDecision runSave(bool doSave, const BuildResult &build, const SaveContext &context);

// Stores the data as the baseline: entries 0..size-1 and the count.
void storeBaseline(const std::vector<std::uint8_t> &data,
                   std::array<int, kSetFileCmpSize> &baseline, int &baselineCount);

} // namespace setfile
