#include "app/ui/MainWindow.h"

#include "app/ui/App.h"
#include "dab/ui/Container_DAB.h"
#include "panels/basic/ui/Container_Basic.h"
#include "setfile/ui/SetFileSave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QStackedWidget>

namespace {

static_assert(setfile::kSetupPage == MainWindow::PageSetup, "the build sends the setup record from this page");

// Everything a settings build reads, taken from the pages and the state at
// this moment; nothing is changed.
setfile::BuildInput readBuildInput(const MainWindow &window, const App &state)
{
    const Container_Basic &basic = *window.Container_Basic_Panel();
    const Container_DAB &dab = *window.Container_DAB_Panel();

    setfile::BuildInput in;
    setfile::BasicValues &values = in.basic;
    values.loudnessModeRow = basic.LoundessSelector->currentIndex();
    values.treble = basic.TrebleSlider->value();
    values.mid = basic.MidSlider->value();
    values.bass = basic.BassSlider->value();
    values.loudness = basic.LoudnessSlider->value();
    values.subwoofer = basic.SubwooferSlider->value();
    values.xoverRow = basic.XoverSelector->currentIndex();
    values.hdFm = basic.HDFMCheckbox->isChecked();
    values.hdAm = basic.HDAMCheckbox->isChecked();
    values.balance = basic.BalanceSlider->value();
    values.fader = basic.FaderSlider->value();
    values.tone = basic.ToneSlider->value();
    values.autoVolOn = basic.AutoVolCheckbox->isChecked();
    values.autoVol = basic.AutoVolSlider->value();
    values.tubeEnable = basic.TubeEnableCheckbox->isChecked();
    values.tubeSound = basic.TubeSoundCheckbox->isChecked();
    values.virtualLimitButton = basic.VirtualControlsLimitRadioGroup->selectedIndex();
    values.statusLedButton = basic.StatusLEDRadioGroup->selectedIndex();

    in.requests.qmxReset = basic.QMXResetCheckbox->isChecked();
    in.requests.btReset = basic.BTResetCheckbox->isChecked();
    in.requests.dabScan = dab.DABScanCheckBox->isChecked();
    in.requests.dabClear = dab.DABClearCheckBox->isChecked();
    in.deviceName = basic.WPXDeviceNameText->text();
    in.page = window.PagePanel1()->currentIndex();

    in.setupLocal = state.gSetupLocal;
    in.setupVersion = state.gSetupVersion;
    in.cfgVersion = state.gCFGVersion;
    in.fver = state.gFver;
    in.nameOffset = state.gCFGwithWPXNameOffset;
    in.freqConversion = state.gFreqConversion;
    in.image = state.gRawFileData;
    in.fileBits = state.gDABFileBits;
    in.activeCnt = state.gDABActiveCnt;
    in.reorder = state.gDABReorderTbl;
    in.reorderCmp = state.gDABReorderTblCmp;
    return in;
}

} // namespace

bool MainWindow::SaveSETFile(bool doSave)
{
    App &state = app();
    const setfile::BuildResult build = setfile::build(readBuildInput(*this, state));

    setfile::SaveContext context;
    context.cfgFile = state.gData_FI;
    context.folder = state.gFIleDirectory;
    context.usbSelection = Container_Basic_Panel()->USBModeRadioGroup->selectedIndex();
    context.usbMode = state.gUSBMode;
    context.usbSequenceLine = state.gUSBModeSequential;
    context.usbDeviceLine = state.gUSBModeDevice;
    context.baseline = state.gSetFileCmpData;
    context.baselineCount = state.gSetFileCmpCnt;

    const setfile::SaveDecision decision = setfile::runSave(doSave, build, context);
    // "Saved" state moves only for what reached the drive.
    if (decision.baselineMoves)
        setfile::storeBaseline(build.data, state.gSetFileCmpData, state.gSetFileCmpCnt);
    if (decision.usbModeMoves)
        state.gUSBMode = context.usbSelection;
    return decision.result;
}
