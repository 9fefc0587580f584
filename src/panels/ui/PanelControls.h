#pragma once

#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// Two or more radio buttons. Side by side, left to right, each as wide as
// its caption (trailing blanks in a caption push the next button right); or
// stacked in rows at fixed places, so that a group made lower hides its last
// rows rather than squeezing them. No button is selected until one is
// chosen or set.
class PanelRadioGroup : public QWidget {
    Q_OBJECT
public:
    // Three rows fill a group 65 high; one 45 high shows two and none of the third.
    static constexpr int kRowHeight = 19;
    static constexpr int kRowPitch = 23;

    PanelRadioGroup(const QStringList &captions, QWidget *parent, Qt::Orientation orientation = Qt::Horizontal);

    int count() const;
    QRadioButton *button(int index) const;
    // Index of the selected button, -1 when none.
    int selectedIndex() const;
    // Selects button `index`; -1 (or any index out of range) selects none.
    // Raises no chosen().
    void setSelectedIndex(int index);
    // Makes the first shown button the group's one Tab stop. Qt keeps the
    // stop on the button last focused, which may since have been hidden.
    void moveTabStopToFirstShown();

signals:
    // The person chose button `index`, with the mouse or the keyboard.
    void chosen(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QButtonGroup *m_group = nullptr;
    Qt::Orientation m_orientation;
};

// A default button of a page. The style draws a default button with the
// outline it gives a focused one, so a focused page button would look as it
// does without focus: while it has the focus it draws a frame of its own.
class PageButton : public QPushButton {
    Q_OBJECT
public:
    explicit PageButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Group boxes of the pages hold no child widgets: their members are siblings
// laid over them, so a bold group-box font makes only the caption bold.
// On a PanelRadioGroup it makes the button captions bold.
void setCaptionBold(QWidget *control, bool bold);
bool isCaptionBold(const QWidget *control);

// Keyboard focus order of a page: controls sit either directly on the page
// (box == nullptr) or, by their place, in one of its group boxes. A control
// that takes the focus only by click (or from the program) keeps its place
// in the order, so that Tab moves on from it to its neighbour; Tab never
// stops on it.
struct TabPlace {
    QWidget *control;
    QWidget *box;
    int tab;
};
void applyTabOrder(const std::vector<TabPlace> &places);

// Places each new control on the page and notes its keyboard focus place.
// Every control gets its name as object name; group-box captions are bold.
class PageBuilder {
public:
    PageBuilder(QWidget *page, std::vector<TabPlace> &tabs) : m_page(page), m_tabs(tabs) {}

    template <typename W>
    W *place(W *control, const char *name, int left, int top, int width, int height, int tab,
             QWidget *box = nullptr, const char *tooltip = nullptr)
    {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(left, top, width, height);
        if (tooltip)
            control->setToolTip(QString::fromUtf8(tooltip));
        m_tabs.push_back({control, box, tab});
        return control;
    }

    QGroupBox *box(const char *name, const char *caption, int left, int top, int width, int height,
                   int tab, const char *tooltip);
    QLabel *label(const char *name, const char *text, int left, int top, int width, int height,
                  int tab, QWidget *box = nullptr, const char *tooltip = nullptr);
    // Horizontal, 30 high, steps of 1 and 20, at its minimum.
    QSlider *slider(const char *name, int left, int top, int tab, QWidget *box, int minimum,
                    int maximum, const char *tooltip, int width = 100);
    // Unchecked, 20 high.
    QCheckBox *check(const char *name, const char *caption, int left, int top, int width, int tab,
                     QWidget *box, const char *tooltip);
    QComboBox *popup(const char *name, int left, int top, int width, int tab, QWidget *box,
                     const QStringList &items, const char *tooltip);
    PanelRadioGroup *radios(const char *name, int left, int top, int width, int tab, QWidget *box,
                            const QStringList &captions, const char *tooltip);
    // Rows stacked at fixed places, button 0 selected, directly on the page.
    PanelRadioGroup *stack(const char *name, int left, int top, int width, int height, int tab,
                           const QStringList &captions, const char *tooltip);
    // A one-line text field, its text centred, taking no drops (a file
    // dropped on it reaches the page).
    QLineEdit *field(const char *name, int left, int top, int width, int height, int tab,
                     const char *tooltip);
    // A horizontal line.
    QFrame *separator(const char *name, int left, int top, int width, int height, int tab);
    // A default page button, 20 high, directly on the page.
    PageButton *button(const char *name, const char *caption, int left, int top, int width, int tab,
                       const char *tooltip);

private:
    QWidget *m_page;
    std::vector<TabPlace> &m_tabs;
};

// A request check box stands only when the person confirms it (Cancel is
// the default); unchecking asks nothing.
void confirmRequest(QCheckBox *box, const QString &message, const QString &explanation);

// A file path in a one-line label: elided in the middle, so that the file's
// name stays in sight, and whole in the tooltip.
void showPath(QLabel *label, const QString &path);

// The version and path lines: font size 12 in pixels (the design's size at
// 72 dots per inch, where the version line fits its label), centred.
void setInfoLineStyle(QLabel *label);
