/*
 * Checks the Basic page as built, before any file is loaded. It covers the order widgets are
 * created in and each control's place, caption, tooltip and boldness. It also covers the starting
 * slider ranges and enabled states, radio-group selection, bold captions, Tab order, tooltip
 * fallback to a group box and eliding of a long file path. Controls are looked up by object name,
 * so a renamed widget fails these tests. captionOf turns each control into one comparable string,
 * and nextTab walks the focus chain the way Tab does.
 */
#include "Controls.h"
#include "TestMain.h"

#include "PanelCaptions.h"
#include "ScriptedUi.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolTip>

namespace {

// The widget children in the order page.children() lists them. Adding, removing or reordering a
// widget's creation, or giving it another parent, breaks createsTheControlsInOrder.
const QStringList kCreationOrder = {
    "VirtualControlsBox", "FaderSlider", "FaderLabel", "BalanceSlider", "BalanceLabel", "ToneSlider",
    "ToneLabel", "BalanceLevel", "FaderLevel", "ToneLevel", "Versions", "TubeEmulationBox",
    "TubeSoundCheckbox", "TubeEnableCheckbox", "LoudnessBox", "BassSlider", "BassLabel", "MidSlider",
    "MidLevel", "BassLevel", "MidLabel", "TrebleLabel", "LoudnessLabel", "SubwooferLabel", "XoverLabel",
    "TrebleLevel", "LoudnessLevel", "SubwooferLevel", "XoverSelector", "TrebleSlider", "LoudnessSlider",
    "SubwooferSlider", "LoundessSelector", "HDRadioBox", "HDAMCheckbox", "HDFMCheckbox", "AutoVolumeBox",
    "AutoVolCheckbox", "AutoVolSlider", "AutoVolLevel", "DABButton", "ResetRadioBox", "BTResetCheckbox",
    "QMXResetCheckbox", "PathLabel", "USBPlaybackBox", "USBModeRadioGroup", "WPXDeviceNameBox",
    "WPXDeviceNameText", "DummyTextFocus", "InfoButton1", "StatusLEDBox", "StatusLEDRadioGroup",
    "VirtualControlsLimitBox", "VirtualControlsLimitRadioGroup"};

// The next control that Tab moves to.
QWidget *nextTab(QWidget *control)
{
    // Widgets without TabFocus in their policy, such as labels and group boxes, are skipped. The
    // loop stops on wrapping back to the start, so a lone tab stop returns itself instead of
    // looping forever.
    QWidget *next = control->nextInFocusChain();
    while (next != control && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

class TestBasicPage : public QObject {
    Q_OBJECT
private slots:
    // Both pages show the path the same way; the Basic page stands for both.
    void longPathKeepsTheFileNameInSight()
    {
        Container_Basic page;
        page.show();
        QString path = QStringLiteral("/media/user/USB DRIVE");
        // Each "/a folder" adds 9 characters, so the loop ends at 291 and the full path reaches
        // 303 characters, far wider than the 526-pixel label.
        while (path.size() < 290)
            path += QStringLiteral("/a folder");
        path += QStringLiteral("/~QK_QMX.CFG");
        page.showFileLines(QStringLiteral("QMX 3.1.26"), path);
        QLabel *line = control<QLabel>(page, "PathLabel");
        // The label elides the middle: both ends of the path stay in sight, the text fits the
        // label's width, and the full path moves to the tooltip.
        QVERIFY(line->text().endsWith(QStringLiteral("/~QK_QMX.CFG")));
        QVERIFY(line->text().startsWith(QStringLiteral("/media/user")));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
        QCOMPARE(line->toolTip(), path);
    }

    void groupMemberWithoutTooltipShowsTheGroups_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("tooltip");
        // The level and caption labels have no tooltip of their own, so hovering them shows their
        // group box's tooltip; the slider keeps its own.
        QTest::newRow("level label") << "TrebleLevel" << "Loudness/EQ settings";
        QTest::newRow("caption label") << "BalanceLabel" << "Virtual controls for radios without physical controls";
        QTest::newRow("own tooltip") << "TrebleSlider" << "Set Treble gain +/-10dB";
    }
    void groupMemberWithoutTooltipShowsTheGroups()
    {
        QFETCH(QString, member);
        QFETCH(QString, tooltip);
        Container_Basic page;
        // A page tooltip is set so that falling through to the page instead of the group box would
        // show different text and fail.
        page.setToolTip(QStringLiteral("Basic QMX radio settings"));
        page.show();
        // Tooltips only appear over an exposed window, so the test waits for it before hovering.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *hovered = page.findChild<QWidget *>(member);
        // A ToolTip help event at local (2, 2) with its global position stands for a hover, sent
        // straight to the widget without moving the mouse.
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), hovered->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(hovered, &hover);
        // QTRY_COMPARE allows for the tooltip appearing after the event returns; hiding it keeps
        // the next row from reading a stale tip.
        QTRY_COMPARE(QToolTip::text(), tooltip);
        QToolTip::hideText();
    }

    void createsTheControlsInOrder()
    {
        Container_Basic page;
        QStringList names;
        for (QObject *child : page.children())
            if (child->isWidgetType())
                names << child->objectName();
        QCOMPARE(names, kCreationOrder);
    }

    // The designed places; a few controls are wider so that their widest text
    // fits at the pages' font.
    void placesEachControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        // The row name doubles as the object name the test looks up.
        auto row = [](const char *name, QRect geometry, const QString &caption, const QString &tooltip) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << caption << tooltip;
        };
        row("LoudnessBox", {20, 37, 258, 243}, "Loudness/EQ", "Loudness/EQ settings");
        row("VirtualControlsBox", {290, 37, 258, 123}, "Virtual Controls",
            "Virtual controls for radios without physical controls");
        row("VirtualControlsLimitBox", {290, 168, 258, 52}, "Radio Virtual Controls Limit",
            "Select to limit the Virtual Controls Actions that can be performed using the controls on the "
            "radio. When Virtual Controls are limited, they will need to be adjusted using this App or the "
            "Mobile App. Minimal control Actions will always be available.");
        row("AutoVolumeBox", {290, 228, 258, 52}, "Auto Volume",
            "Auto Volume is available on specially equiped radios");
        row("HDRadioBox", {22, 288, 258, 52}, QString::fromUtf8("HD™ Radio"),
            QString::fromUtf8("Enable/Disable HD™ Radio feature on equiped radios"));
        row("TubeEmulationBox", {290, 288, 258, 52}, "Tube Emulation",
            "Tube Emulation mimics the warmup and vibratpor sound of a tube radio");
        row("ResetRadioBox", {20, 348, 258, 52}, "Factory Reset",
            "Select to set QMX and Bluetooth modules back to factory settings");
        row("StatusLEDBox", {290, 348, 258, 52}, "Status LED",
            "Select to Enable/Disable the front panel Status LED. Errors will always be enabled.");
        row("WPXDeviceNameBox", {20, 408, 320, 52}, "WPX Device Name", "Set WPX device name");
        row("USBPlaybackBox", {348, 408, 200, 52}, "USB Playback Mode", "");
        row("LoundessSelector", {95, 61, 135, 20}, "Loudness/EQ Off|Loudness On|EQ On", "Select Loudness/EQ mode");
        row("TrebleLabel", {40, 93, 71, 20}, "Treble", "");
        row("TrebleSlider", {114, 90, 100, 30}, "", "Set Treble gain +/-10dB");
        row("TrebleLevel", {234, 93, 37, 20}, "0dB", "");
        row("MidLabel", {40, 126, 71, 20}, "Mid", "");
        row("MidSlider", {114, 123, 100, 30}, "", "Set Mid gain +/-10dB");
        row("MidLevel", {234, 126, 37, 20}, "0dB", "");
        row("BassLabel", {40, 158, 71, 20}, "Bass", "");
        row("BassSlider", {114, 155, 100, 30}, "", "Set Bass gain +/-10dB");
        row("BassLevel", {234, 158, 37, 20}, "0dB", "");
        row("LoudnessLabel", {40, 192, 71, 20}, "Loudness", "");
        row("LoudnessSlider", {114, 189, 100, 30}, "", "Set Loudness gain 0-15dB");
        row("LoudnessLevel", {234, 192, 34, 20}, "12dB", "");
        row("SubwooferLabel", {40, 225, 71, 20}, "Subwoofer", "");
        row("SubwooferSlider", {114, 222, 100, 30}, "", "Set Subwoofer gain +/-10dB");
        row("SubwooferLevel", {234, 225, 37, 20}, "0dB", "");
        row("XoverLabel", {40, 256, 71, 20}, "Crossover", "");
        row("XoverSelector", {123, 256, 80, 20}, "55Hz|85Hz|120Hz|160Hz", "Select Subwoofer Crossover frequency");
        row("BalanceLabel", {310, 63, 52, 20}, "Balance", "");
        row("BalanceSlider", {378, 60, 100, 30}, "",
            "Set Virtual Left/Right balance on radios without a physical balance control");
        row("BalanceLevel", {490, 63, 49, 19}, "0dB", "");
        row("FaderLabel", {310, 96, 52, 20}, "Fader", "");
        row("FaderSlider", {378, 93, 100, 30}, "",
            "Set Virtual Front/Rear fader on radios without a physical fader control");
        row("FaderLevel", {490, 96, 55, 19}, "0dB", "");
        row("ToneLabel", {310, 129, 52, 20}, "Tone", "");
        row("ToneSlider", {378, 126, 100, 30}, "", "Set Virtual tone on radios without a physical tone control");
        row("ToneLevel", {490, 129, 55, 19}, "0dB", "");
        // Radio captions are joined with "|"; "Full" carries 17 trailing blanks, and they are part
        // of the caption.
        row("VirtualControlsLimitRadioGroup", {328, 192, 200, 20}, "Full" + QString(17, ' ') + "|Limited",
            "Select Full Virtual Control Actions or Limited Virtual Control Actions.");
        row("AutoVolCheckbox", {303, 252, 68, 20}, "Enable", "Enable Auto-Volume on equipped radios");
        row("AutoVolSlider", {378, 249, 100, 30}, "", "Set Auto-Volume gain 20-60% on euqipped radios");
        row("AutoVolLevel", {498, 252, 40, 19}, "+26%", "");
        row("HDFMCheckbox", {42, 311, 89, 20}, "FM Enable",
            QString::fromUtf8("Enable FM HD™ mode on equipped radios"));
        row("HDAMCheckbox", {154, 311, 100, 20}, "AM Enable",
            QString::fromUtf8("Enable AM HD™ mode on equipped radios"));
        row("TubeEnableCheckbox", {328, 312, 67, 20}, "Enable", "Enable Tube Emulation feature on equipped radios");
        row("TubeSoundCheckbox", {441, 311, 67, 20}, "Sound", "Enable vibrator sound feature on equipped radios");
        row("QMXResetCheckbox", {40, 371, 93, 20}, "QMX Reset", "Reset QMX to factory defaults");
        row("BTResetCheckbox", {152, 371, 123, 20}, "Bluetooth Reset", "Reset Bluetooth to factory defaults");
        row("StatusLEDRadioGroup", {328, 372, 200, 20}, "Enable" + QString(11, ' ') + "|Disable",
            "Enable / Disable front panel Status LED");
        row("WPXDeviceNameText", {24, 431, 312, 22}, "", "WPX Device Name up to 32 characters long");
        row("USBModeRadioGroup", {366, 431, 171, 20}, "Random|Sequential", "");
        row("InfoButton1", {158, 10, 105, 20}, "Radio Info", "");
        row("DABButton", {303, 10, 105, 20}, "DAB Setings", "Goto DAB Settings Panel");
        row("Versions", {58, 462, 450, 18}, "", "");
        row("PathLabel", {20, 481, 526, 18}, "No .CFG file loaded", "");
        row("DummyTextFocus", {10, 10, 0, 0}, "", "");
    }
    void placesEachControl()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        Container_Basic page;
        auto *control = page.findChild<QWidget *>(name);
        QVERIFY(control);
        // Every control is a direct child of the page, not of its group box, so all geometries are
        // page coordinates. For example, TrebleSlider at y 90 falls inside LoudnessBox, which
        // spans y 37 to 280.
        QCOMPARE(control->parentWidget(), &page);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(captionOf(control), caption);
        QCOMPARE(control->toolTip(), tooltip);
        // Only group-box captions are bold.
        QCOMPARE(control->font().bold(), qobject_cast<QGroupBox *>(control) != nullptr);
    }

    void startsWithTheDesignValues()
    {
        ScriptedUi scripted;
        Container_Basic page;
        // Building the page raises no message.
        QVERIFY(scripted.shown.isEmpty());

        struct Range { QSlider *slider; int minimum, maximum, value; };
        for (const Range &r : {Range{control<QSlider>(page, "TrebleSlider"), -10, 10, 0},
                               Range{control<QSlider>(page, "MidSlider"), -10, 10, 0},
                               Range{control<QSlider>(page, "BassSlider"), -10, 10, 0},
                               Range{control<QSlider>(page, "SubwooferSlider"), -10, 10, 0},
                               Range{control<QSlider>(page, "LoudnessSlider"), 0, 15, 12},
                               Range{control<QSlider>(page, "BalanceSlider"), 0, 255, 128},
                               Range{control<QSlider>(page, "FaderSlider"), 0, 255, 128},
                               Range{control<QSlider>(page, "ToneSlider"), 0, 255, 128},
                               Range{control<QSlider>(page, "AutoVolSlider"), 20, 60, 26}}) {
            QCOMPARE(r.slider->orientation(), Qt::Horizontal);
            QCOMPARE(r.slider->minimum(), r.minimum);
            QCOMPARE(r.slider->maximum(), r.maximum);
            QCOMPARE(r.slider->value(), r.value);
            QCOMPARE(r.slider->singleStep(), 1);
            // pageStep is 20 for every slider, even LoudnessSlider, whose whole range 0 to 15 is
            // smaller than one page.
            QCOMPARE(r.slider->pageStep(), 20);
        }
        QCOMPARE(control<QComboBox>(page, "LoundessSelector")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(page, "XoverSelector")->currentIndex(), 0);
        for (QCheckBox *box :
             {control<QCheckBox>(page, "HDFMCheckbox"), control<QCheckBox>(page, "HDAMCheckbox"),
              control<QCheckBox>(page, "TubeEnableCheckbox"), control<QCheckBox>(page, "TubeSoundCheckbox")})
            QVERIFY(box->isChecked() && box->isEnabled());
        for (QCheckBox *box :
             {control<QCheckBox>(page, "AutoVolCheckbox"), control<QCheckBox>(page, "QMXResetCheckbox"),
              control<QCheckBox>(page, "BTResetCheckbox")})
            QVERIFY(!box->isChecked());
        for (PanelRadioGroup *group : {control<PanelRadioGroup>(page, "USBModeRadioGroup"),
                                       control<PanelRadioGroup>(page, "StatusLEDRadioGroup"),
                                       control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")})
            QCOMPARE(group->selectedIndex(), -1);

        // Disabled until a file allows them; the captions stay greyed for good.
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 control<QCheckBox>(page, "QMXResetCheckbox"), control<QCheckBox>(page, "BTResetCheckbox"),
                 control<DeviceNameField>(page, "WPXDeviceNameText"), control<QSlider>(page, "AutoVolSlider"),
                 control<QLabel>(page, "FaderLabel"), control<QLabel>(page, "BalanceLabel"),
                 control<QLabel>(page, "ToneLabel")})
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        // The level label stays enabled even though its slider starts disabled.
        QVERIFY(control<QLabel>(page, "AutoVolLevel")->isEnabled());
        // The widest percent text fits its label, inside the Auto Volume box.
        QVERIFY(control<QLabel>(page, "AutoVolLevel")->fontMetrics().horizontalAdvance(QStringLiteral("+60%"))
                <= control<QLabel>(page, "AutoVolLevel")->width());
        QVERIFY(control<QLabel>(page, "AutoVolLevel")->geometry().right()
                < control<QGroupBox>(page, "AutoVolumeBox")->geometry().right());
        // isHidden reports the explicit hide even though the page itself is never shown.
        QVERIFY(control<QPushButton>(page, "DABButton")->isHidden());
        QVERIFY(control<QPushButton>(page, "DABButton")->isDefault()
                && control<QPushButton>(page, "InfoButton1")->isDefault());
        QCOMPARE(control<QLabel>(page, "PathLabel")->alignment(), Qt::AlignCenter);
        QVERIFY(control<DeviceNameField>(page, "WPXDeviceNameText")->text().isEmpty());
        // 32 is the number of name bytes the image holds.
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->maxLength(), 32);
        QVERIFY(!control<QLineEdit>(page, "DummyTextFocus")->hasFrame());
        QVERIFY(control<QLineEdit>(page, "DummyTextFocus")->isEnabled());
    }

    void radioGroupsSelectAndClear()
    {
        Container_Basic page;
        PanelRadioGroup *group = control<PanelRadioGroup>(page, "StatusLEDRadioGroup");
        // Selecting index 0 unchecks button 1, and -1 clears every button.
        group->setSelectedIndex(1);
        QCOMPARE(group->selectedIndex(), 1);
        QVERIFY(group->button(1)->isChecked());
        group->setSelectedIndex(0);
        QCOMPARE(group->selectedIndex(), 0);
        QVERIFY(!group->button(1)->isChecked());
        group->setSelectedIndex(-1);
        QCOMPARE(group->selectedIndex(), -1);
        QVERIFY(!group->button(0)->isChecked());
        // Activating the layout places the buttons without showing the page, so their x positions
        // can be read.
        control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->layout()->activate();
        // The second button sits right of the first caption's trailing blanks.
        QVERIFY(control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->button(1)->x()
                > control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")
                      ->button(0)
                      ->fontMetrics()
                      .horizontalAdvance(QStringLiteral("Full          ")));
    }

    void captionsTurnBoldAndPlain()
    {
        Container_Basic page;
        setCaptionBold(control<QGroupBox>(page, "WPXDeviceNameBox"), false);
        QVERIFY(!isCaptionBold(control<QGroupBox>(page, "WPXDeviceNameBox")));
        setCaptionBold(control<QGroupBox>(page, "WPXDeviceNameBox"), true);
        QVERIFY(isCaptionBold(control<QGroupBox>(page, "WPXDeviceNameBox")));
        // The field is a child of the page, not of the box, so bolding the box's caption leaves
        // the field plain.
        QVERIFY(!control<DeviceNameField>(page, "WPXDeviceNameText")->font().bold());

        // The limit group's button captions can be bold too.
        setCaptionBold(control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup"), true);
        QVERIFY(control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->button(0)->font().bold());
        QVERIFY(control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->button(1)->font().bold());
        QVERIFY(!control<PanelRadioGroup>(page, "StatusLEDRadioGroup")->button(0)->font().bold());
        setCaptionBold(control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup"), false);
        QVERIFY(!control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->button(0)->font().bold());
    }

    void tabMovesThroughTheBoxesInOrder()
    {
        Container_Basic page;
        // Within the Loudness/EQ box: the sliders by their places, then the selectors.
        QCOMPARE(nextTab(control<QSlider>(page, "BassSlider")), control<QSlider>(page, "MidSlider"));
        // After the selectors, Tab goes back to TrebleSlider instead of leaving the Loudness/EQ
        // box.
        QCOMPARE(nextTab(control<QComboBox>(page, "XoverSelector")), control<QSlider>(page, "TrebleSlider"));
        QCOMPARE(nextTab(control<QSlider>(page, "SubwooferSlider")), control<QComboBox>(page, "LoundessSelector"));
        // Virtual Controls box: fader, balance, tone.
        QCOMPARE(nextTab(control<QSlider>(page, "FaderSlider")), control<QSlider>(page, "BalanceSlider"));
        QCOMPARE(nextTab(control<QSlider>(page, "BalanceSlider")), control<QSlider>(page, "ToneSlider"));
    }
};

QMX_TEST_MAIN(TestBasicPage)
#include "tst_basicpage.moc"
