#include "app/ui/AppIcon.h"

#include <QDir>

QIcon appIcon()
{
    // The resources are linked from a static library, which nothing else
    // would pull in.
    Q_INIT_RESOURCE(appicon);
    QIcon icon;
    // PNG renderings, not the SVG: they need no image plugin at run time.
    const QDir sizes(QStringLiteral(":/appicon"));
    for (const QString &name : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(name));
    return icon;
}
