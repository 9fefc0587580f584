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
    QCOMPARE(page->LoundessSelector->currentText(), QStringLiteral("Loudness On"));
    QCOMPARE(page->XoverSelector->currentText(), QStringLiteral("120Hz"));
    const std::tuple<QSlider *, int, QLabel *, const char *> sliders[] = {
        {page->TrebleSlider, 0, page->TrebleLevel, "0dB"},
        {page->MidSlider, 0, page->MidLevel, "0dB"},
        {page->BassSlider, 0, page->BassLevel, "0dB"},
        {page->LoudnessSlider, 12, page->LoudnessLevel, "12dB"},
        {page->SubwooferSlider, 0, page->SubwooferLevel, "0dB"},
        {page->BalanceSlider, 128, page->BalanceLevel, "0dB"},
        {page->FaderSlider, 128, page->FaderLevel, "0dB"},
        {page->ToneSlider, 128, page->ToneLevel, "0dB"},
        {page->AutoVolSlider, 26, page->AutoVolLevel, "+26%"}};
    for (const auto &[slider, value, label, text] : sliders) {
        QCOMPARE(slider->value(), value);
        QCOMPARE(label->text(), QString::fromLatin1(text));
    }
    for (QCheckBox *box : {page->HDFMCheckbox, page->HDAMCheckbox, page->AutoVolCheckbox,
                           page->TubeEnableCheckbox, page->TubeSoundCheckbox})
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    for (QCheckBox *box : {page->QMXResetCheckbox, page->BTResetCheckbox, dab->DABClearCheckBox,
                           dab->DABScanCheckBox})
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    QCOMPARE(page->VirtualControlsLimitRadioGroup->selectedIndex(), 0);
    QVERIFY(page->AutoVolSlider->isEnabled() && page->AutoVolLevel->isEnabled());
}

} // namespace

class TestSetDefaults : public QObject {
    Q_OBJECT
private slots:
    void windowOpensWithTheDefaults()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        Container_Basic *page = window.Container_Basic_Panel();
        verifyDefaults(page, window.Container_DAB_Panel());
        QCOMPARE(page->USBModeRadioGroup->selectedIndex(), -1);
        QCOMPARE(page->StatusLEDRadioGroup->selectedIndex(), -1);
        QVERIFY(scripted.shown.isEmpty());
    }

    void defaultsReplaceLoadedValuesQuietly()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        Container_Basic *page = window.Container_Basic_Panel();
        Container_DAB *dab = window.Container_DAB_Panel();

        // As a load and the person might leave the page.
        page->LoundessSelector->setCurrentIndex(2);
        page->XoverSelector->setCurrentIndex(0);
        for (QSlider *slider : {page->TrebleSlider, page->MidSlider, page->BassSlider, page->SubwooferSlider})
            slider->setValue(-7);
        page->LoudnessSlider->setValue(3);
        page->BalanceSlider->setValue(10);
        page->FaderSlider->setValue(240);
        page->ToneSlider->setValue(0);
        page->AutoVolSlider->setValue(55);
        page->AutoVolCheckbox->setChecked(false);
        for (QCheckBox *box : {page->HDFMCheckbox, page->HDAMCheckbox, page->TubeEnableCheckbox,
                               page->TubeSoundCheckbox})
            box->setChecked(false);
        page->VirtualControlsLimitRadioGroup->setSelectedIndex(-1);
        page->VirtualControlsLimitRadioGroup->setEnabled(false);
        page->BalanceSlider->setEnabled(false);
        page->HDAMCheckbox->setEnabled(false);
        page->QMXResetCheckbox->setEnabled(true);
        page->QMXResetCheckbox->setChecked(true);
        page->BTResetCheckbox->setChecked(true);
        dab->DABClearCheckBox->setChecked(true);
        dab->DABScanCheckBox->setChecked(true);
        page->USBModeRadioGroup->setSelectedIndex(1);
        page->StatusLEDRadioGroup->setSelectedIndex(0);
        app().gWPXNameChange = true;
        page->WPXDeviceNameText->setText(QStringLiteral("Loaded"));
        QCOMPARE(page->FaderLevel->text(), QStringLiteral("-21dB F"));

        window.SetDefaults();

        verifyDefaults(page, dab);
        QVERIFY(scripted.shown.isEmpty());
        // Left as they were.
        QCOMPARE(page->USBModeRadioGroup->selectedIndex(), 1);
        QCOMPARE(page->StatusLEDRadioGroup->selectedIndex(), 0);
        QCOMPARE(page->WPXDeviceNameText->text(), QStringLiteral("Loaded"));
        QVERIFY(!page->VirtualControlsLimitRadioGroup->isEnabled());
        QVERIFY(!page->BalanceSlider->isEnabled());
        QVERIFY(!page->HDAMCheckbox->isEnabled());
        QVERIFY(page->QMXResetCheckbox->isEnabled());
    }
};

QMX_TEST_MAIN(TestSetDefaults)
#include "tst_setdefaults.moc"
