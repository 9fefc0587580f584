#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QMessageBox;
class QWidget;
class QPageLayout;
class QPrinter;
class QUrl;

// The one seam through which the program talks to the person: modal
// messages, the beep and the file choosers. The real implementation uses
// Qt's dialogs; tests install a scripted one.
class Ui {
public:
    enum class Icon { None, Caution };

    struct Message {
        Icon icon = Icon::Caution;
        QString text;
        QString explanation;
        QStringList buttons{QStringLiteral("OK")};  // captions, left to right in reading order
        int defaultButton = 0;                      // index into buttons
        int escapeButton = -1;                      // pressed by Escape; -1: Escape does nothing
        int cancelButton = -1;                      // the one that cancels (and closing the box means)
    };

    virtual ~Ui() = default;

    // Shows a modal message; returns the index of the button pressed.
    int ask(const Message &message);
    void beep();
    // Empty result: the person cancelled.
    // `folder`: where the dialog starts; empty for the dialog's own choice.
    QString chooseOpenFile(const QString &caption, const QString &folder, const QString &filter);
    // A name typed without a suffix gets `defaultSuffix`, and the question
    // whether to replace an existing file is asked about that final name.
    QString chooseSaveFile(const QString &caption, const QString &suggestedName, const QString &filter,
                           const QString &defaultSuffix);
    // The page-setup dialog, starting from `layout`; true when confirmed,
    // with `layout` changed to the choice.
    bool pageSetup(QPageLayout &layout);
    // The print dialog for `printer`; true when confirmed (the printer is
    // then set up for the job).
    bool choosePrinter(QPrinter &printer);
    // Opens a web address in the default browser.
    void openUrl(const QUrl &url);

    // True while a modal dialog of this seam is open.
    bool modalOpen() const { return m_modalDepth > 0; }

protected:
    virtual int doAsk(const Message &message) = 0;
    virtual void doBeep() = 0;
    virtual QString doChooseOpenFile(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString doChooseSaveFile(const QString &caption, const QString &suggestedName, const QString &filter,
                                     const QString &defaultSuffix) = 0;
    // The defaults cancel and open nothing.
    virtual bool doPageSetup(QPageLayout &layout);
    virtual bool doChoosePrinter(QPrinter &printer);
    virtual void doOpenUrl(const QUrl &url);

private:
    struct ModalScope;
    int m_modalDepth = 0;
};

// The box the Qt seam shows for `message`, built but not shown: buttons left
// to right, the cancel button with the cancel role, the labels wide enough
// that a sentence of explanation takes a line or two.
QMessageBox *buildMessageBox(const Ui::Message &message, QWidget *parent);

// The save dialog the Qt seam shows, built but not shown. It is Qt's own:
// that one adds the default suffix before it asks whether to replace a file,
// while a native one asks about the name as typed.
QFileDialog *buildSaveDialog(const QString &caption, const QString &suggestedName, const QString &filter,
                             const QString &defaultSuffix, QWidget *parent);

// The seam in use; the Qt one unless a test installed another.
Ui &ui();
// Installs `replacement` (not owned); nullptr restores the Qt seam.
void setUi(Ui *replacement);

// A beep, then a caution alert with the single button "OK".
void BeepAlert(const QString &message, const QString &explanation = {});
// A caution dialog with "OK" and "Cancel"; true only for "OK".
bool CautionConfirm(const QString &message, const QString &explanation, bool cancelIsDefault);
