/*
 * Refreshes the DAB page's active list. It sets the count label, and for a positive count it
 * updates the reorder table from the loaded state before building the rows. A count of zero or
 * less empties the list.
 */
#include "app/ui/App.h"
#include "app/ui/MainWindow.h"
#include "dab/ActiveList.h"
#include "dab/ui/Container_DAB.h"

#include <QLabel>

void MainWindow::UpdateActiveListBox()
{
    App &state = app();
    Container_DAB *page = Container_DAB_Panel();
    page->DABActiveCntLabel->setText(dab::activeCountText(state.gDABActiveCnt));
    if (state.gDABActiveCnt <= 0) {
        page->fillActiveList({});
        return;
    }
    dab::updateOrderTable(state.gCFGVersion, state.gDABFileBits, state.gDABActiveCnt, state.gDABReorderTbl);
    page->fillActiveList(dab::activeRows(state.gDABReorderTbl, state.gDABNames, state.gDABActiveCnt,
                                         state.gDABDialType));
}
