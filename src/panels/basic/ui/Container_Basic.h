#pragma once

#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/DeviceNameField.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The Basic page: the controls are themselves the store of the basic settings.
// Group boxes hold no children; their members lie over them on the page, so a
// group box's font touches only its caption (see setCaptionBold).
class Container_Basic : public QWidget {
    Q_OBJECT
public:
    explicit Container_Basic(QWidget *parent = nullptr);

    // Controls in creation order.
    QGroupBox *VirtualControlsBox = nullptr;
    QSlider *FaderSlider = nullptr;
    QLabel *FaderLabel = nullptr;
    QSlider *BalanceSlider = nullptr;
    QLabel *BalanceLabel = nullptr;
    QSlider *ToneSlider = nullptr;
    QLabel *ToneLabel = nullptr;
    QLabel *BalanceLevel = nullptr;
    QLabel *FaderLevel = nullptr;
    QLabel *ToneLevel = nullptr;
    QLabel *Versions = nullptr;
    QGroupBox *TubeEmulationBox = nullptr;
    QCheckBox *TubeSoundCheckbox = nullptr;
    QCheckBox *TubeEnableCheckbox = nullptr;
    QGroupBox *LoudnessBox = nullptr;
    QSlider *BassSlider = nullptr;
    QLabel *BassLabel = nullptr;
    QSlider *MidSlider = nullptr;
    QLabel *MidLevel = nullptr;
    QLabel *BassLevel = nullptr;
    QLabel *MidLabel = nullptr;
    QLabel *TrebleLabel = nullptr;
    QLabel *LoudnessLabel = nullptr;
    QLabel *SubwooferLabel = nullptr;
    QLabel *XoverLabel = nullptr;
    QLabel *TrebleLevel = nullptr;
    QLabel *LoudnessLevel = nullptr;
    QLabel *SubwooferLevel = nullptr;
    QComboBox *XoverSelector = nullptr;
    QSlider *TrebleSlider = nullptr;
    QSlider *LoudnessSlider = nullptr;
    QSlider *SubwooferSlider = nullptr;
    QComboBox *LoundessSelector = nullptr;
    QGroupBox *HDRadioBox = nullptr;
    QCheckBox *HDAMCheckbox = nullptr;
    QCheckBox *HDFMCheckbox = nullptr;
    QGroupBox *AutoVolumeBox = nullptr;
    QCheckBox *AutoVolCheckbox = nullptr;
    QSlider *AutoVolSlider = nullptr;
    QLabel *AutoVolLevel = nullptr;
    QPushButton *DABButton = nullptr;
    QGroupBox *ResetRadioBox = nullptr;
    QCheckBox *BTResetCheckbox = nullptr;
    QCheckBox *QMXResetCheckbox = nullptr;
    QLabel *PathLabel = nullptr;
    QGroupBox *USBPlaybackBox = nullptr;
    PanelRadioGroup *USBModeRadioGroup = nullptr;
    QGroupBox *WPXDeviceNameBox = nullptr;
    DeviceNameField *WPXDeviceNameText = nullptr;
    QLineEdit *DummyTextFocus = nullptr;
    QPushButton *InfoButton1 = nullptr;
    QGroupBox *StatusLEDBox = nullptr;
    PanelRadioGroup *StatusLEDRadioGroup = nullptr;
    QGroupBox *VirtualControlsLimitBox = nullptr;
    PanelRadioGroup *VirtualControlsLimitRadioGroup = nullptr;

    // Rewrites the nine level labels and the enabled state of the
    // automatic-volume slider and label from the current values. The change
    // handlers keep them in step with every value change; call this after
    // setting values with signals blocked.
    void refreshLevelLabels();

    // Change handlers: level labels and automatic volume.
    void FaderSlider_ValueChanged();
    void BalanceSlider_ValueChanged();
    void ToneSlider_ValueChanged();
    void BassSlider_ValueChanged();
    void MidSlider_ValueChanged();
    void TrebleSlider_ValueChanged();
    void LoudnessSlider_ValueChanged();
    void SubwooferSlider_ValueChanged();
    void AutoVolCheckbox_ValueChanged();
    void AutoVolSlider_ValueChanged();

    // The person's own actions: page buttons, reset requests, device name.
    void DABButton_Pressed();
    void BTResetCheckbox_ValueChanged();
    void QMXResetCheckbox_ValueChanged();
    void WPXDeviceNameText_TextChanged();
    void InfoButton1_Pressed();

private:
    void CreateControls(std::vector<TabPlace> &tabs);
    void BindHandlers();
    // Puts the device name stored in the configuration image back.
    void RestoreDeviceName();
};
