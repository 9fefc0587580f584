// The window's timers, its menu actions, printing and picture export.
#include "app/ui/MainWindow.h"

#include "app/ui/App.h"
#include "app/AppInfo.h"
#include "app/ui/KeyState.h"
#include "app/ui/MainMenuBar.h"
#include "app/PrintPlacement.h"
#include "app/SafeFile.h"
#include "app/ui/Ui.h"
#include "setup/ui/Container_Setup.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

// Retries are 100 ms apart, shorter than the first 250 ms wait.
constexpr int kOpeningDropRetryMs = 100;

// Runs the matching slot of the focused text field, if a text field has the focus.
template <typename LineEditSlot, typename TextEditSlot>
void onFocusedText(LineEditSlot lineEditSlot, TextEditSlot textEditSlot)
{
    // qobject_cast yields null for a null or non-text focus, so the command then does nothing.
    // QTextEdit and QPlainTextEdit share the generic slot because their methods have the same
    // names.
    QWidget *focused = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focused))
        lineEditSlot(line);
    else if (auto *text = qobject_cast<QTextEdit *>(focused))
        textEditSlot(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focused))
        textEditSlot(plain);
}

} // namespace

// ---------------------------------------------------------------- timers

void MainWindow::HotKeyWatchTimer_Action()
{
    if (timersHeld())
        return;
    const KeyState &keys = keyState();
    const Qt::KeyboardModifiers modifiers = keys.modifiers();
    // Alt and Shift together with K and W must all be down at one 100 ms poll.
    if (!(modifiers & Qt::AltModifier) || !(modifiers & Qt::ShiftModifier))
        return;
    if (!keys.letterDown(Qt::Key_K) || !keys.letterDown(Qt::Key_W))
        return;
    // While Setup already shows, held keys do not reopen it or ask again.
    if (m_pagePanel->currentIndex() == PageSetup)
        return;

    // The Setup view is refreshed and the previous page saved before switching, so both Cancel and
    // the Setup page's exit return there.
    UpdateSetupPanel();
    app().gLastPanel = m_pagePanel->currentIndex();
    SetPagePanel(PageSetup);
    m_setup->parkFocus();
    const bool confirmed = CautionConfirm(
        QStringLiteral("CAUTION! Making changes to the QMX Setup variables may cause erratic operation of the radio!"),
        QStringLiteral("Note: This panel must be open when performing a Save for the Setup variables to be "
                       "included in the ~QK_QMX.SET file."),
        false);
    if (!confirmed)
        SetPagePanel(app().gLastPanel);
}

void MainWindow::Wait_for_app_opening_drop_Action()
{
    // Held off by a dialog or a load, it acts once as soon as they are over.
    if (timersHeld()) {
        // start(msec) also replaces the 250 ms interval. Being single shot, the timer is rearmed
        // at each poll until nothing holds it.
        m_openingDropTimer->start(kOpeningDropRetryMs);
        return;
    }
    // Acts only when no file is open. With no path the Open dialog shows, and AtStartUp skips the
    // save question.
    if (!app().gData_FI)
        startLoad(std::nullopt, LoadStart::AtStartUp);
}

// ---------------------------------------------------------------- menus

void MainWindow::AddMenuHandlers()
{
    // The bool results of the menu actions are discarded by these connections.
    connect(m_menus->OpenItem, &QAction::triggered, this, &MainWindow::OpenItem_Action);
    connect(m_menus->DefaultsItem, &QAction::triggered, this, &MainWindow::DefaultsItem_Action);
    connect(m_menus->SaveItem, &QAction::triggered, this, &MainWindow::SaveItem_Action);
    connect(m_menus->About, &QAction::triggered, this, &MainWindow::About_Action);
    connect(m_menus->FilePageSetupItem, &QAction::triggered, this, &MainWindow::FilePageSetupItem_Action);
    connect(m_menus->FilePrintItem, &QAction::triggered, this, &MainWindow::FilePrintItem_Action);
    connect(m_menus->FileExportItem, &QAction::triggered, this, &MainWindow::FileExportItem_Action);
    // Quitting goes through the window's closing, which may keep it open.
    connect(m_menus->FileQuit, &QAction::triggered, this, &QWidget::close);

    // Each Edit item acts only on the focused text field.
    connect(m_menus->EditUndo, &QAction::triggered, this,
            [] { onFocusedText([](QLineEdit *e) { e->undo(); }, [](auto *e) { e->undo(); }); });
    connect(m_menus->EditCut, &QAction::triggered, this,
            [] { onFocusedText([](QLineEdit *e) { e->cut(); }, [](auto *e) { e->cut(); }); });
    connect(m_menus->EditCopy, &QAction::triggered, this,
            [] { onFocusedText([](QLineEdit *e) { e->copy(); }, [](auto *e) { e->copy(); }); });
    connect(m_menus->EditPaste, &QAction::triggered, this,
            [] { onFocusedText([](QLineEdit *e) { e->paste(); }, [](auto *e) { e->paste(); }); });
    // QLineEdit::del removes the selection or the character after the cursor; text edits remove
    // only the selection, through a cursor copy that is set back.
    connect(m_menus->EditClear, &QAction::triggered, this, [] {
        onFocusedText([](QLineEdit *e) { e->del(); },
                      [](auto *e) {
                          QTextCursor cursor = e->textCursor();
                          cursor.removeSelectedText();
                          e->setTextCursor(cursor);
                      });
    });
    connect(m_menus->EditSelectAll, &QAction::triggered, this,
            [] { onFocusedText([](QLineEdit *e) { e->selectAll(); }, [](auto *e) { e->selectAll(); }); });
}

bool MainWindow::OpenItem_Action()
{
    startLoad(std::nullopt);
    return false;
}

bool MainWindow::DefaultsItem_Action()
{
    SetDefaults();
    return false;
}

bool MainWindow::SaveItem_Action()
{
    SaveSETFile(true);
    return false;
}

// ask returns the index of the chosen button: 1 opens the website, while Enter and Escape both
// give 0.
bool MainWindow::About_Action()
{
    Ui::Message about;
    about.icon = Ui::Icon::None;
    about.text = QStringLiteral("Configuration tool for radios equipped with an QMX 3.x and WPX/USB 3.x.");
    about.explanation = QStringLiteral("Version ") + AppInfo::kVersionText + QLatin1Char('\n') + AppInfo::kRightsNotice;
    about.buttons = {QStringLiteral("OK"), QStringLiteral("Go to website")};
    about.defaultButton = 0;
    about.escapeButton = 0;
    if (ui().ask(about) == 1)
        ui().openUrl(QUrl(AppInfo::kMakerWebsite));
    return false;
}

// ---------------------------------------------------------------- print and export

QImage MainWindow::pagePicture(double scale)
{
    // Drawn at the scale, not enlarged afterwards: text and lines stay sharp.
    QImage picture((QSizeF(m_pagePanel->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Example: a 400x600 panel at scale 2 gives an 800x1200 image that the panel renders into at
    // 400x600.
    picture.setDevicePixelRatio(scale);
    // The white fill gives an opaque background, because an ARGB image is otherwise transparent
    // where nothing is drawn.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    m_pagePanel->render(&painter);
    return picture;
}

bool MainWindow::FilePageSetupItem_Action()
{
    // Starts from the kept layout or a new printer's default; only a confirmed dialog replaces the
    // kept layout.
    QPageLayout layout = gPrinterSettings ? *gPrinterSettings : QPrinter().pageLayout();
    if (ui().pageSetup(layout))
        gPrinterSettings = layout;
    return true;
}

bool MainWindow::FilePrintItem_Action()
{
    QPrinter printer(QPrinter::HighResolution);
    if (gPrinterSettings)
        printer.setPageLayout(*gPrinterSettings);
    printer.setDocName(windowTitle());
    // A cancelled printer choice returns without printing and without an alert.
    if (!ui().choosePrinter(printer))
        return true;

    QPainter painter;
    if (!painter.begin(&printer)) {
        BeepAlert(QStringLiteral("The page could not be printed!"),
                  QStringLiteral("Check the printer and try again."));
        return true;
    }
    // Work in points, so the picture prints at its natural size.
    const double pointScale = printer.resolution() / 72.0;
    // Example: at 1200 dpi the scale is 1200/72 ≈ 16.67, so one painter unit is one point.
    painter.scale(pointScale, pointScale);
    const QSizeF page = printer.pageRect(QPrinter::Point).size();
    // The placed width and the printer resolution set the picture's scale through
    // printedPictureScale, so the page is drawn at printer detail rather than enlarged.
    const QRectF place = placePrintedPicture(page, m_pagePanel->size());
    const QImage picture =
        pagePicture(printedPictureScale(place.width(), m_pagePanel->width(), printer.resolution()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A PDF keeps the picture as it is, not as a JPEG that blurs the text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(place, picture);
    painter.end();
    return true;
}

bool MainWindow::FileExportItem_Action()
{
    // An empty path means the dialog was cancelled: nothing is written or reported.
    const QString path = ui().chooseSaveFile(QStringLiteral("Export"), QStringLiteral("QMX Configuaration.png"),
                                             QStringLiteral("PNG image (*.png)"), QStringLiteral("png"));
    if (path.isEmpty())
        return true;
    const QImage picture = pagePicture();
    QByteArray png;
    QBuffer buffer(&png);
    // Starts as a failure with an empty reason, so a PNG that cannot be encoded takes the alert
    // path as well.
    files::Outcome written{false, QString()};
    // The picture is encoded into memory first, and files::writeFile then writes it in one call.
    if (buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"))
        written = files::writeFile(path, png);
    if (!written) {
        const QString advice = QStringLiteral("Choose another folder or name and try again.");
        BeepAlert(QStringLiteral("The picture could not be saved!"), files::explainFailure(written.reason, advice));
        return false;
    }
    return true;
}
