// The Setup page as built, before any refresh: invariants of its layout
// rather than a second copy of its table.
#include "Controls.h"
#include "TestMain.h"
#include "TextRoom.h"

#include "app/ConfigState.h"
#include "panels/ui/PanelControls.h"
#include "setup/SetupTexts.h"
#include "setup/SetupView.h"
#include "setup/ui/Container_Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Only direct children count, so the buttons inside a PanelRadioGroup are reached through their
// group and are never listed on their own. The list comes in the page's child order, which the
// overlap test reads as stacking order.
QList<QWidget *> controlsOf(const QWidget &page)
{
    return page.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Where the layout lays one control over another: each byte field over the
// end of its "B" label, the volume slider over the end of its label.
const QSet<QPair<QString, QString>> kLaidOver = [] {
    // Each pair puts the control underneath first, the order in which
    // controlsOverlapOnlyWhereLaidOver forms its pairs, so a pair written the other way round
    // would not match. One volume pair and eight byte pairs make nine in all.
    QSet<QPair<QString, QString>> pairs{{"VolCenterLabel", "VolCenterSlider"}};
    for (int n = 1; n <= 8; ++n)
        pairs.insert({QStringLiteral("Byte%1Label").arg(n), QStringLiteral("Byte%1TextField").arg(n)});
    return pairs;
}();

// The texts each control shows: its design text, and what the refresh and
// the handlers put in it.
std::map<QString, QSet<QString>> shownTexts(const QWidget &page)
{
    // Keys are object names, except that a radio group's buttons are keyed "group/index", which
    // textsFitTheirControls splits on the slash to reach that button. A combo box files all its
    // rows under its own name. A set per key drops repeated texts, so each distinct text makes one
    // test row.
    std::map<QString, QSet<QString>> texts;
    // The casts are tried in this order, and a control that matches none of them adds nothing.
    for (QWidget *control : controlsOf(page)) {
        if (auto *label = qobject_cast<QLabel *>(control))
            texts[label->objectName()].insert(label->text());
        else if (auto *box = qobject_cast<QAbstractButton *>(control))
            texts[box->objectName()].insert(box->text());
        else if (auto *group = qobject_cast<PanelRadioGroup *>(control))
            for (int i = 0; i < group->count(); ++i)
                texts[group->objectName() + QStringLiteral("/%1").arg(i)].insert(group->button(i)->text());
        else if (auto *menu = qobject_cast<QComboBox *>(control))
            for (int i = 0; i < menu->count(); ++i)
                texts[menu->objectName()].insert(menu->itemText(i));
    }
    // The responsiveness rows that the refresh can put in the menu, for setup versions 0 and 6,
    // are added too, so every row is measured against the menu whatever set the page shows as
    // built.
    for (int version : {0, 6})
        for (const QString &row : setup::virtualRespRows(version))
            texts["VirtualRespPopupMenu"].insert(row);
    // Both band-switch captions are taken for firmware bytes {0,0,0,0} and {26,0,0,0} and filed
    // under the same per-button keys as the group's built captions.
    for (const VersionBytes &fver : {VersionBytes{0, 0, 0, 0}, VersionBytes{26, 0, 0, 0}}) {
        const setup::BandSWGroup group = setup::BandSWModeTexts(0, fver);
        for (int i = 0; i < 2; ++i)
            texts[QStringLiteral("BandSWRadioGroup/%1").arg(i)].insert(group.captions[i]);
    }
    // Of what the refresh writes into a control, its widest text.
    for (const auto &[name, refreshed] : refreshTexts().asKeyValueRange()) {
        // Names the page lacks and empty lists are skipped, so max_element never runs on an empty
        // range.
        const QWidget *control = page.findChild<QWidget *>(name);
        if (!control || refreshed.isEmpty())
            continue;
        // Width is measured in the control's own font, and on a tie max_element keeps the first
        // text. Only this one text is added, since the room it is tested against depends on the
        // control alone.
        const auto widest = std::max_element(refreshed.cbegin(), refreshed.cend(), [control](auto &a, auto &b) {
            return control->fontMetrics().horizontalAdvance(a) < control->fontMetrics().horizontalAdvance(b);
        });
        texts[name].insert(*widest);
    }
    return texts;
}

// The next control that Tab moves to, and the control a radio button belongs to.
QWidget *nextTab(QWidget *control)
{
    // Walks the focus chain, skipping widgets whose policy lacks Qt::TabFocus. The enabled state
    // is not checked, so disabled controls still count as stops here. If no other widget takes
    // Tab, the walk comes back to control and returns it, which ends the caller's loop.
    QWidget *next = control->nextInFocusChain();
    while (next != control && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}
QString ownerName(QWidget *w)
{
    // A radio button inside a PanelRadioGroup is reported under the group's name, so tabOrder
    // records the group once however many of its buttons the chain passes through.
    if (qobject_cast<QRadioButton *>(w) && qobject_cast<PanelRadioGroup *>(w->parentWidget()))
        return w->parentWidget()->objectName();
    return w->objectName();
}

} // namespace

// Most tests read a shown page built fresh in init. The _data functions build their own unshown
// page, because they run before init.
class TestSetupPage : public QObject {
    Q_OBJECT

    ConfigState m_state;
    std::unique_ptr<Container_Setup> m_page;

private slots:
    void init()
    {
        // Showing matters: controlsAsBuilt's isVisible is false for controls of a page never
        // shown, and the focus test needs a window it can activate.
        m_page = std::make_unique<Container_Setup>(m_state);
        m_page->show();
    }
    // The page is destroyed after every test, so no test sees another's edits. m_state is not
    // reset and serves every test.
    void cleanup() { m_page.reset(); }

    void namesAreUnique()
    {
        QStringList names;
        for (QWidget *control : controlsOf(*m_page))
            names << control->objectName();
        // 77 is the sum of the kinds in controlsAsBuilt: 29 + 18 + 11 + 3 + 2 + 9 + 2 + 2 + 1.
        // Comparing the size before and after removeDuplicates proves every name is distinct,
        // which the lookups by name in the other tests depend on.
        QCOMPARE(names.size(), 77);
        QVERIFY(!names.contains(QString()));
        names.removeDuplicates();
        QCOMPARE(names.size(), 77);
    }

    void controlsLieInsideThePageAndGroups()
    {
        // The page's bounds are its minimum size placed at the origin, because control geometry is
        // relative to the page.
        const QRect page(QPoint(0, 0), m_page->minimumSize());
        QCOMPARE(page.size(), QSize(566, 510));
        for (QWidget *control : controlsOf(*m_page)) {
            // DummyTextFocus has no size: its place counts.
            const QRect place = control->geometry();
            // A sizeless rectangle would not pass QRect::contains(QRect), so only its top-left
            // corner is tested. Every other control must lie wholly inside.
            QVERIFY2(place.isEmpty() ? page.contains(place.topLeft()) : page.contains(place),
                     qPrintable(control->objectName()));
            if (auto *group = qobject_cast<PanelRadioGroup *>(control)) {
                // A button's geometry is relative to its group, so it is checked against the
                // group's own rect and not against the page.
                for (int i = 0; i < group->count(); ++i)
                    QVERIFY2(group->rect().contains(group->button(i)->geometry()),
                             qPrintable(QStringLiteral("%1 button %2").arg(group->objectName()).arg(i)));
            }
        }
    }

    void controlsOverlapOnlyWhereLaidOver()
    {
        const QList<QWidget *> controls = controlsOf(*m_page);
        // With 77 controls, the loops test 77 × 76 / 2 = 2926 pairs, each once, always with the
        // earlier child first.
        for (int a = 0; a < controls.size(); ++a) {
            for (int b = a + 1; b < controls.size(); ++b) {
                if (!controls[a]->geometry().intersects(controls[b]->geometry()))
                    continue;
                // Created later, so the second lies above the first.
                const QPair<QString, QString> pair{controls[a]->objectName(), controls[b]->objectName()};
                QVERIFY2(kLaidOver.contains(pair), qPrintable(pair.first + " overlaps " + pair.second));
            }
        }
        // The reverse check: each listed pair must really overlap, and the control underneath must
        // come earlier among the children. An entry in kLaidOver that no longer applies therefore
        // fails as well.
        for (const auto &[under, over] : kLaidOver) {
            QWidget *below = control<QWidget>(*m_page, qPrintable(under));
            QWidget *above = control<QWidget>(*m_page, qPrintable(over));
            QVERIFY2(below->geometry().intersects(above->geometry()), qPrintable(under));
            QVERIFY(controls.indexOf(below) < controls.indexOf(above));
        }
    }

    void textsFitTheirControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // The data function runs before init, so m_page does not exist yet. It measures texts on
        // its own page over a separate ConfigState. Empty texts make no row, and each row is named
        // "control: text".
        ConfigState state;
        const Container_Setup page(state);
        for (const auto &[name, texts] : shownTexts(page))
            for (const QString &text : texts)
                if (!text.isEmpty())
                    QTest::newRow(qPrintable(name + ": " + text)) << name << text;
    }
    void textsFitTheirControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        // A key of the form "group/index" names one button of a radio group. For example,
        // "BandSWRadioGroup/1" measures the text against button 1. The static_cast holds because
        // only radio groups get such keys in shownTexts.
        const QStringList path = control.split(u'/');
        // The local QString named control hides the helper template, hence the global qualifier.
        QWidget *widget = ::control<QWidget>(*m_page, qPrintable(path[0]));
        if (path.size() > 1)
            widget = static_cast<PanelRadioGroup *>(widget)->button(path[1].toInt());
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        // The text is measured in the font of the very widget that must hold it, and roomForText
        // gives the room for that same widget.
        const int room = roomForText(widget);
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("needs %1, has %2").arg(needed).arg(room)));
    }

    void controlsAsBuilt()
    {
        std::map<QString, int> kinds;
        QStringList disabled;
        // QLabel is tested before QFrame because a QLabel is itself a QFrame, so only frames that
        // are not labels count as separators. Every other control is counted under its exact class
        // name, so FrequencyField stays apart from the class it derives from.
        for (QWidget *control : controlsOf(*m_page)) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            if (!control->isEnabled())
                disabled << control->objectName();
            if (qobject_cast<QLabel *>(control))
                ++kinds["label"];
            else if (qobject_cast<QFrame *>(control))
                ++kinds["separator"];
            else
                ++kinds[QString::fromLatin1(control->metaObject()->className())];
        }
        const std::map<QString, int> expected{{"label", 29},        {"QCheckBox", 18}, {"PanelRadioGroup", 11},
                                              {"QComboBox", 3},     {"QSlider", 2},    {"QLineEdit", 9},
                                              {"FrequencyField", 2}, {"separator", 2},  {"QPushButton", 1}};
        QCOMPARE(kinds, expected);
        disabled.sort();
        // Sorted first, because the disabled list was gathered in child order.
        QCOMPARE(disabled, QStringList({"BandSWRadioGroup", "LOCCheckBox", "LOHighFreqTextBox", "LOLCheckBox",
                                        "LOLowFreqTextBox"}));

        // The fader group as built, before any refresh, is 65 pixels high with all three buttons
        // shown. The refresh tests expect 45 for a block of all 0xFF.
        auto *fader = control<PanelRadioGroup>(*m_page, "FadTypeRadioGroup");
        QCOMPARE(fader->height(), 65);
        QCOMPARE(fader->count(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(fader->button(i)->isVisible());
    }

    // The whole Tab chain as built, by design tab index: a group counts
    // once, and the zero-size focus field is no stop.
    void tabOrder()
    {
        // Starts at the first button of TunerTypeRadioGroup and follows Tab until the chain is
        // back there. An owner is added only when it differs from the last one added, so
        // consecutive buttons of one group make one entry. The cap of 100 stops a chain that never
        // returns to the start. The expected list holds 45 owners.
        QStringList visited;
        QWidget *start = control<PanelRadioGroup>(*m_page, "TunerTypeRadioGroup")->button(0);
        QWidget *at = start;
        do {
            if (visited.isEmpty() || visited.last() != ownerName(at))
                visited << ownerName(at);
            at = nextTab(at);
        } while (at != start && visited.size() < 100);
        QCOMPARE(visited, QStringList({"TunerTypeRadioGroup", "AuxPowerSelCheckBox", "AuxTunerSelCheckBox",
                                       "AuxVoxSelCheckBox", "BalDetCheckBox", "BalTypeRadioGroup",
                                       "FadDetCheckBox", "FadTypeRadioGroup", "BandPopupMenu", "TabSWDetCheckBox",
                                       "MotorizedTypeRadioGroup", "ToneDetCheckBox", "ToneTypeRadioGroup",
                                       "SensitivityRadioGroup", "BandSWRadioGroup", "AuxInPadRadioGroup",
                                       "FMRevCheckBox", "LEDTypeRadioGroup", "TubeEmulCheckBox",
                                       "PowerSWRadioGroup", "EnhancedSeekCheckBox", "LOCCheckBox", "LOLCheckBox",
                                       "BandSWPopupMenu", "LeftFrontSpkrGndCheckBox", "RightFrontSpkrGndCheckBox",
                                       "LeftRearSpkrGndCheckBox", "RightRearSpkrGndCheckBox", "VolCenterSlider",
                                       "ToneCenterSlider", "ExitButton", "Byte1TextField", "Byte2TextField",
                                       "Byte3TextField", "Byte4TextField", "Byte5TextField", "Byte6TextField",
                                       "Byte7TextField", "Byte8TextField", "MotorizedTunerCheckBox",
                                       "StereoFMSeekCheckBox", "LOHighFreqTextBox", "LOLowFreqTextBox",
                                       "VirtualRespPopupMenu", "LampOutTypeRadioGroup"}));
    }

    // Out of the Tab chain, the focus field still takes the focus it is given.
    void focusFieldTakesTheFocusByCode()
    {
        // Focus reaches a widget only in an active window, so the window is activated, and the
        // test waits for it before calling parkFocus. QTRY_COMPARE then polls, because the focus
        // change may arrive through events.
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        m_page->parkFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>(*m_page, "DummyTextFocus"));
    }

    // The twelve status labels: three columns read top to bottom, centred.
    void statusLabels()
    {
        const QList<QStringList> columns{
            {"BalEnLabel", "FadEnLabel", "ForcedMonoLabel", "DigitalRadioLabel"},
            {"LeftFrontSpkrLabel", "RightFrontSpkrLabel", "LeftRearSpkrLabel", "RightRearSpkrLabel"},
            {"FrontAmpLabel", "RearAmpLabel", "LeftHiEffLabel", "RightHiEffLabel"}};
        // left starts at -1, so the first column passes at any x from 0. Each later column must
        // start to the right of the one before it.
        int left = -1;
        for (const QStringList &column : columns) {
            const QLabel *top = control<QLabel>(*m_page, qPrintable(column.first()));
            QVERIFY2(top->x() > left, qPrintable(column.first()));
            left = top->x();
            // above starts at 0, so a column's top label must sit below y 0, and each following
            // label must sit lower than the one before it, all at the column's x.
            int above = 0;
            for (const QString &name : column) {
                const QLabel *label = control<QLabel>(*m_page, qPrintable(name));
                QCOMPARE(label->x(), left);
                QVERIFY2(label->y() > above, qPrintable(name));
                above = label->y();
                QCOMPARE(label->alignment(), Qt::AlignCenter);
            }
        }
    }

    // Texts a careful hand might "correct": they stand as designed,
    // misspellings included.
    void textsKeptAsDesigned_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("wipre") << "FadTypeRadioGroup"
                               << "Fader control type, high impedance pot, low impedance grounded wipre, "
                                  "low impedance grounded lug";
        QTest::newRow("dtected") << "BalDetCheckBox" << "Physical Balance control dtected";
        QTest::newRow("Senesitivity") << "SensitivityRadioGroup"
                                      << "Senesitivity pad input level for high sensitivty";
        QTest::newRow("cntrol") << "VolCenterSlider" << "Volume cntrol center position";
        // Both percent labels share the volume label's tooltip.
        QTest::newRow("volume percent") << "VolCenterPercentLabel"
                                        << "Percentage rotation for volume control center position";
        QTest::newRow("tone percent") << "ToneCenterPercentLabel"
                                      << "Percentage rotation for volume control center position";
        // The tone label keeps its own wording while its percent label shares the volume text, so
        // both are checked.
        QTest::newRow("tone label") << "ToneCenterLabel" << "Percentage rotation for tone control center position";
        QTest::newRow("quoted") << "AuxTunerSelCheckBox" << "Aux input \"tune to low end\" select";
    }
    void textsKeptAsDesigned()
    {
        QFETCH(QString, control);
        // QTEST compares the tooltip against the row's "tooltip" column. The global qualifier
        // again reaches the helper past the local control string.
        QTEST(::control<QWidget>(*m_page, qPrintable(control))->toolTip(), "tooltip");
    }
};

QMX_TEST_MAIN(TestSetupPage)
#include "tst_setuppage.moc"
