#pragma once

#include "dab/ActiveList.h"
#include "panels/ui/PanelPage.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class DabListBox;
struct ConfigState;

// The DAB station lists: the scanned stations by ensemble on the left, the
// active stations in dial order on the right, and the two requests. The page
// works on the DAB state the window hands it: the station selection, the
// active order and the list display options are its own subsystem's.
class Container_DAB : public PanelPage {
    Q_OBJECT
public:
    explicit Container_DAB(ConfigState &state, QWidget *parent = nullptr);

    // Row tag (channel index on an ensemble row, slot on a station row).
    static constexpr int TagRole = Qt::UserRole;

    // Fills the page from the station tables after a load: the ensemble
    // rows (or "No stations found!"), the scanned count, the sort, the
    // active list's reordering and tooltip for the format version, and the
    // active list itself.
    void showLoadedTables();
    // Removes every row of the scanned list and adds one ensemble row per
    // channel with stations, expanding those remembered as expanded.
    void rebuildChannelRows();
    // Sorts the scanned list when alphabetical order is on and the names
    // are real.
    void sortIfAlphabetical();
    // Reordering the active list by dragging (format 5 on) and its tooltip.
    void setActiveListReordering(bool allowed);
    // Both request boxes unchecked (asking nothing) and enabled as told.
    void resetRequests(bool enabled);
    // Both request boxes unchecked, their enabled state kept.
    void clearRequests();
    bool scanRequested() const;
    bool clearRequested() const;
    // Rewrites the count label and the active list from the state; changes
    // no state.
    void UpdateActiveListBox();
    // Replaces the active list's rows.
    void fillActiveList(const QList<dab::ActiveRow> &rows);

    // Handlers.
    void BasicButton_Pressed();
    void DABScanListBox_RowExpanded(QTreeWidgetItem *row);
    void DABScanListBox_RowCollapsed(QTreeWidgetItem *row);
    void DABScanListBox_CellAction(QTreeWidgetItem *row, int column);
    void DABScanListBox_DoublePressed();
    void DABActiveListBox_DoublePressed();
    bool DABActiveListBox_DragRow(int row);
    // `dropPosition`: the row the dragged row is to have after the move.
    bool DABActiveListBox_DragReorderRows(int dropPosition);
    void DABScanCheckBox_ValueChanged();
    void DABClearCheckBox_ValueChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void activeListDropped(int insertionRow);
    void setChecked(QTreeWidgetItem *row, bool checked);

    ConfigState &m_state;
    QPushButton *BasicButton = nullptr;
    QLabel *DABActiveCntLabel = nullptr;
    DabListBox *DABScanListBox = nullptr;
    QLabel *DABScanCntLabel = nullptr;
    DabListBox *DABActiveListBox = nullptr;
    QFrame *Separator1 = nullptr;
    QCheckBox *DABScanCheckBox = nullptr;
    QCheckBox *DABClearCheckBox = nullptr;

    // Changes the page makes to the scanned list's rows are not the user's.
    int m_codeChanges = 0;
    struct CodeChange;
};
