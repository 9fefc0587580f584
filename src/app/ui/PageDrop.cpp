/*
 * Lets any page take a dropped file. An event filter, installed on the page, offers the drag when
 * its first URL is a local file. On a drop it hands that file to handleDroppedFile, which opens
 * names that pass IsCfgFileName through the main window and beeps at any other name.
 */
#include "app/ui/PageDrop.h"

#include "app/CfgFileName.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Ui.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

bool dragCarriesLocalFile(const QMimeData *mime)
{
    // Only the first URL is checked, so a drag of several files is judged by its first one alone.
    return mime && mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().first().isLocalFile();
}

std::optional<QString> droppedFile(const QMimeData *mime)
{
    if (!dragCarriesLocalFile(mime))
        return std::nullopt;
    return mime->urls().first().toLocalFile();
}

void handleDroppedFile(const std::optional<QString> &file)
{
    if (!file)
        return;
    if (IsCfgFileName(*file))
        MainWindow::instance().OpenCFGFile(file);
    else
        ui().beep();
}

namespace {

class DropFilter final : public QObject {
public:
    using QObject::QObject;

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
            // Returning true consumes the event, so the page's own drag handlers never see it.
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const auto file = droppedFile(drop->mimeData());
            // The drop is accepted before the file is handled, even when it carries no local file.
            drop->acceptProposedAction();
            handleDroppedFile(file);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

void acceptCfgDrops(QWidget *page)
{
    page->setAcceptDrops(true);
    // The filter is parented to the page, so Qt deletes it along with the page.
    page->installEventFilter(new DropFilter(page));
}
