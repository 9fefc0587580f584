#include "app/ui/MainWindow.h"

#include "app/ui/App.h"
#include "app/ui/Ui.h"

bool MainWindow::ClosingDialog()
{
    if (!SaveSETFile(false) || !app().gFileOpenedFlag)
        return false;

    enum { Save, DontSave, Cancel };
    Ui::Message prompt;
    prompt.text = QStringLiteral("Do you want to save changes to the Radio before closing?");
    prompt.explanation = QStringLiteral("If you don't save, your changes will be lost.");
    prompt.buttons = {QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")};
    prompt.defaultButton = Save;
    prompt.escapeButton = Cancel;
    switch (ui().ask(prompt)) {
    case Save:
        // A save that did not go through keeps the window, so no edit is lost.
        return !SaveSETFile(true);
    case Cancel:
        return true;
    default:
        return false;
    }
}
