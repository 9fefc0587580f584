/*
 * Checks that the window's defaults put the Basic and DAB page controls at one fixed set of values
 * and labels. It checks this both when the window first opens and after SetDefaults runs over
 * values a load could leave. verifyDefaults holds every expected value and is shared by both
 * tests, so they differ only in what each checks beyond it. Each test holds a ScriptedUi and ends
 * by requiring its list of shown messages to be empty, so a default that raised a dialog fails.
 * The second test also pins what SetDefaults leaves alone: the USB mode and status LED choices,
 * the device name and the enabled states it changed.
 */
#include "Controls.h"
#include "TestMain.h"

#include "ScriptedUi.h"
#include "app/ui/MainWindow.h"
#include "dab/ui/Container_DAB.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace {

// Every value and label the defaults give.
void verifyDefaults(Container_Basic *page, Container_DAB *dab)
{
    // Combo boxes are compared by the text they show rather than by index, so the check holds
    // however their rows are ordered.
    QCOMPARE(control<QComboBox>(page, "LoundessSelector")->currentText(), QStringLiteral("Loudness On"));
    QCOMPARE(control<QComboBox>(page, "XoverSelector")->currentText(), QStringLiteral("120Hz"));
    // Each entry is a slider, its expected position, its level label and that label's text;
    // Balance, Fader and Tone at 128 all read 0dB, so the label text is not simply the slider
    // value.
    const std::tuple<QSlider *, int, QLabel *, const char *> sliders[] = {
        {control<QSlider>(page, "TrebleSlider"), 0, control<QLabel>(page, "TrebleLevel"), "0dB"},
        {control<QSlider>(page, "MidSlider"), 0, control<QLabel>(page, "MidLevel"), "0dB"},
        {control<QSlider>(page, "BassSlider"), 0, control<QLabel>(page, "BassLevel"), "0dB"},
        {control<QSlider>(page, "LoudnessSlider"), 12, control<QLabel>(page, "LoudnessLevel"), "12dB"},
        {control<QSlider>(page, "SubwooferSlider"), 0, control<QLabel>(page, "SubwooferLevel"), "0dB"},
        {control<QSlider>(page, "BalanceSlider"), 128, control<QLabel>(page, "BalanceLevel"), "0dB"},
        {control<QSlider>(page, "FaderSlider"), 128, control<QLabel>(page, "FaderLevel"), "0dB"},
        {control<QSlider>(page, "ToneSlider"), 128, control<QLabel>(page, "ToneLevel"), "0dB"},
        {control<QSlider>(page, "AutoVolSlider"), 26, control<QLabel>(page, "AutoVolLevel"), "+26%"}};
    // Checking the label as well as the value catches a slider that moved without its label being
    // rewritten.
    for (const auto &[slider, value, label, text] : sliders) {
        QCOMPARE(slider->value(), value);
        QCOMPARE(label->text(), QString::fromLatin1(text));
    }
    // These five boxes must all be checked after the defaults.
    for (QCheckBox *box :
         {control<QCheckBox>(page, "HDFMCheckbox"), control<QCheckBox>(page, "HDAMCheckbox"),
          control<QCheckBox>(page, "AutoVolCheckbox"), control<QCheckBox>(page, "TubeEnableCheckbox"),
          control<QCheckBox>(page, "TubeSoundCheckbox")})
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    // The two reset boxes and both DAB boxes must be unchecked; the DAB boxes sit on the DAB page,
    // hence the second container.
    for (QCheckBox *box :
         {control<QCheckBox>(page, "QMXResetCheckbox"), control<QCheckBox>(page, "BTResetCheckbox"),
          control<QCheckBox>(dab, "DABClearCheckBox"), control<QCheckBox>(dab, "DABScanCheckBox")})
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    // Index 0 is the defaulted choice, unlike the USB mode and status LED groups, which the
    // opening test expects at -1.
    QCOMPARE(control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->selectedIndex(), 0);
    // The second test only unchecks the AutoVol box, never disables these two, so this checks they
    // are enabled once the defaults have checked the box.
    QVERIFY(control<QSlider>(page, "AutoVolSlider")->isEnabled() && control<QLabel>(page, "AutoVolLevel")->isEnabled());
}

} // namespace

// Both tests work on the one MainWindow instance, so the second starts from whatever the first
// left.
class TestSetDefaults : public QObject {
    Q_OBJECT
private slots:
    // On opening, the USB mode and status LED groups have no selection, beyond what verifyDefaults
    // covers.
    void windowOpensWithTheDefaults()
    {
        // While it lives, shown collects every message the window raises; it is required empty at
        // the end.
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        Container_Basic *page = window.Container_Basic_Panel();
        verifyDefaults(page, window.Container_DAB_Panel());
        QCOMPARE(control<PanelRadioGroup>(page, "USBModeRadioGroup")->selectedIndex(), -1);
        QCOMPARE(control<PanelRadioGroup>(page, "StatusLEDRadioGroup")->selectedIndex(), -1);
        QVERIFY(scripted.shown.isEmpty());
    }

    // Every control verifyDefaults covers is first moved away from its default, so each one must
    // be rewritten by SetDefaults to pass.
    void defaultsReplaceLoadedValuesQuietly()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        Container_Basic *page = window.Container_Basic_Panel();
        Container_DAB *dab = window.Container_DAB_Panel();

        // As a load and the person might leave the page.
        control<QComboBox>(page, "LoundessSelector")->setCurrentIndex(2);
        // Each value differs from its default, e.g. index 0 rather than the 120Hz row.
        control<QComboBox>(page, "XoverSelector")->setCurrentIndex(0);
        for (QSlider *slider :
             {control<QSlider>(page, "TrebleSlider"), control<QSlider>(page, "MidSlider"),
              control<QSlider>(page, "BassSlider"), control<QSlider>(page, "SubwooferSlider")})
            slider->setValue(-7);
        control<QSlider>(page, "LoudnessSlider")->setValue(3);
        control<QSlider>(page, "BalanceSlider")->setValue(10);
        control<QSlider>(page, "FaderSlider")->setValue(240);
        control<QSlider>(page, "ToneSlider")->setValue(0);
        control<QSlider>(page, "AutoVolSlider")->setValue(55);
        control<QCheckBox>(page, "AutoVolCheckbox")->setChecked(false);
        for (QCheckBox *box :
             {control<QCheckBox>(page, "HDFMCheckbox"), control<QCheckBox>(page, "HDAMCheckbox"),
              control<QCheckBox>(page, "TubeEnableCheckbox"), control<QCheckBox>(page, "TubeSoundCheckbox")})
            box->setChecked(false);
        // These enabled states are set against the grain of the defaults and must survive
        // SetDefaults unchanged, as checked at the end.
        control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->setSelectedIndex(-1);
        control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->setEnabled(false);
        control<QSlider>(page, "BalanceSlider")->setEnabled(false);
        control<QCheckBox>(page, "HDAMCheckbox")->setEnabled(false);
        control<QCheckBox>(page, "QMXResetCheckbox")->setEnabled(true);
        control<QCheckBox>(page, "QMXResetCheckbox")->setChecked(true);
        control<QCheckBox>(page, "BTResetCheckbox")->setChecked(true);
        control<QCheckBox>(dab, "DABClearCheckBox")->setChecked(true);
        control<QCheckBox>(dab, "DABScanCheckBox")->setChecked(true);
        control<PanelRadioGroup>(page, "USBModeRadioGroup")->setSelectedIndex(1);
        control<PanelRadioGroup>(page, "StatusLEDRadioGroup")->setSelectedIndex(0);
        app().gWPXNameChange = true;
        control<DeviceNameField>(page, "WPXDeviceNameText")->setText(QStringLiteral("Loaded"));
        // At 240 the fader label reads -21dB F, showing the label follows the slider before the
        // defaults run, so the later 0dB proves SetDefaults rewrote it.
        QCOMPARE(control<QLabel>(page, "FaderLevel")->text(), QStringLiteral("-21dB F"));

        window.SetDefaults();

        // Same checks as at opening, now over the values set above.
        verifyDefaults(page, dab);
        QVERIFY(scripted.shown.isEmpty());
        // Left as they were.
        QCOMPARE(control<PanelRadioGroup>(page, "USBModeRadioGroup")->selectedIndex(), 1);
        // The LED choice, the device name and every enabled state set above are outside what
        // SetDefaults resets.
        QCOMPARE(control<PanelRadioGroup>(page, "StatusLEDRadioGroup")->selectedIndex(), 0);
        QCOMPARE(control<DeviceNameField>(page, "WPXDeviceNameText")->text(), QStringLiteral("Loaded"));
        QVERIFY(!control<PanelRadioGroup>(page, "VirtualControlsLimitRadioGroup")->isEnabled());
        QVERIFY(!control<QSlider>(page, "BalanceSlider")->isEnabled());
        QVERIFY(!control<QCheckBox>(page, "HDAMCheckbox")->isEnabled());
        QVERIFY(control<QCheckBox>(page, "QMXResetCheckbox")->isEnabled());
    }
};

QMX_TEST_MAIN(TestSetDefaults)
#include "tst_setdefaults.moc"
