/*
 * Owns the one main window: instance() builds it on first request, shows it and runs
 * Event_Opening. That step fills the shared lookup tables in the application state and resets the
 * configuration image. CreateControls stacks the four pages in a fixed-width panel. SetPagePanel
 * switches pages and resizes the window; only the DAB page may grow taller, to the stored DAB
 * height. Every size limit adds the menu bar's height to a page-area height.
 */
#include "app/MainWindow.h"

#include "app/App.h"
#include "app/LevelTables.h"
#include "dab/Container_DAB.h"
#include "panels/basic/Container_Basic.h"
#include "panels/info/Container_Info.h"
#include "setup/Container_Setup.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTimer>

namespace {
MainWindow *g_window = nullptr;
}

MainWindow &MainWindow::instance()
{
    if (!g_window) {
        g_window = new MainWindow;
        // Closing deletes the window; the destructor then clears g_window, so a later instance()
        // builds and opens a fresh one.
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        g_window->show();
        // Runs after show(), and only for a newly built window.
        g_window->Event_Opening();
    }
    return *g_window;
}

MainWindow *MainWindow::existing() { return g_window; }

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Zantor Design QMX Configurator"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    menuBar()->setNativeMenuBar(false);
    CreateControls();
    setPageAreaHeights(kPageHeight, kPageHeight);
}

MainWindow::~MainWindow()
{
    // Clears the pointer only while it still refers to this window.
    if (g_window == this)
        g_window = nullptr;
}

void MainWindow::CreateControls()
{
    m_pagePanel = new QStackedWidget(this);
    m_pagePanel->setObjectName(QStringLiteral("PagePanel1"));
    m_pagePanel->setFixedWidth(kPageWidth);
    setCentralWidget(m_pagePanel);

    m_setup = new Container_Setup;
    m_setup->setToolTip(QStringLiteral("QMX Setup settings"));
    m_basic = new Container_Basic;
    m_basic->setToolTip(QStringLiteral("Basic QMX radio settings"));
    m_dab = new Container_DAB;
    m_dab->setToolTip(QStringLiteral("DAB/DAB+ radio station selector"));
    m_info = new Container_Info;
    m_pagePanel->insertWidget(PageBasic, m_basic);
    m_pagePanel->insertWidget(PageDAB, m_dab);
    m_pagePanel->insertWidget(PageSetup, m_setup);
    m_pagePanel->insertWidget(PageInfo, m_info);
    m_pagePanel->setCurrentIndex(PageBasic);

    m_hotKeyWatchTimer = new QTimer(this);
    m_hotKeyWatchTimer->setObjectName(QStringLiteral("HotKeyWatchTimer"));
    m_hotKeyWatchTimer->setInterval(100);
    m_openingDropTimer = new QTimer(this);
    m_openingDropTimer->setObjectName(QStringLiteral("Wait_for_app_opening_drop"));
    m_openingDropTimer->setInterval(250);
    m_openingDropTimer->setSingleShot(true);
}

void MainWindow::Event_Opening()
{
    App &state = app();
    state.gEnsembleNamesTable = makeChannelLabels();
    state.gBalFadKtbl = makeBalFadTable();
    state.gTonKtbl = makeToneTable();
    state.gFreqConversion = kFreqConversion;
    SetPagePanel(PageBasic);
    SetDefaults();
    // Every image byte becomes 0xFF except the last, at kImageBytes, which is 0. Only the first
    // kSetupBytes entries of the setup block are set.
    app().gRawFileData.fill(0xFF);
    app().gRawFileData[kImageBytes] = 0;
    std::fill_n(app().gSetupLocal.begin(), kSetupBytes, 0xFF);
}

int MainWindow::pageAreaHeight() const { return m_pagePanel->height(); }

void MainWindow::setPageAreaHeights(int maximum, int height)
{
    // The menu bar's height is added so that the limits apply to the page area: the width is
    // fixed, and the height runs from kPageHeight up to maximum.
    const int chrome = menuBar()->sizeHint().height();
    setMinimumSize(kPageWidth, kPageHeight + chrome);
    setMaximumSize(kPageWidth, maximum + chrome);
    resize(kPageWidth, height + chrome);
}

void MainWindow::SetPagePanel(int pageIndex)
{
    m_pagePanel->setCurrentIndex(pageIndex);
    // Reads the index back, so the sizing follows the page actually shown rather than the index
    // asked for.
    if (m_pagePanel->currentIndex() == PageDAB)
        setPageAreaHeights(kMaxPageHeight, app().gDABWindowSize);
    else
        setPageAreaHeights(kPageHeight, kPageHeight);
    // Focus goes to the Basic page's DummyTextFocus, whichever page is shown.
    m_basic->DummyTextFocus->setFocus();
}
