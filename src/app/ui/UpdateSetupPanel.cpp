#include "app/ui/MainWindow.h"

// An empty body: this call changes nothing.
void MainWindow::UpdateSetupPanel()
{
}
