#pragma once

#include "panels/ui/PanelPage.h"

#include <QMainWindow>
#include <QPageLayout>

#include <functional>
#include <optional>

class QImage;
class QStackedWidget;
class QTimer;
class Container_Basic;
class Container_DAB;
class Container_Setup;
class Container_Info;
class MainMenuBar;

// The program's only window: the page panel with its four pages, the menus,
// the timers, and the operations named for the whole program. These gather
// the state, call the format library, commit its result to the state and
// hand values to the pages; the pages answer by signal.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    using Page = pages::Page;
    using enum pages::Page;
    static constexpr int kPageWidth = pages::kPageWidth;
    static constexpr int kPageHeight = pages::kPageHeight;
    static constexpr int kMaxPageHeight = 1024;

    // The single window, created (and opened) on first request.
    static MainWindow &instance();
    // The window if it exists.
    static MainWindow *existing();

    ~MainWindow() override;

    QStackedWidget *PagePanel1() const { return m_pagePanel; }
    Container_Setup *Container_Setup_Panel() const { return m_setup; }
    Container_Basic *Container_Basic_Panel() const { return m_basic; }
    Container_DAB *Container_DAB_Panel() const { return m_dab; }
    Container_Info *Container_Info_Panel() const { return m_info; }
    QTimer *HotKeyWatchTimer() const { return m_hotKeyWatchTimer; }
    QTimer *Wait_for_app_opening_drop() const { return m_openingDropTimer; }
    MainMenuBar *menus() const { return m_menus; }

    // Timer actions.
    void HotKeyWatchTimer_Action();
    void Wait_for_app_opening_drop_Action();

    // Menu actions; true when the command was handled.
    bool OpenItem_Action();
    bool DefaultsItem_Action();
    bool SaveItem_Action();
    bool About_Action();
    bool FilePageSetupItem_Action();
    bool FilePrintItem_Action();
    // False when the picture could not be written (already reported).
    bool FileExportItem_Action();

    // Who starts a load: one at start-up finds no edits to ask about.
    enum class LoadStart { ByPerson, AtStartUp };

    // Shared operations, each defined by its subsystem's own files.
    void SetDefaults();
    void OpenCFGFile(const std::optional<QString> &cfgFile, LoadStart start = LoadStart::ByPerson);
    bool SaveSETFile(bool doSave);
    QString GetDABName(bool isEnsemble, int channelIndex, int lastOffset);
    bool ClosingDialog();
    void SetPagePanel(int pageIndex);
    void UpdateSetupPanel();
    void UpdateActiveListBox();

    // Every load the shell itself starts (start-up, desktop, Open item,
    // start-up timer) goes through here.
    void startLoad(const std::optional<QString> &cfgFile, LoadStart start = LoadStart::ByPerson);
    // The person edited the device name read from the file: the first edit
    // asks for confirmation, and Cancel puts the file's name back.
    void confirmDeviceNameChange();
    // Tests watch the loads the shell starts; the observer runs just before each.
    using LoadObserver = std::function<void(const std::optional<QString> &)>;
    static void setLoadObserver(LoadObserver observer);

    // Whether the window starts its two timers when it is created (it does
    // unless told otherwise before creation).
    static void setTimersStartWithWindow(bool start);

    // Height of the page area (the window adds its menu bar).
    int pageAreaHeight() const;
    // True once Event_Opening has run to its end.
    bool hasOpened() const { return m_opened; }
    // The page area drawn into a picture, as printed and exported, with
    // `scale` picture pixels per window pixel (its device pixel ratio).
    QImage pagePicture(double scale = 1.0);

    // The page setup chosen for printing; Qt has no string form of it, so the
    // layout itself is kept for the run.
    std::optional<QPageLayout> gPrinterSettings;

    // True while OpenCFGFile runs (its alerts may be open); the timers and a
    // second load wait for it.
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading) { m_loading = loading; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    MainWindow();
    void CreateControls();
    // Page requests and drops of every page, the Setup page's own signals.
    void ConnectPages();
    void AddMenuHandlers();
    bool Event_CancelClosing();
    // Asks `question` with Save, Don't Save and Cancel when a loaded file has
    // unsaved changes. True when the caller may go on: nothing unsaved,
    // "Don't Save", or a save that went through.
    bool offerToSave(const QString &question);
    void Event_Opening();
    void Event_Resized();
    void Event_Closing();
    // Sets the window so that the page area has these heights.
    void setPageAreaHeights(int maximum, int height);
    // A modal dialog is open or a load runs: the timers wait.
    bool timersHeld() const;

    QStackedWidget *m_pagePanel = nullptr;
    Container_Setup *m_setup = nullptr;
    Container_Basic *m_basic = nullptr;
    Container_DAB *m_dab = nullptr;
    Container_Info *m_info = nullptr;
    QTimer *m_hotKeyWatchTimer = nullptr;
    QTimer *m_openingDropTimer = nullptr;
    MainMenuBar *m_menus = nullptr;
    bool m_loading = false;
    bool m_opened = false;
};
