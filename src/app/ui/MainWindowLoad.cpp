// Loading a configuration file: the window's half of the reader.
#include "app/ui/MainWindow.h"

#include "app/CfgFileName.h"
#include "app/ui/App.h"
#include "app/ui/PreferenceValues.h"
#include "app/ui/Ui.h"
#include "cfgfile/CfgLayout.h"
#include "cfgfile/CfgLoad.h"
#include "cfgfile/ReadFile.h"
#include "cfgfile/UsbModeFile.h"
#include "dab/ActiveList.h"
#include "dab/ui/Container_DAB.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"

#include <QDir>
#include <QFileInfo>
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

// The Open dialog starts in the folder of the open file, or else of the
// last one opened, while that folder is there.
QString openDialogFolder(const App &state)
{
    QString file = state.gData_FI.value_or(QString());
    if (file.isEmpty() && Preferences())
        file = preferenceText(*Preferences(), PrefKey::last_file_open, QString());
    if (file.isEmpty())
        return {};
    const QString folder = QFileInfo(QDir::fromNativeSeparators(file)).absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

struct LoadingScope {
    explicit LoadingScope(MainWindow &window) : m_window(window) { m_window.setLoading(true); }
    ~LoadingScope() { m_window.setLoading(false); }
    MainWindow &m_window;
};

// The file's bytes, versions, setup block and station tables replace the
// configuration state; the save baseline starts over, so the unedited file
// counts as saved, and no earlier save's setup record is carried.
void commit(App &state, const cfg::Loaded &loaded)
{
    const cfg::Header &header = loaded.header;
    state.gCFGVersion = header.cfgVersion;
    state.gSetupVersion = header.setupVersion;
    state.gFileOpenedFlag = true;
    state.gFileFailedCheck = !loaded.holdsFile;
    std::copy_n(loaded.check.image.begin(), kImageBytes, state.gRawFileData.begin());
    state.gCFGwithWPXNameOffset = header.nameOffset;
    state.gWPXNameChange = true;
    std::copy(header.setup.begin(), header.setup.end(), state.gSetupLocal.begin());
    state.dab = loaded.dab;
    // The active order follows the loaded selection before anything shows it.
    dab::updateOrderTable(state.gCFGVersion, state.dab.gDABFileBits, state.dab.gDABActiveCnt,
                          state.dab.gDABReorderTbl);
    if (loaded.walk.ran) {
        state.gDABnamePtr = loaded.walk.names.cursor;
        state.gDABnameAbort = loaded.walk.names.abandoned;
        state.gDABSecondaryComp = loaded.walk.names.secondary;
    }
    std::fill_n(state.gSetFileCmpData.begin(), 256, 0);
    state.gSetFileCmpCnt = 1;
    state.gSetFileCmpSetup.clear();
    // Element 3 of either version is not the file's.
    std::copy_n(header.fver.begin(), 3, state.gFver.begin());
    std::copy_n(header.over.begin(), 3, state.gOver.begin());
}

// The USB playback mode as the file beside the configuration file has it.
int readUsbMode(App &state, const cfg::Loaded &loaded)
{
    const std::uint8_t moduleByte = loaded.check.image[cfg::kModuleByte];
    const cfg::UsbMode mode = cfg::parseUsbModeFile(cfg::readUsbModeFile(state.gFIleDirectory),
                                                    cfg::defaultDeviceLine(moduleByte, state.gOver));
    state.gUSBModeSequential = mode.sequential;
    state.gUSBModeDevice = mode.device;
    return mode.mode;
}

} // namespace

void MainWindow::OpenCFGFile(const std::optional<QString> &cfgFile, LoadStart start)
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
        const QString chosen = ui().chooseOpenFile(QString(), openDialogFolder(state), kOpenFilter);
        if (chosen.isEmpty())
            return;
        if (!IsCfgFileName(chosen)) {
            ui().beep();
            return;
        }
        path = QDir::toNativeSeparators(chosen);
    }
    // Inside the loading scope, so that a drop while the question is open
    // beeps rather than starting a second load. A refused or failed save
    // keeps the file open and its edits.
    if (start == LoadStart::ByPerson
        && !offerToSave(QStringLiteral("Do you want to save changes to the Radio before opening another file?")))
        return;
    state.gData_FI = path;
    if (Prefs *prefs = Preferences())
        prefs->Set(PrefKey::last_file_open, path);

    const cfg::Loaded loaded =
        cfg::decodeConfig(readConfigFile(path), state.gEnsembleNamesTable, state.dab);
    for (const cfg::Alert &alert : loaded.alerts)
        BeepAlert(alert.message, alert.explanation);
    if (loaded.stopped || !loaded.holdsFile)
        state.gData_FI.reset();
    if (loaded.stopped)
        return;

    commit(state, loaded);

    const QString shownPath = state.gData_FI.value_or(QString());
    m_basic->showFileLines(loaded.versionLine, shownPath);
    m_info->showFileLines(loaded.versionLine, shownPath);

    m_basic->showSettings(loaded.basic.settings, loaded.basic.availability);
    const cfg::ResetAndName &reset = loaded.resetAndName;
    m_basic->clearResetRequests();
    m_basic->setResetRequestsEnabled(reset.qmxResetEnabled, reset.btResetEnabled);
    m_basic->showDeviceName(reset.name, reset.nameEnabled);
    // From here on the person's first edit of a name read from the file asks
    // for confirmation; a field left empty and disabled has nothing to guard.
    state.gWPXNameChange = !reset.nameEnabled;
    state.gFIleDirectory = cfg::folderOf(state.gData_FI);
    m_basic->setUsbModeSelection(readUsbMode(state, loaded));
    state.gUSBMode = m_basic->usbModeSelection();

    m_basic->setDabPageAvailable(loaded.dabPage);
    if (loaded.dabPage) {
        m_dab->showLoadedTables();
    } else {
        state.gLastPanel = PageBasic;
        if (PagePanel1()->currentIndex() == PageDAB)
            SetPagePanel(PageBasic);
    }
    // A request the radio has carried out is not sent again with this file.
    m_dab->resetRequests(state.gCFGVersion != 0);

    UpdateSetupPanel();
}

// Decodes the label at gDABnamePtr of the file in gRawFileData and moves the
// pointer on. A caller starts the names area by setting gDABnamePtr to the
// header length and clearing gDABnameAbort, which also rearms the one alert.
// A load does not come here: it walks a copy of the area (dab::readName) and
// commits the pointer and flags only when its table was accepted.
QString MainWindow::GetDABName(bool isEnsemble, int channelIndex, int lastOffset)
{
    App &state = app();
    dab::NamesArea area{state.gDABnamePtr, state.gDABnameAbort, false};
    const dab::NameRead read = dab::readName(state.gRawFileData, state.gCFGVersion, state.gEnsembleNamesTable,
                                             area, isEnsemble, channelIndex, lastOffset, state.dab.gDABScanCnt);
    state.gDABnamePtr = area.cursor;
    state.gDABnameAbort = area.abandoned;
    state.gDABSecondaryComp = area.secondary;
    if (read.alert)
        BeepAlert(dab::kStaleNamesMessage);
    return read.text;
}
