#pragma once

#include "app/ConfigTypes.h"
#include "panels/basic/BasicSettings.h"
#include "panels/basic/ui/DeviceNameField.h"
#include "panels/ui/PanelControls.h"
#include "panels/ui/PanelPage.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The Basic page. Its controls are the store of the basic settings, spoken
// to in values: the window shows a loaded radio's settings and reads them
// back for a save. Group boxes hold no children; their members lie over them
// on the page, so a group box's font touches only its caption (see
// setCaptionBold).
class Container_Basic : public PanelPage {
    Q_OBJECT
public:
    explicit Container_Basic(QWidget *parent = nullptr);

    // A loaded radio's settings, with the controls it can use enabled.
    void showSettings(const BasicSettings &settings, const BasicAvailability &availability);
    // The values alone; enabled states stay as they are.
    void setSettings(const BasicSettings &settings);
    BasicSettings settings() const;

    // Both factory-reset boxes unchecked, asking nothing.
    void clearResetRequests();
    void setResetRequestsEnabled(bool qmxReset, bool btReset);
    bool qmxResetRequested() const;
    bool btResetRequested() const;

    // A device name set by the program, kept exactly; editable only when the
    // radio's module carries one.
    void showDeviceName(const QString &name, bool editable);
    // Puts a name back without changing whether it can be edited.
    void restoreDeviceName(const QString &name);
    QString deviceName() const;

    // USB playback mode row: -1 none, 0 random, 1 sequential.
    int usbModeSelection() const;
    void setUsbModeSelection(int row);

    void showFileLines(const QString &versionLine, const QString &path);
    // The DAB button shows only for a radio with a DAB receiver; the Info
    // button moves into the place it leaves.
    void setDabPageAvailable(bool available);
    // Gives the keyboard focus to the page's zero-size field, so that no
    // visible control holds it after a page change.
    void parkFocus();

signals:
    // The person edited the device name.
    void deviceNameEdited();

private:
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
    // handlers keep them in step with every value change; a value set equal
    // to the one shown raises no change signal, so settings go through here.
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

    void CreateControls(std::vector<TabPlace> &tabs);
    void BindHandlers();

    LevelTable m_balFadTable;
    LevelTable m_toneTable;
};
