/*
 * Builds the DAB page widget with a minimum size and two named check boxes, then passes the widget
 * to acceptCfgDrops.
 */
#include "dab/Container_DAB.h"

#include "app/PageDrop.h"

#include <QCheckBox>

Container_DAB::Container_DAB(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(566, 510);
    DABScanCheckBox = new QCheckBox(this);
    DABScanCheckBox->setObjectName(QStringLiteral("DABScanCheckBox"));
    DABClearCheckBox = new QCheckBox(this);
    DABClearCheckBox->setObjectName(QStringLiteral("DABClearCheckBox"));
    acceptCfgDrops(this);
}
