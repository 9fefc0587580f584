#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Ui.h"
#include "dab/DabLabels.h"

// Decodes the next label of the names area for the load in progress. The
// reader sets gDABnamePtr to the header length and clears gDABnameAbort
// before the first label of a load; that also rearms the one alert per load.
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
