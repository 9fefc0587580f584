#include "app/App.h"

#include "app/CfgFileName.h"
#include "app/MainWindow.h"
#include "app/Ui.h"

#include <QFileOpenEvent>

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zantor_QMX_Configurator"));
    setApplicationVersion(QStringLiteral("1.4.0"));
    setOrganizationName(QStringLiteral("Zantor Design"));
}

App &app() { return *static_cast<App *>(QCoreApplication::instance()); }

void App::Event_DocumentOpened(const std::optional<QString> &item)
{
    if (!item)
        return;
    // Set before the window is first asked for, so its opening skips the
    // reopening of the last file.
    gDropOpen = true;
    if (IsCfgFileName(*item))
        MainWindow::instance().OpenCFGFile(item);
    else
        ui().beep();
}

bool App::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        Event_DocumentOpened(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
