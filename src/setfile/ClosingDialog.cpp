/*
 * Always answers false, showing nothing and changing no state.
 */
#include "app/MainWindow.h"

bool MainWindow::ClosingDialog()
{
    return false;
}
