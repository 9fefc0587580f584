#include "app/MainWindow.h"

QString MainWindow::GetDABName(bool isEnsemble, int channelIndex, int lastOffset)
{
    Q_UNUSED(isEnsemble);
    Q_UNUSED(channelIndex);
    Q_UNUSED(lastOffset);
    return {};
}
