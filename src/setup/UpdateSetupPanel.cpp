/*
 * Gives MainWindow::UpdateSetupPanel a body that does nothing when called.
 */
#include "app/MainWindow.h"

void MainWindow::UpdateSetupPanel()
{
}
