/*
 * Turns a page control into one string that placement tests can compare. A label gives its text, a
 * group box its title and a button its caption. A radio group gives its buttons' captions and a
 * combo box its items, each joined with "|" in index order. Any other widget gives an empty
 * string.
 */
#pragma once

#include "panels/ui/PanelControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>

// What a control shows: label text, button caption, box title, or the
// radio captions or popup items joined with "|".
inline QString captionOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *group = qobject_cast<const PanelRadioGroup *>(control)) {
        QStringList captions;
        for (int i = 0; i < group->count(); ++i)
            captions << group->button(i)->text();
        return captions.join(QLatin1Char('|'));
    }
    if (auto *combo = qobject_cast<const QComboBox *>(control)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(QLatin1Char('|'));
    }
    // Sliders, for one, end up here, so their expected caption is empty.
    return {};
}
