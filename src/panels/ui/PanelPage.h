#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;

// The pages of the window's page panel, in their order, and the size of the
// page area.
namespace pages {
enum Page { PageBasic = 0, PageDAB = 1, PageSetup = 2, PageInfo = 3 };
inline constexpr int kPageWidth = 566;
inline constexpr int kPageHeight = 510;
// The pages' text size in pixels. The pages place their controls at fixed
// pixel places, so their text has a fixed pixel size too: whatever font size
// the desktop gives the application, every caption fits its control, and the
// screen's scale enlarges both alike.
inline constexpr int kFontPixels = 12;
} // namespace pages

// A drag is offered when its first item is a local file, whatever its name.
bool dragCarriesLocalFile(const QMimeData *mime);
// The first local file of a drop, if any.
std::optional<QString> droppedFile(const QMimeData *mime);
// Hands an accepted configuration file to `open`, beeps at a refused one,
// ignores a drop without a file.
void handleDroppedFile(const std::optional<QString> &file, const std::function<void(const QString &)> &open);

// What the four pages of the window share. A page never calls back into the
// window: it asks for another page and hands over a dropped configuration
// file by signal, and the window answers.
class PanelPage : public QWidget {
    Q_OBJECT
public:
    explicit PanelPage(QWidget *parent = nullptr);

signals:
    // The person asked for page `page` (a MainWindow::Page).
    void pageRequested(int page);
    // A configuration file was dropped on the page.
    void cfgFileDropped(const QString &path);

protected:
    // A member laid over a group box without a tooltip of its own shows the
    // group's: members are the page's children, not the box's.
    bool event(QEvent *event) override;
    // From now on the page takes file drops: a configuration file is
    // reported by cfgFileDropped, any other file beeps.
    void acceptCfgDrops();
};
