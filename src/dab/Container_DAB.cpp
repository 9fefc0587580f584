#include "dab/Container_DAB.h"

#include "app/PageDrop.h"

Container_DAB::Container_DAB(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(566, 510);
    acceptCfgDrops(this);
}
