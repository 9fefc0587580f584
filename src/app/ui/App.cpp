#include "app/ui/App.h"

#include "app/ui/AppIcon.h"
#include "app/AppInfo.h"
#include "app/CfgFileName.h"
#include "app/ui/KeyState.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // The internal name keeps naming the preferences; dialogs take the readable one.
    setApplicationName(AppInfo::kAppName);
    setApplicationDisplayName(AppInfo::kDisplayName);
    setApplicationVersion(AppInfo::kVersionText);
    setOrganizationName(QStringLiteral("Zantor Design"));
    setDesktopFileName(AppInfo::kDesktopId);
    setWindowIcon(appIcon());
    watchLetterKeys();
}

App &app() { return *static_cast<App *>(QCoreApplication::instance()); }

void App::Event_DocumentOpened(const std::optional<QString> &item) { handOver(item, false); }

void App::handOver(const std::optional<QString> &item, bool atStartUp)
{
    if (!item)
        return;
    // Set before the window is first asked for, so its opening skips the
    // reopening of the last file.
    gDropOpen = true;
    if (IsCfgFileName(*item))
        MainWindow::instance().startLoad(item, atStartUp ? MainWindow::LoadStart::AtStartUp
                                                         : MainWindow::LoadStart::ByPerson);
    else
        ui().beep();
}

void App::openDocuments(const QStringList &paths)
{
    // The desktop hands over absolute paths; a relative one from a shell
    // would leave the file without a folder to save into, and could not be
    // reopened from another working folder.
    for (const QString &path : paths)
        handOver(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), true);
}

bool App::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        Event_DocumentOpened(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
