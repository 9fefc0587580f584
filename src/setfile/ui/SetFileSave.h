#pragma once

#include "cfgfile/UsbModeFile.h"
#include "setfile/SetFileBuild.h"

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
// The file the reader reads the mode from is the first of the two.
inline constexpr const char *kUsbFile0 = cfg::kUsbModeFileName;
inline constexpr char kUsbFile1[] = "~QK_USB1.TXT";

// What one call of the save operation sees besides the build.
struct SaveContext {
    std::optional<QString> cfgFile;        // gData_FI
    bool fileFailedCheck = false;          // gFileFailedCheck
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
