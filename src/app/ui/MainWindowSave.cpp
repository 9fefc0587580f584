// Saving: the window's half of the settings-file writer, and the prompt
// before closing.
#include "app/ui/MainWindow.h"

#include "app/ui/App.h"
#include "app/ui/Ui.h"
#include "dab/ui/Container_DAB.h"
#include "panels/basic/ui/Container_Basic.h"
#include "setfile/ui/SetFileSave.h"

#include <QStackedWidget>

namespace {

static_assert(setfile::kSetupPage == MainWindow::PageSetup, "the build sends the setup record from this page");

} // namespace

bool MainWindow::SaveSETFile(bool doSave)
{
    App &state = app();
    setfile::BuildInput in;
    in.basic = m_basic->settings();
    in.requests = {m_basic->qmxResetRequested(), m_basic->btResetRequested(), m_dab->scanRequested(),
                   m_dab->clearRequested()};
    in.deviceName = m_basic->deviceName();
    in.page = m_pagePanel->currentIndex();
    in.state = state;
    const setfile::BuildResult build = setfile::build(in);

    setfile::SaveContext context;
    context.cfgFile = state.gData_FI;
    context.fileFailedCheck = state.gFileFailedCheck;
    context.folder = state.gFIleDirectory;
    context.usbSelection = m_basic->usbModeSelection();
    context.usbMode = state.gUSBMode;
    context.usbSequenceLine = state.gUSBModeSequential;
    context.usbDeviceLine = state.gUSBModeDevice;
    context.baseline = state.gSetFileCmpData;
    context.baselineCount = state.gSetFileCmpCnt;

    const setfile::SaveDecision decision = setfile::runSave(doSave, build, context);
    // "Saved" state moves only for what reached the drive.
    if (decision.baselineMoves) {
        setfile::storeBaseline(build.data, state.gSetFileCmpData, state.gSetFileCmpCnt);
        state.gSetFileCmpSetup = build.setupRecord;
    }
    if (decision.usbModeMoves)
        state.gUSBMode = context.usbSelection;
    return decision.result;
}

bool MainWindow::ClosingDialog()
{
    // A save that did not go through keeps the window, so no edit is lost.
    return !offerToSave(QStringLiteral("Do you want to save changes to the Radio before closing?"));
}

bool MainWindow::offerToSave(const QString &question)
{
    // The flag first: with no file loaded there is nothing to build.
    if (!app().gFileOpenedFlag || !SaveSETFile(false))
        return true;

    enum { Save, DontSave, Cancel };
    Ui::Message prompt;
    prompt.text = question;
    prompt.explanation = QStringLiteral("If you don't save, your changes will be lost.");
    prompt.buttons = {QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")};
    prompt.defaultButton = Save;
    prompt.escapeButton = Cancel;
    prompt.cancelButton = Cancel;
    switch (ui().ask(prompt)) {
    case Save:
        return SaveSETFile(true);
    case DontSave:
        return true;
    default:   // Cancel, or the box closed: nothing is lost
        return false;
    }
}
