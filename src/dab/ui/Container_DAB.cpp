/*
 * Builds the DAB page and keeps its two lists in step with the DAB station tables in ConfigState.
 * The scanned list shows one bold row per channel that carries an ensemble. Its station rows exist
 * only while that row is expanded, and their check boxes select stations within a minimum of one
 * and a maximum of kMaxActive. The active list is redrawn from the live order table after every
 * selection, dial toggle or drag. Widget edits made by the code itself run inside a CodeChange,
 * whose counter makes the itemChanged handler ignore them, so only the user's clicks reach
 * DABScanListBox_CellAction.
 */
#include "dab/ui/Container_DAB.h"

#include "app/ConfigState.h"
#include "app/ui/Ui.h"
#include "dab/DabTables.h"
#include "dab/ui/DabListBox.h"
#include "panels/ui/PanelControls.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

namespace {

constexpr int kListTop = 62;
constexpr int kListHeight = 445;
// Space kept under both lists when resizeEvent stretches them with the page.
constexpr int kListBottomGap = pages::kPageHeight - kListTop - kListHeight;

const QString kActiveListTooltip =
    QStringLiteral("Double click on any object on this side to toggle between wavelength and frequency display");
const QString kDragTooltip = QStringLiteral("Drag stations to desired order");

// UTF-8 and UCS-2 labels keep the radio's zero filler; it is not drawn.
QString shown(const QString &name)
{
    // Removes every NUL character, wherever it sits, from a copy of the name.
    return QString(name).remove(QChar(u'\0'));
}

// The channel of an ensemble row (a top-level row); -1 for any other row.
int channelOf(const QTreeWidgetItem *row)
{
    // Top-level rows carry their channel in TagRole while station rows carry their slot there, so
    // the parent test keeps a slot from being read as a channel.
    if (!row || row->parent())
        return -1;
    const int channel = row->data(0, Container_DAB::TagRole).toInt();
    return channel >= 0 && channel < kChannelCount ? channel : -1;
}

QLabel *makeCountLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                       const QString &tooltip)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(tooltip);
    return label;
}

QCheckBox *makeRequestBox(QWidget *parent, const char *name, int left, const QString &caption,
                          const QString &tooltip)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // Both request boxes share the top row at y 10; only their left edge differs.
    box->setGeometry(left, 10, 130, 20);
    box->setToolTip(tooltip);
    return box;
}

void designList(DabListBox *list, const char *name, int left, const QString &tooltip)
{
    list->setObjectName(QLatin1String(name));
    list->setGeometry(left, kListTop, 283, kListHeight);
    list->setHeaderHidden(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Double clicks are taken by the sort and dial toggles, so they must not also expand a row.
    list->setExpandsOnDoubleClick(false);
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    list->setToolTip(tooltip);
}

} // namespace

// Counts nested stretches in which the code itself edits the scanned list. The constructor and
// destructor pair the increment with the decrement, so an early return still rearms the
// itemChanged handler.
struct Container_DAB::CodeChange {
    explicit CodeChange(Container_DAB &page) : m_page(page) { ++m_page.m_codeChanges; }
    ~CodeChange() { --m_page.m_codeChanges; }
    Container_DAB &m_page;
};

Container_DAB::Container_DAB(ConfigState &state, QWidget *parent) : PanelPage(parent), m_state(state)
{
    setMinimumSize(pages::kPageWidth, pages::kPageHeight);

    BasicButton = new PageButton(QStringLiteral("Basic Settings"), this);
    BasicButton->setObjectName(QStringLiteral("BasicButton"));
    BasicButton->setGeometry(231, 10, 104, 20);
    BasicButton->setToolTip(QStringLiteral("Return to Basic Settings Panel"));

    DABActiveCntLabel = makeCountLabel(this, "DABActiveCntLabel", QRect(289, 35, 271, 20),
                                       QStringLiteral("Active DAB/DAB+ Stations: 0"),
                                       QStringLiteral("Current number of active DAB/DAB+ stations selected"));

    DABScanListBox = new DabListBox(this);
    designList(DABScanListBox, "DABScanListBox", 0,
               QStringLiteral("Double click on any object on this side to toggle sort order between "
                              "alphabetical and as scanned"));
    DABScanListBox->setColumnCount(1);
    // Station rows set IndentRole to 2, or to 3 for a secondary component, for this delegate.
    DABScanListBox->setItemDelegate(new DabIndentDelegate(DABScanListBox));

    DABScanCntLabel = makeCountLabel(this, "DABScanCntLabel", QRect(6, 35, 271, 20),
                                     QStringLiteral("Scanned DAB/DAB+ Stations: 0"),
                                     QStringLiteral("Total number of DAB/DAB+ stations found during scan"));

    DABActiveListBox = new DabListBox(this);
    // The active list starts at x 282, one pixel inside the scanned list's 283-pixel width, on the
    // separator's column.
    designList(DABActiveListBox, "DABActiveListBox", 282, kActiveListTooltip);
    DABActiveListBox->setColumnCount(2);
    DABActiveListBox->setColumnWidth(0, 120);
    DABActiveListBox->setColumnWidth(1, 163);
    DABActiveListBox->setRootIsDecorated(false);
    DABActiveListBox->setItemsExpandable(false);

    Separator1 = new QFrame(this);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::VLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(282, 62, 2, 965);

    DABScanCheckBox = makeRequestBox(this, "DABScanCheckBox", 45, QStringLiteral("Rescan Stations"),
                                     QStringLiteral("Rescan for DAB/DAB+ stations"));
    DABClearCheckBox = makeRequestBox(this, "DABClearCheckBox", 393, QStringLiteral("Clear All Stations"),
                                      QStringLiteral("Clear all DAB/DAB+ stations from radio"));

    connect(BasicButton, &QPushButton::clicked, this, &Container_DAB::BasicButton_Pressed);
    connect(DABScanListBox, &QTreeWidget::itemExpanded, this, &Container_DAB::DABScanListBox_RowExpanded);
    connect(DABScanListBox, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row, int column) {
        // Checks and texts set by the page itself also emit itemChanged; the counter tells them
        // apart from the user's clicks.
        if (m_codeChanges == 0)
            DABScanListBox_CellAction(row, column);
    });
    connect(DABScanListBox, &DabListBox::doublePressed, this, &Container_DAB::DABScanListBox_DoublePressed);
    connect(DABScanListBox, &QTreeWidget::itemCollapsed, this, &Container_DAB::DABScanListBox_RowCollapsed);
    connect(DABActiveListBox, &DabListBox::doublePressed, this, &Container_DAB::DABActiveListBox_DoublePressed);
    connect(DABActiveListBox, &DabListBox::rowDropped, this, &Container_DAB::activeListDropped);
    connect(DABActiveListBox, &DabListBox::dragRowStarted, this, &Container_DAB::DABActiveListBox_DragRow);
    // clicked: only the user's clicks ask; boxes set by code ask nothing.
    connect(DABScanCheckBox, &QCheckBox::clicked, this, &Container_DAB::DABScanCheckBox_ValueChanged);
    connect(DABClearCheckBox, &QCheckBox::clicked, this, &Container_DAB::DABClearCheckBox_ValueChanged);

    // Return presses the Basic button while this page shows.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *returnKey = new QShortcut(QKeySequence(key), this);
        returnKey->setContext(Qt::WindowShortcut);
        connect(returnKey, &QShortcut::activated, BasicButton, &QPushButton::click);
    }

    // A value of -1 means no drag has started, so a drop before any drag is refused.
    m_state.gDragRowIndex = -1;
    acceptCfgDrops();
}

void Container_DAB::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The lists grow and shrink with the page; everything else stays put.
    const int listHeight = std::max(0, height() - kListTop - kListBottomGap);
    // Example: at a height equal to pages::kPageHeight the lists get exactly kListHeight, 445
    // pixels. std::max keeps a very short page from giving a negative height.
    DABScanListBox->setGeometry(0, kListTop, 283, listHeight);
    DABActiveListBox->setGeometry(282, kListTop, 283, listHeight);
}

void Container_DAB::BasicButton_Pressed() { emit pageRequested(pages::PageBasic); }

// ---- Scanned list

void Container_DAB::rebuildChannelRows()
{
    const ConfigState &state = m_state;
    // Clearing and refilling the list emits item signals that must not count as user selections.
    CodeChange building(*this);
    DABScanListBox->clear();
    // Rows are added in channel order, so rebuilding also undoes an earlier alphabetical sort.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!dab::hasEnsemble(state.dab.gDABFileBits, channel))
            continue;
        auto *row = new DabRowItem;
        row->setText(0, shown(state.dab.gDABFileNames.at(channel)[0]));
        QFont bold = row->font(0);
        bold.setBold(true);
        row->setFont(0, bold);
        row->setData(0, TagRole, channel);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        // The row joins the tree before setExpanded, because Qt expands an item, and emits
        // itemExpanded for it, only when the item belongs to a tree.
        DABScanListBox->addTopLevelItem(row);
        if (state.gDABExpandedRows.at(channel))
            row->setExpanded(true);   // the expansion handler adds its stations
    }
}

void Container_DAB::sortIfAlphabetical()
{
    if (m_state.gDABStationSort && !m_state.gDABnameAbort)
        DABScanListBox->sortItems(0, Qt::AscendingOrder);
}

void Container_DAB::DABScanListBox_RowExpanded(QTreeWidgetItem *row)
{
    const int channel = channelOf(row);
    if (channel < 0)
        return;
    ConfigState &state = m_state;
    // The flag is recorded before the rows are made, so a rebuild re-expands this channel.
    state.gDABExpandedRows.at(channel) = true;
    CodeChange building(*this);
    // Station rows are made afresh at every expansion, so none is doubled.
    qDeleteAll(row->takeChildren());
    const auto &bits = state.dab.gDABFileBits.at(channel);
    // Slots are filled from 1 without gaps, so the first zero byte ends the channel's stations.
    for (int slot = 1; slot <= kMaxStationSlot && bits.at(slot) != 0; ++slot) {
        const std::uint8_t flags = bits.at(slot);
        auto *station = new DabRowItem;
        station->setText(0, shown(state.dab.gDABFileNames.at(channel).at(slot)));
        station->setData(0, DabIndentDelegate::IndentRole, (flags & dab::kStationSecondary) ? 3 : 2);
        // DABScanListBox_CellAction reads this slot back to find the station's flag byte.
        station->setData(0, TagRole, slot);
        station->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                          | Qt::ItemNeverHasChildren);
        // This is set inside the CodeChange, so showing a station's stored state is not taken as
        // the user toggling it.
        station->setCheckState(0, (flags & dab::kStationSelected) ? Qt::Checked : Qt::Unchecked);
        row->addChild(station);
    }
    sortIfAlphabetical();
}

void Container_DAB::DABScanListBox_RowCollapsed(QTreeWidgetItem *row)
{
    const int channel = channelOf(row);
    if (channel < 0)
        return;
    // Cleared so that rebuildChannelRows leaves this channel collapsed.
    m_state.gDABExpandedRows.at(channel) = false;
    CodeChange removing(*this);
    qDeleteAll(row->takeChildren());
}

void Container_DAB::DABScanListBox_DoublePressed()
{
    ConfigState &state = m_state;
    if (state.gDABnameAbort)
        return;
    state.gDABStationSort = !state.gDABStationSort;
    rebuildChannelRows();
}

// ---- Station selection

void Container_DAB::setChecked(QTreeWidgetItem *row, bool checked)
{
    // Putting a refused box back must not re-enter DABScanListBox_CellAction.
    CodeChange putBack(*this);
    row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void Container_DAB::DABScanListBox_CellAction(QTreeWidgetItem *row, int column)
{
    Q_UNUSED(column);
    // Only checkable station rows act; ensemble rows return here.
    if (!row || !row->parent() || !(row->flags() & Qt::ItemIsUserCheckable))
        return;
    const int channel = channelOf(row->parent());
    const int slot = row->data(0, TagRole).toInt();
    if (channel < 0 || slot < 1 || slot > kMaxStationSlot)
        return;
    ConfigState &state = m_state;
    std::uint8_t &flags = state.dab.gDABFileBits.at(channel).at(slot);
    // flags refers into the table itself, so the changes below land directly in ConfigState.
    const bool selecting = row->checkState(0) == Qt::Checked;
    // A box that already agrees with its station changes nothing.
    if (selecting != ((flags & dab::kStationSelected) != 0)) {
        if (selecting) {
            // Example: with kMaxActive stations already selected, checking one more beeps and
            // unchecks the box, and the count and the flag stay as they were.
            if (state.dab.gDABActiveCnt < kMaxActive) {
                ++state.dab.gDABActiveCnt;
                flags |= dab::kStationSelected;
            } else {
                BeepAlert(QStringLiteral("Maximum of ") + QString::number(kMaxActive)
                          + QStringLiteral(" DAB/DAB+ stations may be selected!"));
                setChecked(row, false);
            }
        } else {
            // The last selected station cannot be unchecked: with a count of 1 the box is checked
            // again.
            if (state.dab.gDABActiveCnt > 1) {
                --state.dab.gDABActiveCnt;
                flags &= static_cast<std::uint8_t>(~dab::kStationSelected);
            } else {
                BeepAlert(QStringLiteral("At least one DAB/DAB+ stations must be selected!"));
                setChecked(row, true);
            }
        }
    }
    // The order table follows the selection here, so drawing the list never changes it.
    dab::updateOrderTable(state.gCFGVersion, state.dab.gDABFileBits, state.dab.gDABActiveCnt,
                          state.dab.gDABReorderTbl);
    // Redraws the active list and its count label from the table just updated.
    UpdateActiveListBox();
}

// ---- Active list

void Container_DAB::UpdateActiveListBox()
{
    const ConfigState &state = m_state;
    DABActiveCntLabel->setText(dab::activeCountText(state.dab.gDABActiveCnt));
    // With no selected station, the list is emptied without asking dab::activeRows for rows.
    if (state.dab.gDABActiveCnt <= 0) {
        fillActiveList({});
        return;
    }
    fillActiveList(dab::activeRows(state.dab.gDABReorderTbl, state.dab.gDABNames, state.dab.gDABActiveCnt,
                                   state.gDABDialType));
}

void Container_DAB::fillActiveList(const QList<dab::ActiveRow> &rows)
{
    // The list is rebuilt from scratch, with one drag-enabled row per entry, in the order given.
    DABActiveListBox->clear();
    for (const dab::ActiveRow &active : rows) {
        auto *row = new DabRowItem(DABActiveListBox);
        row->setText(0, active.position);
        row->setTextAlignment(0, Qt::AlignCenter);
        row->setText(1, shown(active.name));
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren);
    }
}

void Container_DAB::setActiveListReordering(bool allowed)
{
    DABActiveListBox->setRowReordering(allowed);
    // Formats that allow reordering put the drag hint above the double-click hint.
    DABActiveListBox->setToolTip(allowed ? kDragTooltip + QStringLiteral("\n\n") + kActiveListTooltip
                                         : kActiveListTooltip);
}

void Container_DAB::DABActiveListBox_DoublePressed()
{
    // The flipped flag reaches dab::activeRows on the redraw that follows.
    m_state.gDABDialType = !m_state.gDABDialType;
    UpdateActiveListBox();
}

bool Container_DAB::DABActiveListBox_DragRow(int row)
{
    // Only the starting row is remembered; the reorder happens on the drop.
    m_state.gDragRowIndex = row;
    return false;
}

void Container_DAB::activeListDropped(int insertionRow)
{
    // The view counts the insertion point before the dragged row is taken out.
    const int start = m_state.gDragRowIndex;
    // Example: dragging row 1 to insertion point 4, between rows 3 and 4, gives target 3, the
    // place row 4 moves to once row 1 is out. Dragging row 4 to insertion point 1 keeps 1.
    DABActiveListBox_DragReorderRows(insertionRow > start ? insertionRow - 1 : insertionRow);
}

bool Container_DAB::DABActiveListBox_DragReorderRows(int dropPosition)
{
    ConfigState &state = m_state;
    const int rows = DABActiveListBox->topLevelItemCount();
    const int start = state.gDragRowIndex;
    state.gDragRowIndex = -1;   // every drop needs a drag of its own
    if (start < 0 || start >= rows)
        return false;
    // A drop below the last row puts the station last.
    const int target = std::clamp(dropPosition, 0, rows - 1);
    // Only the live order table moves; the redraw then shows the new order.
    dab::moveOrderEntry(state.dab.gDABReorderTbl, start, target);
    UpdateActiveListBox();
    return true;
}

// ---- Page fill after a load

void Container_DAB::showLoadedTables()
{
    ConfigState &state = m_state;
    // A load with no selected station empties the scanned list and shows the no-stations text
    // instead of a count.
    if (state.dab.gDABActiveCnt == 0) {
        // Nothing is listed, so the expansion flags stay as the preferences had them.
        CodeChange clearing(*this);
        DABScanListBox->clear();
        DABScanCntLabel->setText(QStringLiteral("No stations found!"));
    } else {
        // Expansion flags of channels without an ensemble are dropped, so only listed channels
        // keep one.
        for (int channel = 0; channel < kChannelCount; ++channel)
            if (!dab::hasEnsemble(state.dab.gDABFileBits, channel))
                state.gDABExpandedRows.at(channel) = false;
        rebuildChannelRows();
        DABScanCntLabel->setText(QStringLiteral("Scanned DAB/DAB+ Stations: ")
                                 + QString::number(state.dab.gDABScanCnt));
        sortIfAlphabetical();
    }
    // Rows can be dragged only in formats from dab::kFirstReorderVersion on.
    setActiveListReordering(state.gCFGVersion >= dab::kFirstReorderVersion);
    UpdateActiveListBox();
}

// ---- Requests

void Container_DAB::resetRequests(bool enabled)
{
    // setChecked does not emit clicked, so resetting the boxes asks for no confirmation.
    clearRequests();
    DABScanCheckBox->setEnabled(enabled);
    DABClearCheckBox->setEnabled(enabled);
}

void Container_DAB::clearRequests()
{
    DABScanCheckBox->setChecked(false);
    DABClearCheckBox->setChecked(false);
}

bool Container_DAB::scanRequested() const { return DABScanCheckBox->isChecked(); }

bool Container_DAB::clearRequested() const { return DABClearCheckBox->isChecked(); }

void Container_DAB::DABScanCheckBox_ValueChanged()
{
    // Both requests go through confirmRequest with their caution text; only the clear request
    // passes a second text.
    confirmRequest(DABScanCheckBox, QStringLiteral("CAUTION! This will start a Rescan for DAB/DAB+ stations."), {});
}

void Container_DAB::DABClearCheckBox_ValueChanged()
{
    confirmRequest(DABClearCheckBox, QStringLiteral("CAUTION! This will clear all DAB/DAB+ stations from radio!"),
                   QStringLiteral("A Rescan will be required."));
}
