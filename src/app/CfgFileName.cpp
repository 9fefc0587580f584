#include "app/CfgFileName.h"

#include <QFileInfo>

bool IsCfgFileName(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const bool nameFits = name.compare(QStringLiteral("~QK_QMX.CFG"), Qt::CaseInsensitive) == 0
        || name.endsWith(QStringLiteral(".CFG"), Qt::CaseInsensitive);
    return nameFits && info.isFile();
}
