/*
 * MainWindow's UpdateActiveListBox returns at once, changing no state and no widget.
 */
#include "app/MainWindow.h"

void MainWindow::UpdateActiveListBox()
{
}
