/*
 * Builds a bare page with one centred path line, saying that no .CFG file is loaded, and hands the
 * page to acceptCfgDrops.
 */
#include "panels/info/Container_Info.h"

#include "app/PageDrop.h"

#include <QLabel>

Container_Info::Container_Info(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(566, 510);

    PathLabel = new QLabel(QStringLiteral("No .CFG file loaded"), this);
    PathLabel->setObjectName(QStringLiteral("PathLabel"));
    PathLabel->setGeometry(20, 481, 526, 18);
    PathLabel->setAlignment(Qt::AlignCenter);

    acceptCfgDrops(this);
}
