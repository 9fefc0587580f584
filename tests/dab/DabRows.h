#pragma once

// Reading back the rows of a DAB list box in the page tests.

#include "dab/ui/Container_DAB.h"

#include <QStringList>
#include <QTreeWidget>

namespace dabtest {

inline QStringList childTexts(const QTreeWidgetItem *row)
{
    QStringList texts;
    for (int i = 0; i < row->childCount(); ++i)
        texts << row->child(i)->text(0);
    return texts;
}

inline QStringList topTexts(const QTreeWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

// The ensemble row of `channel`, or null.
inline QTreeWidgetItem *ensembleRow(const QTreeWidget *list, int channel)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Container_DAB::TagRole).toInt() == channel)
            return list->topLevelItem(i);
    return nullptr;
}

} // namespace dabtest
