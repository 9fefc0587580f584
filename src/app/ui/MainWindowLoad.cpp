#include "app/ui/App.h"
#include "app/CfgFileName.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Preferences.h"
#include "app/ui/Ui.h"
#include "cfgfile/CfgLayout.h"
#include "cfgfile/CfgLoad.h"
#include "cfgfile/ReadFile.h"
#include "cfgfile/UsbModeFile.h"
#include "dab/ui/Container_DAB.h"
#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include <algorithm>

namespace {

// The radio writes an upper-case name; copies may carry a lower-case one.
const QString kOpenFilter = QStringLiteral("cfg (*.CFG *.cfg)");

// One read of at most 3600 bytes. A file that cannot be opened or read
// (gone, unreadable, a folder) counts as empty, which the size check refuses.
QByteArray readConfigFile(const QString &path)
{
    return cfg::readFileHead(path, kImageBytes).value_or(QByteArray());
}

struct LoadingScope {
    explicit LoadingScope(MainWindow &window) : m_window(window) { m_window.setLoading(true); }
    ~LoadingScope() { m_window.setLoading(false); }
    MainWindow &m_window;
};

void setLine(QLabel *label, const QString &text)
{
    setInfoLineStyle(label);
    label->setText(text);
}

// The file's bytes, versions, setup block and station tables replace the
// configuration state; the save baseline starts over, so the unedited file
// counts as saved.
void commit(App &state, const cfg::Loaded &loaded)
{
    const cfg::Header &header = loaded.header;
    state.gCFGVersion = header.cfgVersion;
    state.gSetupVersion = header.setupVersion;
    state.gFileOpenedFlag = true;
    std::copy_n(loaded.check.image.begin(), kImageBytes, state.gRawFileData.begin());
    state.gCFGwithWPXNameOffset = header.nameOffset;
    state.gWPXNameChange = true;
    std::copy(header.setup.begin(), header.setup.end(), state.gSetupLocal.begin());
    loaded.dab.commitTo(state);
    if (loaded.walk.ran) {
        state.gDABnamePtr = loaded.walk.names.cursor;
        state.gDABnameAbort = loaded.walk.names.abandoned;
        state.gDABSecondaryComp = loaded.walk.names.secondary;
    }
    std::fill_n(state.gSetFileCmpData.begin(), 256, 0);
    state.gSetFileCmpCnt = 1;
    // Element 3 of either version is not the file's.
    std::copy_n(header.fver.begin(), 3, state.gFver.begin());
    std::copy_n(header.over.begin(), 3, state.gOver.begin());
}

void fillBasicPage(Container_Basic *page, const cfg::BasicFill &fill)
{
    page->LoundessSelector->setCurrentIndex(fill.loudnessRow);
    page->TrebleSlider->setValue(fill.treble);
    page->MidSlider->setValue(fill.mid);
    page->BassSlider->setValue(fill.bass);
    page->LoudnessSlider->setValue(fill.loudness);
    page->SubwooferSlider->setValue(fill.subwoofer);
    page->XoverSelector->setCurrentIndex(fill.xoverRow);

    page->BalanceSlider->setValue(fill.balance);
    page->BalanceSlider->setEnabled(fill.balanceEnabled);
    page->FaderSlider->setValue(fill.fader);
    page->FaderSlider->setEnabled(fill.faderEnabled);
    page->ToneSlider->setValue(fill.tone);
    page->ToneSlider->setEnabled(fill.toneEnabled);

    page->AutoVolSlider->setValue(fill.autoVol);
    page->AutoVolCheckbox->setChecked(fill.autoVolChecked);

    page->TubeEnableCheckbox->setChecked(fill.tubeEnable);
    page->TubeSoundCheckbox->setChecked(fill.tubeSound);
    page->TubeEnableCheckbox->setEnabled(fill.tubeUsable);
    page->TubeSoundCheckbox->setEnabled(fill.tubeUsable);
    setCaptionBold(page->TubeEmulationBox, fill.tubeUsable);

    page->HDFMCheckbox->setChecked(fill.hdFM);
    page->HDAMCheckbox->setChecked(fill.hdAM);
    page->HDFMCheckbox->setEnabled(fill.hdUsable);
    page->HDAMCheckbox->setEnabled(fill.hdUsable);
    setCaptionBold(page->HDRadioBox, fill.hdUsable);

    setCaptionBold(page->VirtualControlsLimitRadioGroup, fill.limitUsable);
    page->VirtualControlsLimitRadioGroup->setEnabled(fill.limitUsable);
    page->VirtualControlsLimitRadioGroup->setSelectedIndex(fill.limitRow);

    setCaptionBold(page->StatusLEDBox, fill.ledUsable);
    page->StatusLEDRadioGroup->setEnabled(fill.ledUsable);
    page->StatusLEDRadioGroup->setSelectedIndex(fill.ledRow);

    // A value equal to the one shown raises no change signal.
    page->refreshLevelLabels();
}

void fillResetAndName(App &state, Container_Basic *page, const cfg::ResetAndName &reset)
{
    page->QMXResetCheckbox->setChecked(false);
    page->BTResetCheckbox->setChecked(false);
    page->QMXResetCheckbox->setEnabled(reset.qmxResetEnabled);
    page->BTResetCheckbox->setEnabled(reset.btResetEnabled);
    page->WPXDeviceNameText->setText(reset.name);
    page->WPXDeviceNameText->setEnabled(reset.nameEnabled);
    setCaptionBold(page->WPXDeviceNameBox, reset.nameEnabled);
    // From here on the person's first edit of a name read from the file asks
    // for confirmation; a field left empty and disabled has nothing to guard.
    state.gWPXNameChange = !reset.nameEnabled;
}

void fillUsbMode(App &state, Container_Basic *page, const cfg::Loaded &loaded)
{
    const std::uint8_t moduleByte = loaded.check.image[cfg::kModuleByte];
    const cfg::UsbMode mode = cfg::parseUsbModeFile(cfg::readUsbModeFile(state.gFIleDirectory),
                                                    cfg::defaultDeviceLine(moduleByte, state.gOver));
    state.gUSBModeSequential = mode.sequential;
    state.gUSBModeDevice = mode.device;
    page->USBModeRadioGroup->setSelectedIndex(mode.mode);
}

} // namespace

void MainWindow::OpenCFGFile(const std::optional<QString> &cfgFile)
{
    if (isLoading()) {
        ui().beep();
        return;
    }
    LoadingScope loading(*this);
    App &state = app();

    // File choice: cancelling, or a name that is not a configuration file,
    // leaves everything as it was, so edits of the file open can be saved.
    QString path;
    if (cfgFile) {
        path = QDir::toNativeSeparators(*cfgFile);
    } else {
        const QString chosen = ui().chooseOpenFile(QString(), kOpenFilter);
        if (chosen.isEmpty())
            return;
        if (!IsCfgFileName(chosen)) {
            ui().beep();
            return;
        }
        path = QDir::toNativeSeparators(chosen);
    }
    state.gData_FI = path;
    if (Prefs *prefs = Preferences())
        prefs->Set(QStringLiteral("last_file_open"), path);

    const cfg::Loaded loaded =
        cfg::decodeConfig(readConfigFile(path), state.gEnsembleNamesTable, dab::DabTables::from(state));
    for (const cfg::Alert &alert : loaded.alerts)
        BeepAlert(alert.message, alert.explanation);
    if (loaded.stopped || !loaded.holdsFile)
        state.gData_FI.reset();
    if (loaded.stopped)
        return;

    commit(state, loaded);

    Container_Basic *basic = Container_Basic_Panel();
    Container_Info *info = Container_Info_Panel();
    setLine(basic->Versions, loaded.versionLine);
    setLine(info->Versions, loaded.versionLine);
    const QString shownPath = state.gData_FI.value_or(QString());
    setLine(basic->PathLabel, shownPath);
    setLine(info->PathLabel, shownPath);

    fillBasicPage(basic, loaded.basic);
    fillResetAndName(state, basic, loaded.resetAndName);
    state.gFIleDirectory = cfg::folderOf(state.gData_FI);
    fillUsbMode(state, basic, loaded);
    state.gUSBMode = basic->USBModeRadioGroup->selectedIndex();

    Container_DAB *dabPage = Container_DAB_Panel();
    if (loaded.dabPage) {
        basic->setFocus();
        basic->DABButton->show();
        basic->InfoButton1->move(158, basic->InfoButton1->y());
        dabPage->showLoadedTables();
    } else {
        basic->DABButton->hide();
        basic->InfoButton1->move(231, basic->InfoButton1->y());
        state.gLastPanel = PageBasic;
        if (PagePanel1()->currentIndex() == PageDAB)
            SetPagePanel(PageBasic);
    }
    // A request the radio has carried out is not sent again with this file.
    dabPage->resetRequests(state.gCFGVersion != 0);

    UpdateSetupPanel();
}
