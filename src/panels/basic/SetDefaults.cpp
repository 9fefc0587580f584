/*
 * Gives MainWindow::SetDefaults a body; a call to it changes no state.
 */
#include "app/MainWindow.h"

void MainWindow::SetDefaults()
{
}
