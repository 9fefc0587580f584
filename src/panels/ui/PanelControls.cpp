/*
 * Supplies the shared building blocks of the panel pages: a radio-button group widget, a page
 * button with its own focus outline, caption font helpers, a tab-order builder and PageBuilder,
 * which places each control on the page at a fixed position and records its tab place and owning
 * box. Pages create their controls through PageBuilder, collecting TabPlace entries, and then pass
 * those entries to applyTabOrder. The remaining free functions serve page handlers: confirming a
 * checked request, showing a path and styling an information line.
 */
#include "panels/ui/PanelControls.h"

#include "app/ui/Ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

// Each button's id is its caption's index, so selectedIndex and setSelectedIndex speak in caption
// positions, and checkedId gives -1 when no button is checked.
PanelRadioGroup::PanelRadioGroup(const QStringList &captions, QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent), m_group(new QButtonGroup(this)), m_orientation(orientation)
{
    for (int i = 0; i < captions.size(); ++i)
        m_group->addButton(new QRadioButton(captions[i], this), i);
    // Clicks and the keyboard's moves within the group: never a button set by code.
    connect(m_group, &QButtonGroup::idClicked, this, &PanelRadioGroup::chosen);
    // A horizontal group packs its buttons to the left in a row 6 pixels apart, with a stretch
    // after them; a vertical group has no layout.
    if (orientation == Qt::Vertical)
        return;   // rows are placed as the group is sized
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (QAbstractButton *radio : m_group->buttons())
        row->addWidget(radio);
    row->addStretch(1);
}

void PanelRadioGroup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_orientation != Qt::Vertical)
        return;
    // Each button fills the group's width; row i starts at i times kRowPitch, so row 2 starts two
    // pitches down.
    for (int i = 0; i < count(); ++i)
        button(i)->setGeometry(0, i * kRowPitch, width(), kRowHeight);
}

int PanelRadioGroup::count() const { return m_group->buttons().size(); }

QRadioButton *PanelRadioGroup::button(int index) const
{
    // Every button added in the constructor is a QRadioButton; an index with no button gives null.
    return static_cast<QRadioButton *>(m_group->button(index));
}

int PanelRadioGroup::selectedIndex() const { return m_group->checkedId(); }

void PanelRadioGroup::setSelectedIndex(int index)
{
    // An index with no button, such as -1, clears the selection instead.
    if (QAbstractButton *radio = m_group->button(index)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    if (QAbstractButton *checked = m_group->checkedButton()) {
        // Exclusivity is lifted only for this one uncheck and restored at once, so the group again
        // allows at most one checked button.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

// Only the first button not explicitly hidden keeps the Tab stop; the others lose only the Tab bit
// of their focus policy and can still take focus by click. With button 0 hidden, button 1 becomes
// the stop.
void PanelRadioGroup::moveTabStopToFirstShown()
{
    QAbstractButton *stop = nullptr;
    for (QAbstractButton *radio : m_group->buttons()) {
        const bool isStop = !stop && !radio->isHidden();
        if (isStop)
            stop = radio;
        radio->setFocusPolicy(isStop ? Qt::FocusPolicy(radio->focusPolicy() | Qt::TabFocus)
                                     : Qt::FocusPolicy(radio->focusPolicy() & ~Qt::TabFocus));
    }
}

PageButton::PageButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Marked as a default button.
    setDefault(true);
}

void PageButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    // Dotted, in the caption's colour: it stands out from the button's face
    // in light and dark palettes alike.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // For a 104-wide button, the rectangle starts at x 3 with width 97, and the 1-pixel pen draws
    // its right edge one pixel further out, at 100, leaving 3 clear pixels on each side.
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

void setCaptionBold(QWidget *control, bool bold)
{
    // The font is copied and changed as a whole, so only bold differs from what the control had.
    QFont font = control->font();
    font.setBold(bold);
    control->setFont(font);
}

bool isCaptionBold(const QWidget *control) { return control->font().bold(); }

namespace {

void appendFocusable(QWidget *control, std::vector<QWidget *> &chain)
{
    // A radio group takes part through its buttons in index order, never as one stop; any other
    // control joins only if it takes focus at all.
    if (auto *group = qobject_cast<PanelRadioGroup *>(control)) {
        for (int i = 0; i < group->count(); ++i)
            chain.push_back(group->button(i));
    } else if (control->focusPolicy() != Qt::NoFocus) {
        chain.push_back(control);
    }
}

} // namespace

void applyTabOrder(const std::vector<TabPlace> &places)
{
    // Builds one chain: the top-level places sorted by tab, each followed at once by the members
    // of its box, sorted by their own tab. The sorts are stable, so equal tabs keep creation
    // order. On the Info page, the button (0) comes first, then each box (1 to 3) with its labels,
    // then places 4 to 6. A member whose box is not itself a top-level place never enters the
    // chain.
    auto byTab = [](const TabPlace &a, const TabPlace &b) { return a.tab < b.tab; };
    std::vector<TabPlace> top;
    for (const TabPlace &place : places)
        if (!place.box)
            top.push_back(place);
    std::stable_sort(top.begin(), top.end(), byTab);

    std::vector<QWidget *> chain;
    for (const TabPlace &outer : top) {
        appendFocusable(outer.control, chain);
        std::vector<TabPlace> members;
        for (const TabPlace &place : places)
            if (place.box == outer.control)
                members.push_back(place);
        std::stable_sort(members.begin(), members.end(), byTab);
        for (const TabPlace &member : members)
            appendFocusable(member.control, chain);
    }
    // Links neighbours pairwise; a chain of fewer than two controls sets no order.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QGroupBox *PageBuilder::box(const char *name, const char *caption, int left, int top, int width,
                            int height, int tab, const char *tooltip)
{
    // Boxes are always top-level places, with a bold caption.
    auto *groupBox = place(new QGroupBox(QString::fromUtf8(caption), m_page), name, left, top, width,
                           height, tab, nullptr, tooltip);
    setCaptionBold(groupBox, true);
    return groupBox;
}

QLabel *PageBuilder::label(const char *name, const char *text, int left, int top, int width, int height,
                           int tab, QWidget *box, const char *tooltip)
{
    return place(new QLabel(QString::fromUtf8(text), m_page), name, left, top, width, height, tab, box,
                 tooltip);
}

QSlider *PageBuilder::slider(const char *name, int left, int top, int tab, QWidget *box, int minimum,
                             int maximum, const char *tooltip, int width)
{
    // Sliders are 30 tall and move by 1 per arrow key and by 20 per page step; tracking makes
    // value changes signal while the handle is dragged.
    auto *control = place(new QSlider(Qt::Horizontal, m_page), name, left, top, width, 30, tab, box, tooltip);
    control->setRange(minimum, maximum);
    control->setSingleStep(1);
    control->setPageStep(20);
    control->setTickPosition(QSlider::NoTicks);
    control->setTracking(true);
    return control;
}

QCheckBox *PageBuilder::check(const char *name, const char *caption, int left, int top, int width, int tab,
                              QWidget *box, const char *tooltip)
{
    return place(new QCheckBox(QString::fromUtf8(caption), m_page), name, left, top, width, 20, tab, box,
                 tooltip);
}

QComboBox *PageBuilder::popup(const char *name, int left, int top, int width, int tab, QWidget *box,
                              const QStringList &items, const char *tooltip)
{
    auto *control = place(new QComboBox(m_page), name, left, top, width, 20, tab, box, tooltip);
    control->addItems(items);
    // The first item starts out selected.
    control->setCurrentIndex(0);
    return control;
}

PanelRadioGroup *PageBuilder::radios(const char *name, int left, int top, int width, int tab, QWidget *box,
                                     const QStringList &captions, const char *tooltip)
{
    return place(new PanelRadioGroup(captions, m_page), name, left, top, width, 20, tab, box, tooltip);
}

PanelRadioGroup *PageBuilder::stack(const char *name, int left, int top, int width, int height, int tab,
                                    const QStringList &captions, const char *tooltip)
{
    // A vertical stack is always a top-level place and starts with its first row selected.
    auto *group = place(new PanelRadioGroup(captions, m_page, Qt::Vertical), name, left, top, width, height, tab,
                        nullptr, tooltip);
    group->setSelectedIndex(0);
    return group;
}

QLineEdit *PageBuilder::field(const char *name, int left, int top, int width, int height, int tab,
                              const char *tooltip)
{
    auto *control = place(new QLineEdit(m_page), name, left, top, width, height, tab, nullptr, tooltip);
    control->setAlignment(Qt::AlignCenter);
    // Refusing drops lets a file dropped on the field reach the page.
    control->setAcceptDrops(false);
    return control;
}

QFrame *PageBuilder::separator(const char *name, int left, int top, int width, int height, int tab)
{
    auto *line = place(new QFrame(m_page), name, left, top, width, height, tab);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

PageButton *PageBuilder::button(const char *name, const char *caption, int left, int top, int width,
                                int tab, const char *tooltip)
{
    // Page buttons are always top-level places and 20 tall.
    return place(new PageButton(QString::fromUtf8(caption), m_page), name, left, top, width, 20, tab, nullptr,
                 tooltip);
}

void confirmRequest(QCheckBox *box, const QString &message, const QString &explanation)
{
    // Asks only when the box is checked, and a refusal unchecks it. If the caller handles the
    // box's changes, that uncheck runs the handler again with the box unchecked, which asks
    // nothing.
    if (box->isChecked() && !CautionConfirm(message, explanation, true))
        box->setChecked(false);
}

void showPath(QLabel *label, const QString &path)
{
    // Uses the label's width at the time of the call, so a long path keeps its start and end with
    // an ellipsis in the middle; the tooltip holds it whole.
    label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, label->contentsRect().width()));
    label->setToolTip(path);
}

void setInfoLineStyle(QLabel *label)
{
    QFont font = label->font();
    // A fixed 12-pixel size, independent of the screen's point scaling.
    font.setPixelSize(12);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
}
