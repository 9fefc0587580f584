/*
 * Builds the page's shared controls: a row of radio buttons in an exclusive button group whose ids
 * are their indexes, caption bolding, and the keyboard Tab chain. applyTabOrder turns the TabPlace
 * records into one chain: top-level controls in tab order, each followed by its own box members.
 * It then links each pair of neighbours with QWidget::setTabOrder. A PanelRadioGroup joins the
 * chain as its separate buttons.
 */
#include "panels/PanelControls.h"

#include <QButtonGroup>
#include <QLabel>
#include <QHBoxLayout>
#include <QRadioButton>

#include <algorithm>

PanelRadioGroup::PanelRadioGroup(const QStringList &captions, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (int i = 0; i < captions.size(); ++i) {
        auto *radio = new QRadioButton(captions[i], this);
        // The button's id is its index, so checkedId() and button(index) map straight to caption
        // positions.
        m_group->addButton(radio, i);
        row->addWidget(radio);
    }
    // The trailing stretch keeps the buttons packed at the left, each at its natural width.
    row->addStretch(1);
}

int PanelRadioGroup::count() const { return m_group->buttons().size(); }

QRadioButton *PanelRadioGroup::button(int index) const
{
    return static_cast<QRadioButton *>(m_group->button(index));
}

int PanelRadioGroup::selectedIndex() const { return m_group->checkedId(); }

void PanelRadioGroup::setSelectedIndex(int index)
{
    if (QAbstractButton *radio = m_group->button(index)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    if (QAbstractButton *checked = m_group->checkedButton()) {
        // Exclusivity is lifted only for the uncheck and restored at once, so the group is
        // exclusive again before any other button can be checked.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

void setCaptionBold(QWidget *control, bool bold)
{
    QFont font = control->font();
    font.setBold(bold);
    control->setFont(font);
}

bool isCaptionBold(const QWidget *control) { return control->font().bold(); }

namespace {

void appendFocusable(QWidget *control, std::vector<QWidget *> &chain)
{
    if (auto *group = qobject_cast<PanelRadioGroup *>(control)) {
        for (int i = 0; i < group->count(); ++i)
            chain.push_back(group->button(i));
    } else if (control->focusPolicy() & Qt::TabFocus) {
        chain.push_back(control);
    }
}

} // namespace

void applyTabOrder(const std::vector<TabPlace> &places)
{
    auto byTab = [](const TabPlace &a, const TabPlace &b) { return a.tab < b.tab; };
    std::vector<TabPlace> top;
    // Controls with no box form the outer sequence; the stable sort keeps declaration order among
    // equal tab numbers.
    for (const TabPlace &place : places)
        if (!place.box)
            top.push_back(place);
    std::stable_sort(top.begin(), top.end(), byTab);

    std::vector<QWidget *> chain;
    for (const TabPlace &outer : top) {
        appendFocusable(outer.control, chain);
        std::vector<TabPlace> members;
        // A place whose box is not itself a top-level control is never reached, so nesting goes
        // one level deep.
        for (const TabPlace &place : places)
            if (place.box == outer.control)
                members.push_back(place);
        std::stable_sort(members.begin(), members.end(), byTab);
        for (const TabPlace &member : members)
            appendFocusable(member.control, chain);
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void setInfoLineStyle(QLabel *label)
{
    QFont font = label->font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
}
