#include "app/ui/App.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Ui.h"
#include "dab/DabLabels.h"

// Decodes the label at gDABnamePtr of the file in gRawFileData and moves the
// pointer on. A caller starts the names area by setting gDABnamePtr to the
// header length and clearing gDABnameAbort, which also rearms the one alert.
// A load does not come here: it walks a copy of the area (dab::readName) and
// commits the pointer and flags only when its table was accepted.
QString MainWindow::GetDABName(bool isEnsemble, int channelIndex, int lastOffset)
{
    App &state = app();
    dab::NamesArea area{state.gDABnamePtr, state.gDABnameAbort, false};
    const dab::NameRead read = dab::readName(state.gRawFileData, state.gCFGVersion, state.gEnsembleNamesTable,
                                             area, isEnsemble, channelIndex, lastOffset, state.gDABScanCnt);
    state.gDABnamePtr = area.cursor;
    state.gDABnameAbort = area.abandoned;
    state.gDABSecondaryComp = area.secondary;
    if (read.alert)
        BeepAlert(dab::kStaleNamesMessage);
    return read.text;
}
