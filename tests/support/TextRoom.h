#pragma once

#include "app/ConfigState.h"
#include "setup/SetupView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

// Whether a text fits its control, measured one way for every test.

// Room for text inside a control: its width less the margins the style
// draws around the text.
inline int roomForText(const QWidget *control)
{
    const QStyle *style = control->style();
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        const QMargins m = label->contentsMargins();
        return label->width() - m.left() - m.right() - 2 * label->margin();
    }
    if (auto *box = qobject_cast<const QCheckBox *>(control))
        return box->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
            - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    if (auto *radio = qobject_cast<const QRadioButton *>(control))
        return radio->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
            - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (auto *menu = qobject_cast<const QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(menu);
        option.rect = menu->rect();
        option.editable = false;
        option.frame = true;
        // The row's text is drawn one pixel inside the edit field on each side.
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu).width() - 2;
    }
    if (auto *field = qobject_cast<const QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth = field->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
        const QMargins text = field->textMargins();
        // QLineEdit keeps two pixels on each side of its text.
        return style->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - text.left()
            - text.right() - 4;
    }
    if (auto *box = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return box->width() - (label.width() - box->fontMetrics().horizontalAdvance(box->title())) - label.left();
    }
    return control->width();
}

// Every text the setup refresh writes, by control: each setup byte through
// all its values, both setup versions with their own rows, firmware on both
// sides of every gate, the radio's status bytes through all their values.
inline QHash<QString, QStringList> refreshTexts()
{
    QHash<QString, QStringList> texts;
    const auto collect = [&texts](const setup::SetupPanelView &view) {
        for (const auto &shown : view.texts)
            texts[QString::fromLatin1(shown.control)] << shown.value;
        for (const auto &shown : view.infoTexts)
            texts[QString::fromLatin1(shown.control)] << shown.value;
    };
    RawImage image{};
    SetupBlock block{};
    for (const int version : {5, 6})
        for (const VersionBytes fver : {VersionBytes{13, 0, 0, 0}, VersionBytes{26, 0, 0, 0}})
            for (int byte = 0; byte < kSetupBytes; ++byte)
                for (int value = 0; value < 256; ++value) {
                    block.fill(0);
                    block[byte] = static_cast<std::uint8_t>(value);
                    // Byte 9 shifted, so that the card's two bits meet in every pair.
                    image[7] = image[12] = static_cast<std::uint8_t>(value);
                    image[9] = static_cast<std::uint8_t>(value >> 1);
                    collect(setup::setupPanelView(block, version, fver, image));
                }
    for (auto &list : texts)
        list.removeDuplicates();
    return texts;
}
