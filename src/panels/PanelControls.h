#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QRadioButton;

// Two or more radio buttons side by side, left to right, each as wide as
// its caption (trailing blanks in a caption push the next button right).
// No button is selected until one is chosen.
class PanelRadioGroup : public QWidget {
    Q_OBJECT
public:
    PanelRadioGroup(const QStringList &captions, QWidget *parent);

    int count() const;
    QRadioButton *button(int index) const;
    // Index of the selected button, -1 when none.
    int selectedIndex() const;
    // Selects button `index`; -1 (or any index out of range) selects none.
    void setSelectedIndex(int index);

private:
    QButtonGroup *m_group = nullptr;
};

// Group boxes of the pages hold no child widgets: their members are siblings
// laid over them, so a bold group-box font makes only the caption bold.
// On a PanelRadioGroup it makes the button captions bold.
void setCaptionBold(QWidget *control, bool bold);
bool isCaptionBold(const QWidget *control);

// Keyboard focus order of a page: controls sit either directly on the page
// (box == nullptr) or, by their place, in one of its group boxes.
struct TabPlace {
    QWidget *control;
    QWidget *box;
    int tab;
};
void applyTabOrder(const std::vector<TabPlace> &places);

class QLabel;
// The version and path lines: font size 12 in pixels (the design's size at
// 72 dots per inch, where the version line fits its label), centred.
void setInfoLineStyle(QLabel *label);
