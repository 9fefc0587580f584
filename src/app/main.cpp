#include "app/App.h"
#include "app/MainWindow.h"

int main(int argc, char *argv[])
{
    App application(argc, argv);
    // Paths on the command line are documents handed over by the desktop,
    // delivered before the window is first asked for, as the desktop would.
    const QStringList arguments = application.arguments().mid(1);
    for (const QString &path : arguments)
        application.Event_DocumentOpened(path);
    MainWindow::instance();
    return application.exec();
}
