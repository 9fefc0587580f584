/*
 * Defines MainWindow::OpenCFGFile, whose body leaves its optional path argument unused.
 */
#include "app/MainWindow.h"

void MainWindow::OpenCFGFile(const std::optional<QString> &cfgFile)
{
    Q_UNUSED(cfgFile);
}
