/*
 * Ignores doSave and always reports false, writing no file.
 */
#include "app/MainWindow.h"

bool MainWindow::SaveSETFile(bool doSave)
{
    Q_UNUSED(doSave);
    return false;
}
