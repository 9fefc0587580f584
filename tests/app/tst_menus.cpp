/*
 * Drives the main window's menu items and their handlers, with ScriptedUi answering dialogs and
 * recording what was shown, saved, printed, beeped and opened. Each test starts from freshStart()
 * and, in init, with no preferences file, so MainWindow::instance() builds a new window, and
 * cleanup drops it again. Output files go into a temporary directory that lives as long as the
 * test object. The tests check menu texts and shortcuts, the About box, edit items acting on the
 * focused field, page setup carried into printing, and the PDF and PNG output.
 */
#include "TestMain.h"

#include "ScriptedUi.h"
#include "ShellFixture.h"
#include "app/ui/MainMenuBar.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace shell;

// The menu bar, the About box, printing and picture export.
class TestMenus : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init()
    {
        freshStart();
        // With no preferences file at the start, the key that quitGoesThroughClosing finds can
        // only have been written by that test's quit.
        removePrefs();
    }
    void cleanup() { freshStart(); }

    void menuItems()
    {
        MainWindow &window = MainWindow::instance();
        MainMenuBar *menus = window.menus();
        QCOMPARE(window.menuBar(), static_cast<QMenuBar *>(menus));
        // The menu bar must stay inside the window rather than move to the platform's native bar.
        QVERIFY(!menus->isNativeMenuBar());
        // Separators are listed as "-" so that each expected list also fixes where the menu's
        // groups break.
        auto texts = [](QMenu *menu) {
            QStringList result;
            for (QAction *action : menu->actions())
                result << (action->isSeparator() ? QStringLiteral("-") : action->text());
            return result;
        };
        QCOMPARE(menus->FileMenu->title(), QStringLiteral("&File"));
        QCOMPARE(texts(menus->FileMenu),
                 QStringList({"Open", "Save", "-", "&Quit", "-", "&Export", "-", "&Print", "&Print Setup"}));
        QCOMPARE(texts(menus->EditMenu), QStringList({"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-",
                                                      "Defaults", "-", "Select &All"}));
        QCOMPARE(texts(menus->HelpMenu), QStringList({"About"}));
        QCOMPARE(menus->OpenItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(menus->SaveItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(menus->FileQuit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(menus->FileExportItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(menus->FilePrintItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(menus->FilePageSetupItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QCOMPARE(menus->EditSelectAll->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        // Delete and Defaults carry no key at all.
        QVERIFY(menus->EditClear->shortcut().isEmpty());
        QVERIFY(menus->DefaultsItem->shortcut().isEmpty());
    }

    void fileShortcutsWinOverTextFieldBindings()
    {
        // A field that claims every key as its own editing key, as the X11
        // bindings do for Ctrl+E on the focus field.
        class GreedyField : public QLineEdit {
        public:
            using QLineEdit::QLineEdit;
            // Accepting ShortcutOverride is how a Qt widget claims a key before shortcuts see it;
            // the File items must still fire despite that claim.
            bool event(QEvent *event) override
            {
                if (event->type() == QEvent::ShortcutOverride) {
                    event->accept();
                    return true;
                }
                return QLineEdit::event(event);
            }
        };
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        GreedyField field(window.Container_Basic_Panel());
        field.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&field));
        QTest::keyClick(&field, Qt::Key_E, Qt::ControlModifier);
        // Ctrl+E reached Export, which opened the save dialog with this suggested name.
        QCOMPARE(scripted.saveSuggestions, QStringList({"QMX Configuaration.png"}));
        QTest::keyClick(&field, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(scripted.printStarts.size(), 1);
        QTest::keyClick(&field, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(scripted.pageSetupStarts.size(), 1);
        // Editing keys stay the field's.
        field.setText(QStringLiteral("abc"));
        // Ctrl+A is not a File item, so it stays with the field, and no message is shown.
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(scripted.shown.isEmpty());
    }

    void openItemShowsOpenDialog()
    {
        ScriptedUi scripted;
        LoadSpy spy;
        MainWindow &window = MainWindow::instance();
        // Even with a file path already held in gData_FI, Open starts a load with no file (the spy
        // records nullopt), so the choice is left to the open dialog.
        app().gData_FI = QStringLiteral("/media/drive/~QK_QMX.CFG");
        window.menus()->OpenItem->trigger();
        QCOMPARE(spy.calls.size(), 1);
        QCOMPARE(spy.calls[0].file, std::nullopt);
    }

    void quitGoesThroughClosing()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        QPointer<MainWindow> alive(&window);
        // Quit hides the window at once and writes the preferences; the QPointer clears only when
        // the window is destroyed, so QTRY_VERIFY waits through the event loop for that.
        window.menus()->FileQuit->trigger();
        QVERIFY(window.isHidden());
        QVERIFY(readPrefs().contains("DAB_expand_ensemble_13F"));
        QTRY_VERIFY(alive.isNull());
    }

    void about_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opensSite");
        // The answer is the index of the pressed button: 0 is OK, 1 is "Go to website".
        QTest::newRow("OK") << 0 << false;
        QTest::newRow("Go to website") << 1 << true;
    }
    void about()
    {
        QFETCH(int, answer);
        QFETCH(bool, opensSite);
        ScriptedUi scripted;
        scripted.buttonAnswers = {answer};
        MainWindow &window = MainWindow::instance();
        // About_Action returns false for both answers; only the second opens a link, and it must
        // have an http or https scheme.
        QCOMPARE(window.About_Action(), false);
        QCOMPARE(scripted.shown.size(), 1);
        const Ui::Message &box = scripted.shown.first();
        QCOMPARE(box.icon, Ui::Icon::None);
        QCOMPARE(box.text, QStringLiteral("Configuration tool for radios equipped with an QMX 3.x and WPX/USB 3.x."));
        QVERIFY(box.explanation.startsWith(QStringLiteral("Version 1.4.0")));
        QCOMPARE(box.buttons, QStringList({"OK", "Go to website"}));
        QCOMPARE(scripted.openedUrls.size(), opensSite ? 1 : 0);
        if (opensSite)
            QVERIFY(scripted.openedUrls.first().scheme().startsWith(QStringLiteral("http")));
    }

    void editItemsActOnFocusedField()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        QLineEdit field(window.Container_Basic_Panel());
        field.setGeometry(10, 40, 200, 20);
        field.show();
        field.setText(QStringLiteral("Radio"));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&field));
        MainMenuBar *menus = window.menus();

        // Traced on "Radio": select all and copy fill the clipboard, cut empties the field, two
        // pastes give "RadioRadio", one undo takes back the last paste, and select all with Delete
        // empties it again.
        menus->EditSelectAll->trigger();
        QCOMPARE(field.selectedText(), QStringLiteral("Radio"));
        menus->EditCopy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Radio"));
        menus->EditCut->trigger();
        QCOMPARE(field.text(), QString());
        menus->EditPaste->trigger();
        menus->EditPaste->trigger();
        QCOMPARE(field.text(), QStringLiteral("RadioRadio"));
        menus->EditUndo->trigger();
        QCOMPARE(field.text(), QStringLiteral("Radio"));
        menus->EditSelectAll->trigger();
        menus->EditClear->trigger();
        QCOMPARE(field.text(), QString());
    }

    void pageSetupKeptForPrint()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        const QPageLayout chosen(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));

        // With no answer scripted, the dialog is cancelled: the handler still returns true and
        // keeps no settings.
        QVERIFY(window.FilePageSetupItem_Action());   // cancelled
        QVERIFY(!window.gPrinterSettings);

        scripted.pageSetupAnswers = {chosen};
        QVERIFY(window.FilePageSetupItem_Action());
        QVERIFY(window.gPrinterSettings);
        QVERIFY(window.gPrinterSettings->isEquivalentTo(chosen));

        // The kept A5 landscape layout is what the print dialog starts from, even though that
        // dialog is cancelled.
        QVERIFY(window.FilePrintItem_Action());       // print dialog cancelled
        QCOMPARE(scripted.printStarts.size(), 1);
        QCOMPARE(scripted.printStarts.first().pageSize().id(), QPageSize::A5);
        QCOMPARE(scripted.printStarts.first().orientation(), QPageLayout::Landscape);

        // Page setup starts from the settings kept.
        QVERIFY(window.FilePageSetupItem_Action());
        // Reopening page setup starts from the layout kept, not from defaults.
        QVERIFY(scripted.pageSetupStarts.last().isEquivalentTo(chosen));
    }

    void printWritesOnePage()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        const QString pdf = m_dir.filePath("print.pdf");
        scripted.printAnswers = {pdf};
        QVERIFY(window.FilePrintItem_Action());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Matching "/Type /Page" followed by a newline or a space counts page objects and skips
        // "/Type /Pages", so exactly one page was written.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
        QVERIFY(scripted.shown.isEmpty());

        // One picture, made at the printer's resolution (a PDF's 1200 dpi,
        // held to 600) rather than the window's 72 pixels per inch, and
        // kept lossless.
        QCOMPARE(bytes.count("/Subtype /Image"), 1);
        const qsizetype image = bytes.indexOf("/Subtype /Image");
        // Adding 7 skips "/Width " itself; the number runs up to the next newline.
        const qsizetype widthAt = bytes.indexOf("/Width ", image) + 7;
        const int width = bytes.mid(widthAt, bytes.indexOf('\n', widthAt) - widthAt).trimmed().toInt();
        QPrinter a4(QPrinter::HighResolution);
        a4.setOutputFormat(QPrinter::PdfFormat);
        // The picture is placed 566 points wide, or narrower if the A4 page rect is narrower; at
        // 600 dpi, 566 points give 566 * 600 / 72, about 4717 pixels, within 2.
        const double placed = std::min(566.0, a4.pageRect(QPrinter::Point).width());
        QVERIFY2(std::abs(width - placed * 600 / 72) <= 2, qPrintable(QString::number(width)));
        // No DCT (JPEG) stream means the picture was not stored with lossy compression.
        QVERIFY(!bytes.contains("/DCTDecode"));
        // The document is named after the window.
        QByteArray title("\xfe\xff");   // UTF-16, high byte first
        // Each character of the window title is split into its high and low bytes, so the string
        // matches the title as the PDF writes it.
        for (const QChar c : window.windowTitle()) {
            title.append(char(c.unicode() >> 8));
            title.append(char(c.unicode() & 0xFF));
        }
        QVERIFY(bytes.contains("/Title (" + title + ")"));
    }

    void pictureDrawnAtItsScale()
    {
        MainWindow &window = MainWindow::instance();
        const QImage plain = window.pagePicture();
        // At scale 1 the page area is 566 by 510; at 2.5 it is 566 * 2.5 = 1415 by 510 * 2.5 =
        // 1275, with the ratio recorded on the image.
        QCOMPARE(plain.size(), QSize(566, 510));
        const QImage sharp = window.pagePicture(2.5);
        QCOMPARE(sharp.size(), QSize(1415, 1275));
        QCOMPARE(sharp.devicePixelRatio(), 2.5);
        // Drawn at that scale, not the window's picture enlarged.
        const QImage enlarged = plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A smooth enlargement of the plain picture must differ from the picture drawn at 2.5, so
        // the scale is applied while drawing.
        QVERIFY(sharp.convertToFormat(QImage::Format_ARGB32) != enlarged.convertToFormat(QImage::Format_ARGB32));
    }

    void exportPicture_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("height");
        QTest::newRow("Basic page") << 0 << 510;
        QTest::newRow("tall DAB page") << 1 << 700;
    }
    void exportPicture()
    {
        QFETCH(int, page);
        QFETCH(int, height);
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        // A DAB window size of 700 makes page 1 that tall, while page 0 keeps its 510 height.
        app().gDABWindowSize = 700;
        window.SetPagePanel(page);
        const QString path = m_dir.filePath(QStringLiteral("page%1.png").arg(page));
        scripted.saveAnswers = {path};
        QVERIFY(window.FileExportItem_Action());
        QCOMPARE(scripted.saveSuggestions, QStringList({"QMX Configuaration.png"}));
        QCOMPARE(scripted.saveSuffixes, QStringList({"png"}));
        QImage picture(path, "PNG");
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(566, height));
        // It is the page area as drawn, not a blank picture.
        QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
                 window.pagePicture().convertToFormat(QImage::Format_ARGB32));
        // The picture must not be a single colour; the loops stop at the first pixel that differs
        // from the top-left one.
        bool varied = false;
        const QRgb first = picture.pixel(0, 0);
        for (int y = 0; y < picture.height() && !varied; ++y)
            for (int x = 0; x < picture.width() && !varied; ++x)
                varied = picture.pixel(x, y) != first;
        QVERIFY(varied);
    }

    void exportCancelledOrFailed()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        // With no save answer scripted, the dialog is cancelled and the handler returns true.
        QVERIFY(window.FileExportItem_Action());   // cancelled: nothing written, nothing said
        QVERIFY(scripted.shown.isEmpty());

        scripted.saveAnswers = {m_dir.filePath("missing/folder/x.png")};
        // A path inside a folder that does not exist cannot be written, so the handler returns
        // false, beeps once, shows one message and leaves no file.
        QVERIFY(!window.FileExportItem_Action());
        QCOMPARE(scripted.beeps, 1);
        QCOMPARE(scripted.texts(), QStringList({"The picture could not be saved!"}));
        QVERIFY(!QFile::exists(m_dir.filePath("missing/folder/x.png")));
    }
};

QMX_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
