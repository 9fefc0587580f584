#include "app/ui/MainWindow.h"

#include "dab/ui/Container_DAB.h"
#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/Container_Basic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

// Puts the basic settings and the four request boxes to their defaults.
// Device name, USB playback mode, status LED and enabled states stay as they
// are; the labels follow through the change handlers. Unchecking a request
// box asks nothing, since its confirmation answers the person's click only.
void MainWindow::SetDefaults()
{
    Container_Basic *basic = Container_Basic_Panel();
    basic->LoundessSelector->setCurrentIndex(1);
    basic->TrebleSlider->setValue(0);
    basic->MidSlider->setValue(0);
    basic->BassSlider->setValue(0);
    basic->LoudnessSlider->setValue(12);
    basic->SubwooferSlider->setValue(0);
    basic->XoverSelector->setCurrentIndex(2);
    basic->HDFMCheckbox->setChecked(true);
    basic->HDAMCheckbox->setChecked(true);
    basic->BalanceSlider->setValue(128);
    basic->FaderSlider->setValue(128);
    basic->ToneSlider->setValue(128);
    basic->AutoVolCheckbox->setChecked(true);
    basic->AutoVolSlider->setValue(26);
    basic->TubeEnableCheckbox->setChecked(true);
    basic->TubeSoundCheckbox->setChecked(true);
    basic->VirtualControlsLimitRadioGroup->setSelectedIndex(0);
    basic->QMXResetCheckbox->setChecked(false);
    basic->BTResetCheckbox->setChecked(false);
    // A value equal to the one shown raises no change signal: make sure
    // every label describes its value all the same.
    basic->refreshLevelLabels();

    Container_DAB *dab = Container_DAB_Panel();
    dab->DABClearCheckBox->setChecked(false);
    dab->DABScanCheckBox->setChecked(false);
}
