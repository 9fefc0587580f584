/*
 * Decides from the file name alone, ignoring letter case and the folder, whether a path names a
 * configuration file.
 */
#include "app/CfgFileName.h"

#include <QFileInfo>

bool IsCfgFileName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.compare(QStringLiteral("~QK_QMX.CFG"), Qt::CaseInsensitive) == 0
        || name.endsWith(QStringLiteral(".CFG"), Qt::CaseInsensitive);
}
