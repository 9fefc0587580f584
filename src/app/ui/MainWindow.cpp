/*
 * Builds and runs the program's single window. instance() creates it on first call, has Qt delete
 * it on close and runs Event_Opening, which builds the lookup tables, reads the preferences,
 * places and shows the window and may reopen the last file. The constructor creates the menu bar,
 * the stacked pages and the two timers. An application-wide event filter lets the File shortcuts
 * pass text fields. SetPagePanel switches pages and resizes the window; only the DAB page may
 * grow, and resize events record its height in gDABWindowSize. Closing asks ClosingDialog first,
 * then writes the placement and DAB options to the preferences.
 */
#include "app/ui/MainWindow.h"

#include "app/ui/App.h"
#include "app/AppInfo.h"
#include "app/LevelTables.h"
#include "app/ui/MainMenuBar.h"
#include "app/ui/PreferenceValues.h"
#include "app/ui/Preferences.h"
#include "app/ui/Ui.h"
#include "app/WindowPlacement.h"
#include "dab/ui/Container_DAB.h"
#include "cfgfile/CfgLayout.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"
#include "setup/SetupView.h"
#include "setup/ui/Container_Setup.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

namespace {
// The one window, or null; the destructor clears it, so instance() builds a fresh window after a
// closed one was deleted.
MainWindow *g_window = nullptr;
MainWindow::LoadObserver g_loadObserver;
// Read only by the constructor, so setTimersStartWithWindow has to be called before the first
// instance() to have any effect.
bool g_startTimers = true;
} // namespace

MainWindow &MainWindow::instance()
{
    // Once the window is closed, WA_DeleteOnClose deletes it and the destructor nulls g_window, so
    // a later call creates and opens a new window.
    if (!g_window) {
        g_window = new MainWindow;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        // The opening places and sizes the window before it first shows.
        g_window->Event_Opening();
    }
    return *g_window;
}

// Never creates the window: returns null before the first instance() and after the window is
// deleted.
MainWindow *MainWindow::existing() { return g_window; }

// An empty function makes startLoad call no observer.
void MainWindow::setLoadObserver(LoadObserver observer) { g_loadObserver = std::move(observer); }

void MainWindow::setTimersStartWithWindow(bool start) { g_startTimers = start; }

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(AppInfo::kDisplayName);
    // The maximize button hint is left out; the page width is fixed by setPageAreaHeights in any
    // case.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The menu bar is set before the other steps: AddMenuHandlers connects its actions, and
    // setPageAreaHeights adds its height to the page height.
    m_menus = new MainMenuBar(this);
    setMenuBar(m_menus);
    CreateControls();
    AddMenuHandlers();
    // The File menu's shortcuts win over a text field's own key bindings.
    qApp->installEventFilter(this);
    setPageAreaHeights(kPageHeight, kPageHeight);
    // Both timers were created in CreateControls. The hot-key poll repeats, while the drop wait
    // fires once unless its action restarts it.
    if (g_startTimers) {
        m_hotKeyWatchTimer->start();
        m_openingDropTimer->start();
    }
}

MainWindow::~MainWindow()
{
    // Only the registered window clears the pointer, so existing() never returns a deleted window.
    if (g_window == this)
        g_window = nullptr;
}

void MainWindow::CreateControls()
{
    // The width is fixed, and setPageAreaHeights holds the window's minimum and maximum width to
    // the same kPageWidth.
    m_pagePanel = new QStackedWidget(this);
    m_pagePanel->setObjectName(QStringLiteral("PagePanel1"));
    m_pagePanel->setFixedWidth(kPageWidth);
    setCentralWidget(m_pagePanel);

    App &state = app();
    // Only the Setup and DAB pages get the shared App state.
    m_setup = new Container_Setup(state);
    m_setup->setToolTip(QStringLiteral("QMX Setup settings"));
    m_basic = new Container_Basic;
    m_basic->setToolTip(QStringLiteral("Basic QMX radio settings"));
    m_dab = new Container_DAB(state);
    m_dab->setToolTip(QStringLiteral("DAB/DAB+ radio station selector"));
    m_info = new Container_Info;
    // insertWidget appends when the index is past the current count, so each page lands at its
    // Page index only if those values follow this insertion order.
    m_pagePanel->insertWidget(PageBasic, m_basic);
    m_pagePanel->insertWidget(PageDAB, m_dab);
    m_pagePanel->insertWidget(PageSetup, m_setup);
    m_pagePanel->insertWidget(PageInfo, m_info);
    m_pagePanel->setCurrentIndex(PageBasic);
    ConnectPages();

    // Polls for the Setup hot key every 100 ms.
    m_hotKeyWatchTimer = new QTimer(this);
    m_hotKeyWatchTimer->setObjectName(QStringLiteral("HotKeyWatchTimer"));
    m_hotKeyWatchTimer->setInterval(100);
    connect(m_hotKeyWatchTimer, &QTimer::timeout, this, &MainWindow::HotKeyWatchTimer_Action);
    // Fires once 250 ms after start; its action may restart it with a shorter interval.
    m_openingDropTimer = new QTimer(this);
    m_openingDropTimer->setObjectName(QStringLiteral("Wait_for_app_opening_drop"));
    m_openingDropTimer->setInterval(250);
    m_openingDropTimer->setSingleShot(true);
    connect(m_openingDropTimer, &QTimer::timeout, this, &MainWindow::Wait_for_app_opening_drop_Action);
}

void MainWindow::ConnectPages()
{
    // A dropped file goes straight to OpenCFGFile as a person-started load, so unsaved edits are
    // asked about, but the load observer does not see it.
    for (PanelPage *page : std::initializer_list<PanelPage *>{m_basic, m_dab, m_setup, m_info}) {
        connect(page, &PanelPage::pageRequested, this, &MainWindow::SetPagePanel);
        connect(page, &PanelPage::cfgFileDropped, this, [this](const QString &path) { OpenCFGFile(path); });
    }
    connect(m_basic, &Container_Basic::deviceNameEdited, this, &MainWindow::confirmDeviceNameChange);
    // gLastPanel is the page saved by the hot-key action before it switched to Setup.
    connect(m_setup, &Container_Setup::exitRequested, this, [this] { SetPagePanel(app().gLastPanel); });
    connect(m_setup, &Container_Setup::setupCommitted, this, &MainWindow::UpdateSetupPanel);
}

void MainWindow::startLoad(const std::optional<QString> &cfgFile, LoadStart start)
{
    // The observer runs even when the load then beeps because another load is running, or when the
    // person cancels the dialog.
    if (g_loadObserver)
        g_loadObserver(cfgFile);
    OpenCFGFile(cfgFile, start);
}

// ---------------------------------------------------------------- opening

void MainWindow::Event_Opening()
{
    // The tables come first: the default preferences and each expandEnsemble key are built from
    // gEnsembleNamesTable.
    App &state = app();
    state.gEnsembleNamesTable = makeChannelLabels();
    state.gBalFadKtbl = makeBalFadTable();
    state.gTonKtbl = makeToneTable();
    state.gFreqConversion = kFreqConversion;

    PreferencesModule::Initialize(AppInfo::kAppName);
    Prefs &prefs = *Preferences();
    // When the stored preferences cannot be loaded, defaults built from the ensemble labels are
    // written in their place.
    if (!prefs.Load())
        putDefaultPreferences(prefs, state.gEnsembleNamesTable);
    // A file that parses but lacks a key, or holds another type, gives that
    // key's default.
    state.gDABStationSort = preferenceBool(prefs, PrefKey::DAB_station_sort, true);
    state.gDABDialType = preferenceBool(prefs, PrefKey::DAB_wave_freq, false);
    // There is one expanded-row flag per channel, each keyed by that channel's ensemble label.
    for (int i = 0; i < kChannelCount; ++i)
        state.gDABExpandedRows[i] =
            preferenceBool(prefs, PrefKey::expandEnsemble(state.gEnsembleNamesTable[i]), false);

    state.setQuitOnLastWindowClosed(true);
    // Selecting the page sets the window size, so minimumSize() is already final when the
    // placement is computed.
    SetPagePanel(PageBasic);

    const QList<QScreen *> screens = QGuiApplication::screens();
    // With no screen, a page-sized area at the origin stands in for the screen.
    const QRect screenArea = screens.isEmpty() ? QRect(0, 0, kPageWidth, kPageHeight) : screens.first()->geometry();
    const QSize screen = screenArea.size();
    // A stored value of -1 marks a missing preference for placeOpeningWindow.
    const WindowPlacement placement = placeOpeningWindow(
        preferenceInt(prefs, PrefKey::window_top, -1), preferenceInt(prefs, PrefKey::window_left, -1),
        preferenceInt(prefs, PrefKey::DAB_panel_height, -1), screen, minimumSize(), kPageHeight);
    // The chosen top and left are stored at once, so the preferences hold the placement even
    // before the window closes.
    prefs.Set(PrefKey::window_top, placement.top);
    prefs.Set(PrefKey::window_left, placement.left);
    // Example of the default place: on a 1920x1080 screen a 400x600 window moves to (960,540)
    // minus (200,300), which is (760,240).
    if (placement.restore)
        move(placement.left, placement.top);
    else   // the default place: centred on the main screen
        move(screenArea.center() - QPoint(width() / 2, height() / 2));
    // Kept for the next time the DAB page opens; SetPagePanel sizes that page from it.
    state.gDABWindowSize = placement.dabPageHeight;
    // Placed and sized: it shows where it stays, before a reopened file's
    // alerts stand over it.
    show();

    SetDefaults();

    // Until a file loads, the image and setup buffers hold only 0xFF bytes; each buffer must hold
    // at least kImageBytes or kSetupBytes.
    std::fill_n(state.gRawFileData.begin(), kImageBytes, 0xFF);
    std::fill_n(state.gSetupLocal.begin(), kSetupBytes, 0xFF);

    // A start-up drop takes precedence. Otherwise the last file is reopened only if it is still a
    // regular file, and as AtStartUp, so no save question is asked.
    if (!state.gDropOpen) {
        const QString last = preferenceText(prefs, PrefKey::last_file_open, QString());
        if (!last.isEmpty() && QFileInfo(last).isFile())
            startLoad(last, LoadStart::AtStartUp);
    }
    // From here on hasOpened() reports true.
    m_opened = true;
}

// ---------------------------------------------------------------- pages

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A focused text field claims some File shortcuts as editing keys (Ctrl+E
    // moves to the line end on X11); the focus rests on one after every page
    // change, so without this the shortcut would never reach its item.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        // The keys pressed are compared with each listed File shortcut. Ignoring the override and
        // returning true keeps the field from taking the key, so the menu action fires. The Edit
        // items are left out, so fields keep their own copy and paste keys.
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (QAction *item : {m_menus->OpenItem, m_menus->SaveItem, m_menus->FileQuit, m_menus->FileExportItem,
                              m_menus->FilePrintItem, m_menus->FilePageSetupItem}) {
            if (item->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

int MainWindow::pageAreaHeight() const { return m_pagePanel->height(); }

// Example: with a 24-pixel menu bar, maximum 1024 and height 1500, the window is resized to
// 1024+24 = 1048 and may shrink to no less than kPageHeight+24.
void MainWindow::setPageAreaHeights(int maximum, int height)
{
    const int chrome = menuBar()->sizeHint().height();
    setMinimumSize(kPageWidth, kPageHeight + chrome);
    setMaximumSize(kPageWidth, maximum + chrome);
    // Held to the maximum first: a stored DAB height may be any int.
    resize(kPageWidth, std::min(height, maximum) + chrome);
}

void MainWindow::SetPagePanel(int pageIndex)
{
    // The page actually shown is read back, so the sizing matches the page displayed even if the
    // index was refused.
    m_pagePanel->setCurrentIndex(pageIndex);
    // Only the DAB page gets a growable range and its remembered height; every other page is held
    // to kPageHeight.
    if (m_pagePanel->currentIndex() == PageDAB)
        setPageAreaHeights(kMaxPageHeight, app().gDABWindowSize);
    else
        setPageAreaHeights(kPageHeight, kPageHeight);
    // Focus is parked after every page change.
    m_basic->parkFocus();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

void MainWindow::Event_Resized()
{
    // Only while the DAB page shows: the resize from leaving it happens after the index changed,
    // so the fixed height never overwrites the DAB height.
    if (m_pagePanel->currentIndex() == PageDAB)
        app().gDABWindowSize = pageAreaHeight();
}

// Puts the basic settings and the four request boxes to their defaults.
// Device name, USB playback mode, status LED and enabled states stay as they
// are. Unchecking a request box asks nothing, since its confirmation answers
// the person's click only.
void MainWindow::SetDefaults()
{
    // The current LED row is copied into the factory values so that it survives.
    BasicSettings defaults = kFactoryBasic;
    defaults.ledRow = m_basic->settings().ledRow;
    m_basic->setSettings(defaults);
    m_basic->clearResetRequests();
    m_dab->clearRequests();
}

void MainWindow::confirmDeviceNameChange()
{
    App &state = app();
    // Already confirmed, or set by a load whose name field is disabled, so no question is asked.
    if (state.gWPXNameChange)
        return;
    // On Cancel the name at gCFGwithWPXNameOffset in the raw image is put back, and the flag stays
    // false, so the next edit asks again.
    if (CautionConfirm(QStringLiteral("Changing the WPX device name requires repairing all Bluetooth devices "
                                      "for new name to be displayed"),
                       QString(), false))
        state.gWPXNameChange = true;
    else
        m_basic->restoreDeviceName(cfg::deviceName(state.gRawFileData, state.gCFGwithWPXNameOffset));
}

void MainWindow::UpdateActiveListBox() { m_dab->UpdateActiveListBox(); }

void MainWindow::UpdateSetupPanel()
{
    const App &state = app();
    // The Setup and Info pages both show the same view built from the setup block, versions and
    // raw image.
    const setup::SetupPanelView view =
        setup::setupPanelView(state.gSetupLocal, state.gSetupVersion, state.gFver, state.gRawFileData);
    m_setup->showView(view);
    m_info->showStatus(view.infoTexts);
}

// ---------------------------------------------------------------- closing

void MainWindow::closeEvent(QCloseEvent *event)
{
    // When ClosingDialog returns true the close is cancelled, and the preferences are written only
    // when the close goes ahead.
    if (Event_CancelClosing()) {
        event->ignore();
        return;
    }
    Event_Closing();
    event->accept();
}

bool MainWindow::Event_CancelClosing() { return ClosingDialog(); }

void MainWindow::Event_Closing()
{
    Prefs *prefs = Preferences();
    // Without a preferences object there is nothing to write.
    if (!prefs)
        return;
    const App &state = app();
    // The frame position is stored under window_top and window_left, which placeOpeningWindow
    // reads at the next opening.
    prefs->Set(PrefKey::window_top, y());
    prefs->Set(PrefKey::window_left, x());
    prefs->Set(PrefKey::DAB_panel_height, state.gDABWindowSize);
    prefs->Set(PrefKey::DAB_station_sort, state.gDABStationSort);
    prefs->Set(PrefKey::DAB_wave_freq, state.gDABDialType);
    for (int i = 0; i < kChannelCount; ++i)
        prefs->Set(PrefKey::expandEnsemble(state.gEnsembleNamesTable[i]), state.gDABExpandedRows[i]);
    // A preferences file that cannot be written is not worth keeping the window open for.
    prefs->Save();
}

// ---------------------------------------------------------------- timers

bool MainWindow::timersHeld() const
{
    // A true result means at least one of three things holds: the Ui layer's modal flag, a running
    // load, or any Qt modal widget.
    return ui().modalOpen() || isLoading() || QApplication::activeModalWidget() != nullptr;
}
