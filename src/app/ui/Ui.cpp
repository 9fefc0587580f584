/*
 * Routes every dialog through Ui. Each public method forwards to a virtual do-method, and the ones
 * that show a modal dialog wrap that call in a ModalScope, so modalOpen can report an open dialog.
 * QtUi implements the do-methods with Qt dialogs placed over the active window. ui() returns
 * either QtUi or a replacement installed by setUi. BeepAlert and CautionConfirm fill in a Message
 * and hand it to ask.
 */
#include "app/ui/Ui.h"

#include "app/ui/MainWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <memory>

// The depth goes up on entry and down on exit, even when the dialog call throws. A dialog opened
// from inside another one raises it to 2.
struct Ui::ModalScope {
    explicit ModalScope(Ui &ui) : m_ui(ui) { ++m_ui.m_modalDepth; }
    ~ModalScope() { --m_ui.m_modalDepth; }
    Ui &m_ui;
};

int Ui::ask(const Message &message)
{
    ModalScope scope(*this);
    return doAsk(message);
}

// Beeping and opening a URL show no modal dialog, so they are not counted.
void Ui::beep() { doBeep(); }

QString Ui::chooseOpenFile(const QString &caption, const QString &folder, const QString &filter)
{
    ModalScope scope(*this);
    return doChooseOpenFile(caption, folder, filter);
}

QString Ui::chooseSaveFile(const QString &caption, const QString &suggestedName, const QString &filter,
                           const QString &defaultSuffix)
{
    ModalScope scope(*this);
    return doChooseSaveFile(caption, suggestedName, filter, defaultSuffix);
}

bool Ui::pageSetup(QPageLayout &layout)
{
    ModalScope scope(*this);
    return doPageSetup(layout);
}

bool Ui::choosePrinter(QPrinter &printer)
{
    ModalScope scope(*this);
    return doChoosePrinter(printer);
}

void Ui::openUrl(const QUrl &url) { doOpenUrl(url); }

// These defaults report a cancel and do nothing.
bool Ui::doPageSetup(QPageLayout &) { return false; }

bool Ui::doChoosePrinter(QPrinter &) { return false; }

void Ui::doOpenUrl(const QUrl &) {}

namespace {

// A button's place in the message's list; the box orders buttons by role.
constexpr char kButtonIndex[] = "qmxButtonIndex";

// Wide enough that one sentence takes one or two lines, never wider.
constexpr int kMessageWidth = 440;

void widenLabel(QMessageBox &box, const char *name)
{
    // The width is the text's advance plus 8, capped at 440. A 300-pixel sentence gets 308 and
    // stays on one line; a 900-pixel one gets 440 and wraps. A label Qt does not create is
    // skipped.
    if (auto *label = box.findChild<QLabel *>(QLatin1String(name)))
        label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(label->text()) + 8, kMessageWidth));
}

} // namespace

QMessageBox *buildMessageBox(const Ui::Message &message, QWidget *parent)
{
    auto *box = new QMessageBox(parent);
    box->setWindowTitle(QGuiApplication::applicationDisplayName());
    box->setIcon(message.icon == Ui::Icon::Caution ? QMessageBox::Warning : QMessageBox::NoIcon);
    box->setText(message.text);
    box->setInformativeText(message.explanation);
    QList<QPushButton *> buttons;
    for (int i = 0; i < message.buttons.size(); ++i) {
        // Only the cancel button gets RejectRole; every other button is an ActionRole.
        const auto role = i == message.cancelButton ? QMessageBox::RejectRole : QMessageBox::ActionRole;
        buttons.append(box->addButton(message.buttons[i], role));
        // The box reorders buttons by role, so the index stored here, not the button's position,
        // tells doAsk which one was pressed.
        buttons.last()->setProperty(kButtonIndex, i);
    }
    // Indices outside the list, such as -1, leave the box's own default and escape buttons in
    // place.
    if (message.defaultButton >= 0 && message.defaultButton < buttons.size())
        box->setDefaultButton(buttons[message.defaultButton]);
    if (message.escapeButton >= 0 && message.escapeButton < buttons.size())
        box->setEscapeButton(buttons[message.escapeButton]);
    widenLabel(*box, "qt_msgbox_label");
    widenLabel(*box, "qt_msgbox_informativelabel");
    return box;
}

QFileDialog *buildSaveDialog(const QString &caption, const QString &suggestedName, const QString &filter,
                             const QString &defaultSuffix, QWidget *parent)
{
    auto *dialog = new QFileDialog(parent, caption, QString(), filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(defaultSuffix);
    dialog->selectFile(suggestedName);
    return dialog;
}

namespace {

// Messages, choosers and print dialogs stand over the window the person is
// working in, or over the main window while none is active yet (a load at
// start-up).
QWidget *dialogParent()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return MainWindow::existing();
}

class QtUi final : public Ui {
protected:
    int doAsk(const Message &message) override
    {
        std::unique_ptr<QMessageBox> box(buildMessageBox(message, dialogParent()));
        box->exec();
        QAbstractButton *clicked = box->clickedButton();
        // With no clicked button the result is escapeButton, which can be -1.
        return clicked ? clicked->property(kButtonIndex).toInt() : message.escapeButton;
    }

    void doBeep() override { QApplication::beep(); }

    QString doChooseOpenFile(const QString &caption, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter);
    }

    QString doChooseSaveFile(const QString &caption, const QString &suggestedName, const QString &filter,
                             const QString &defaultSuffix) override
    {
        std::unique_ptr<QFileDialog> dialog(
            buildSaveDialog(caption, suggestedName, filter, defaultSuffix, dialogParent()));
        // Cancel returns an empty string, which callers read as "the person cancelled".
        if (dialog->exec() != QDialog::Accepted)
            return {};
        const QStringList files = dialog->selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }

    bool doPageSetup(QPageLayout &layout) override
    {
        QPrinter printer;
        // The layout goes through a temporary printer, and is copied back only when the dialog is
        // accepted.
        printer.setPageLayout(layout);
        QPageSetupDialog dialog(&printer, dialogParent());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        layout = printer.pageLayout();
        return true;
    }

    bool doChoosePrinter(QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, dialogParent());
        return dialog.exec() == QDialog::Accepted;
    }

    void doOpenUrl(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

Ui *g_replacement = nullptr;

} // namespace

Ui &ui()
{
    // The Qt seam is built on the first call and lives until the program exits.
    static QtUi qtUi;
    return g_replacement ? *g_replacement : qtUi;
}

void setUi(Ui *replacement) { g_replacement = replacement; }

void BeepAlert(const QString &message, const QString &explanation)
{
    ui().beep();
    Ui::Message alert;
    alert.text = message;
    alert.explanation = explanation;
    // Escape presses the single "OK" button, so the alert can always be dismissed.
    alert.escapeButton = 0;
    ui().ask(alert);
}

bool CautionConfirm(const QString &message, const QString &explanation, bool cancelIsDefault)
{
    Ui::Message confirm;
    confirm.text = message;
    confirm.explanation = explanation;
    confirm.buttons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
    // true makes Cancel, index 1, the default button; false makes OK the default.
    confirm.defaultButton = cancelIsDefault ? 1 : 0;
    confirm.escapeButton = 1;
    confirm.cancelButton = 1;
    // Escape and closing the box both return 1, so they count as Cancel and give false.
    return ui().ask(confirm) == 0;
}
