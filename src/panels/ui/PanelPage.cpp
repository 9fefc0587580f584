/*
 * Helpers decide whether a drag carries a local file and send a dropped configuration file to a
 * callback, or beep at any other file. PanelPage gives every page a fixed pixel font and shows a
 * group box's tooltip over the members laid on it. After acceptCfgDrops, a filter on the page
 * takes over its drag events and turns each drop into cfgFileDropped.
 */
#include "panels/ui/PanelPage.h"

#include "app/CfgFileName.h"
#include "app/ui/Ui.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QMimeData>
#include <QUrl>

bool dragCarriesLocalFile(const QMimeData *mime)
{
    // Only the first URL counts, so a drag that starts with a remote URL is refused even if it
    // carries local files later on.
    return mime && mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().first().isLocalFile();
}

std::optional<QString> droppedFile(const QMimeData *mime)
{
    if (!dragCarriesLocalFile(mime))
        return std::nullopt;
    return mime->urls().first().toLocalFile();
}

void handleDroppedFile(const std::optional<QString> &file, const std::function<void(const QString &)> &open)
{
    if (!file)
        return;
    if (IsCfgFileName(*file))
        open(*file);
    else
        ui().beep();
}

namespace {

// Also sees drops on the page's children that take none themselves.
class DropFilter final : public QObject {
public:
    DropFilter(PanelPage *page, std::function<void(const QString &)> open)
        : QObject(page), m_open(std::move(open))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (dragCarriesLocalFile(drag->mimeData()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            // Returning true keeps the watched widget from handling the drag itself. ignore()
            // marks a drag without a local file as refused.
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const auto file = droppedFile(drop->mimeData());
            // The drop is accepted whatever the file's name, so the drag ends as taken. A file
            // whose name is not a configuration file's is answered by the beep instead.
            drop->acceptProposedAction();
            handleDroppedFile(file, m_open);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QString &)> m_open;
};

} // namespace

PanelPage::PanelPage(QWidget *parent) : QWidget(parent)
{
    QFont pageFont = font();
    pageFont.setPixelSize(pages::kFontPixels);
    setFont(pageFont);
}

bool PanelPage::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // A tooltip asked for over this page or a child without one of its own.
        const QPoint pos = static_cast<QHelpEvent *>(event)->pos();
        const QList<QGroupBox *> boxes = findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
        // The list is walked backwards, so where boxes overlap, the one later in the child list,
        // which is drawn on top, gives the tooltip.
        for (auto box = boxes.crbegin(); box != boxes.crend(); ++box) {
            if ((*box)->isVisible() && (*box)->geometry().contains(pos) && !(*box)->toolTip().isEmpty()) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), (*box)->toolTip(), this);
                return true;
            }
        }
    }
    return QWidget::event(event);
}

void PanelPage::acceptCfgDrops()
{
    setAcceptDrops(true);
    // The filter is the page's child, so it and the lambda's captured this go away together with
    // the page.
    installEventFilter(new DropFilter(this, [this](const QString &path) { emit cfgFileDropped(path); }));
}
