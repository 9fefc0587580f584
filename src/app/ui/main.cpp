#include "app/ui/App.h"
#include "app/ui/MainWindow.h"
#include "app/ZantorTypeGroup.h"

int main(int argc, char *argv[])
{
    ZantorTypeGroup::_Initialize();
    App application(argc, argv);
    // Paths on the command line are documents handed over by the desktop,
    // delivered before the window is first asked for, as the desktop would.
    application.openDocuments(application.arguments().mid(1));
    MainWindow::instance();
    return application.exec();
}
