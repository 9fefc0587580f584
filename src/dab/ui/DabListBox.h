#pragma once

#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// The list boxes of the DAB page. A double click anywhere in the list is
// reported (also on an empty list). Row reordering, where allowed, never
// moves rows itself: it reports the drag's start row and the drop's
// insertion point, and the page rebuilds the rows from its tables.
class DabListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit DabListBox(QWidget *parent = nullptr);

    // Allows or forbids reordering rows by dragging them.
    void setRowReordering(bool allowed);
    bool rowReordering() const { return m_reordering; }

    // Row index (before the move) at which a dragged row would be inserted
    // for a drop at `pos` in the viewport: 0..topLevelItemCount().
    int insertionRowAt(const QPoint &pos) const;

signals:
    void doublePressed();
    void dragRowStarted(int row);
    void rowDropped(int insertionRow);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_reordering = false;
};

// A row of a DAB list: sorts by its text as the user's language orders
// words (letter case and accents second), then by code points, so that the
// order is total.
class DabRowItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override;
};

// Draws a station row one step further in when its indentation level says
// so (a secondary service component), and frames its check box in the
// list's own colours so that the box stays in sight in any palette.
class DabIndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int IndentRole = Qt::UserRole + 1;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QStyleOptionViewItem shifted(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};
