#include "dab/ui/DabListBox.h"

#include <QApplication>
#include <QCollator>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

DabListBox::DabListBox(QWidget *parent) : QTreeWidget(parent)
{
    setRowReordering(false);
}

void DabListBox::setRowReordering(bool allowed)
{
    m_reordering = allowed;
    setDragEnabled(allowed);
    setAcceptDrops(allowed);
    viewport()->setAcceptDrops(allowed);
    setDropIndicatorShown(allowed);
    setDragDropMode(allowed ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

int DabListBox::insertionRowAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return topLevelItemCount();
    const QRect rect = visualRect(index);
    return pos.y() < rect.center().y() ? index.row() : index.row() + 1;
}

void DabListBox::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    // A list with rows shows the focus on its current row; an empty one
    // (and the lists have no frame) would show nothing at all.
    if (!hasFocus() || topLevelItemCount() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
}

void DabListBox::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    viewport()->update();
}

void DabListBox::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void DabListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    emit doublePressed();
}

void DabListBox::startDrag(Qt::DropActions)
{
    const QModelIndexList indexes = selectedIndexes();
    if (!m_reordering || indexes.isEmpty())
        return;
    emit dragRowStarted(indexes.first().row());
    // The drag carries the row only for show: the drop moves the table entry
    // and the rows are rebuilt, so nothing is removed here afterwards.
    auto *drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(indexes));
    drag->exec(Qt::MoveAction);
}

void DabListBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_reordering || event->source() != this) {
        event->ignore();   // a file: the page takes it
        return;
    }
    QTreeWidget::dragEnterEvent(event);
}

void DabListBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_reordering || event->source() != this) {
        event->ignore();
        return;
    }
    QTreeWidget::dragMoveEvent(event);
}

void DabListBox::dropEvent(QDropEvent *event)
{
    if (!m_reordering || event->source() != this) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit rowDropped(insertionRowAt(event->position().toPoint()));
}

namespace {

// One collator for the locale in use, made again when the locale changes.
const QCollator &collator()
{
    static QCollator collator = [] {
        QCollator made;
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    if (collator.locale() != QLocale()) {
        collator.setLocale(QLocale());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator;
}

} // namespace

bool DabRowItem::operator<(const QTreeWidgetItem &other) const
{
    const QString mine = text(0);
    const QString theirs = other.text(0);
    const int collated = collator().compare(mine, theirs);
    return collated != 0 ? collated < 0 : mine < theirs;
}

QStyleOptionViewItem DabIndentDelegate::shifted(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem moved(option);
    if (index.data(IndentRole).toInt() > 2) {
        const auto *view = qobject_cast<const QTreeView *>(option.widget);
        moved.rect.adjust(view ? view->indentation() : 20, 0, 0, 0);
    }
    return moved;
}

void DabIndentDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStyleOptionViewItem moved = shifted(option, index);
    QStyledItemDelegate::paint(painter, moved, index);
    if (!index.data(Qt::CheckStateRole).isValid())
        return;
    // Styles may outline the box in a shade of the window colour, which the
    // dark base of a dark palette swallows: an edge between the list's text
    // and base colours shows on either.
    QStyleOptionViewItem item(moved);
    initStyleOption(&item, index);
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, view);
    const QColor base = item.palette.color(QPalette::Base);
    const QColor text = item.palette.color(QPalette::Text);
    const auto mix = [](int from, int to) { return from + (to - from) * 2 / 5; };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(mix(base.red(), text.red()), mix(base.green(), text.green()), mix(base.blue(), text.blue())));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->restore();
}

bool DabIndentDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    return QStyledItemDelegate::editorEvent(event, model, shifted(option, index), index);
}
