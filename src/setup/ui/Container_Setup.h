#pragma once

#include "panels/ui/PanelPage.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class FrequencyField;
class PanelRadioGroup;
struct ConfigState;
struct TabPlace;
namespace setup {
struct BandSWGroup;
struct EntryKey;
struct SetupPanelView;
}

// The hidden Setup page, reached through the key chord: one control per
// option of the radio's setup block, its status, and direct entry of the
// setup bytes and the tuner's calibration frequencies. It is the one page
// that edits the shared state: the window hands it the configuration state,
// of which it writes only the setup block.
class Container_Setup : public PanelPage {
    Q_OBJECT
public:
    explicit Container_Setup(ConfigState &state, QWidget *parent = nullptr);

    // Gives the keyboard focus to the page's zero-size field.
    void parkFocus();
    // Shows the refresh of the setup block. Drawing runs no handler and
    // writes no state.
    void showView(const setup::SetupPanelView &view);

    // Option handlers: each writes its control's bits of the setup block and
    // shows the byte again in its field. They answer the person only.
    void TunerTypeRadioGroup_SelectionChanged();
    void AuxPowerSelCheckBox_ValueChanged();
    void AuxTunerSelCheckBox_ValueChanged();
    void AuxVoxSelCheckBox_ValueChanged();
    void BalDetCheckBox_ValueChanged();
    void BalTypeRadioGroup_SelectionChanged();
    void FadDetCheckBox_ValueChanged();
    void FadTypeRadioGroup_SelectionChanged();
    void TabSWDetCheckBox_ValueChanged();
    void MotorizedTypeRadioGroup_SelectionChanged();
    void ToneDetCheckBox_ValueChanged();
    void ToneTypeRadioGroup_SelectionChanged();
    void SensitivityRadioGroup_SelectionChanged();
    void BandSWRadioGroup_SelectionChanged();
    void AuxInPadRadioGroup_SelectionChanged();
    void FMRevCheckBox_ValueChanged();
    void LEDTypeRadioGroup_SelectionChanged();
    void TubeEmulCheckBox_ValueChanged();
    void PowerSWRadioGroup_SelectionChanged();
    void EnhancedSeekCheckBox_ValueChanged();
    void LOCCheckBox_ValueChanged();
    void LOLCheckBox_ValueChanged();
    void BandSWPopupMenu_SelectionChanged();
    void LeftFrontSpkrGndCheckBox_ValueChanged();
    void RightFrontSpkrGndCheckBox_ValueChanged();
    void LeftRearSpkrGndCheckBox_ValueChanged();
    void RightRearSpkrGndCheckBox_ValueChanged();
    void VolCenterSlider_ValueChanged();
    void ToneCenterSlider_ValueChanged();
    void MotorizedTunerCheckBox_ValueChanged();
    void BandPopupMenu_SelectionChanged();
    void StereoFMSeekCheckBox_ValueChanged();
    void VirtualRespPopupMenu_SelectionChanged();
    void LampOutTypeRadioGroup_SelectionChanged();

    // Key-down handlers of the entry fields, given the key's code, held
    // command modifier and text. True consumes the key.
    bool Byte1TextField_KeyDown(const setup::EntryKey &key);
    bool Byte2TextField_KeyDown(const setup::EntryKey &key);
    bool Byte3TextField_KeyDown(const setup::EntryKey &key);
    bool Byte4TextField_KeyDown(const setup::EntryKey &key);
    bool Byte5TextField_KeyDown(const setup::EntryKey &key);
    bool Byte6TextField_KeyDown(const setup::EntryKey &key);
    bool Byte7TextField_KeyDown(const setup::EntryKey &key);
    bool Byte8TextField_KeyDown(const setup::EntryKey &key);
    bool LOHighFreqTextBox_KeyDown(const setup::EntryKey &key);
    bool LOLowFreqTextBox_KeyDown(const setup::EntryKey &key);

signals:
    // The person left the page with Exit.
    void exitRequested();
    // A byte or frequency entry was stored: the page is to be refreshed.
    void setupCommitted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls(std::vector<TabPlace> &tabs);
    void BindHandlers();
    void ExitButton_Pressed();

    // Entry of field n (1..8) and of the frequency whose low byte is at
    // `lowByte` (8 or 10).
    bool byteFieldKeyDown(int field, const setup::EntryKey &key);
    bool frequencyKeyDown(QLineEdit *field, int lowByte, const setup::EntryKey &key);

    // The shape every one-bit option handler shares.
    void bitOptionChanged(QWidget *control);
    // The speaker handlers: the bit, then the box and label from it.
    void speakerGroundChanged(int channel);
    void centreChanged(QSlider *slider, QLabel *percentLabel, int byte);
    // The control a shown value names, if it is of kind T.
    template <typename T>
    T *shownControl(const char *name) const;
    // Rewrites field `byte` + 1 from the setup block.
    void showByte(int byte);
    // BandSWRadioGroup's captions, tooltip and enabled state, relabelled in place.
    void showBandSWGroup(const setup::BandSWGroup &group);

    ConfigState &m_state;

    // Controls in creation order.
    PanelRadioGroup *TunerTypeRadioGroup = nullptr;
    QCheckBox *AuxPowerSelCheckBox = nullptr;
    QCheckBox *AuxTunerSelCheckBox = nullptr;
    QCheckBox *AuxVoxSelCheckBox = nullptr;
    QCheckBox *BalDetCheckBox = nullptr;
    PanelRadioGroup *BalTypeRadioGroup = nullptr;
    QCheckBox *FadDetCheckBox = nullptr;
    PanelRadioGroup *FadTypeRadioGroup = nullptr;
    QCheckBox *TabSWDetCheckBox = nullptr;
    PanelRadioGroup *MotorizedTypeRadioGroup = nullptr;
    QCheckBox *ToneDetCheckBox = nullptr;
    PanelRadioGroup *ToneTypeRadioGroup = nullptr;
    PanelRadioGroup *SensitivityRadioGroup = nullptr;
    PanelRadioGroup *BandSWRadioGroup = nullptr;
    PanelRadioGroup *AuxInPadRadioGroup = nullptr;
    QCheckBox *FMRevCheckBox = nullptr;
    PanelRadioGroup *LEDTypeRadioGroup = nullptr;
    QCheckBox *TubeEmulCheckBox = nullptr;
    PanelRadioGroup *PowerSWRadioGroup = nullptr;
    QCheckBox *EnhancedSeekCheckBox = nullptr;
    QLabel *LeftFrontSpkrLabel = nullptr;
    QLabel *RightFrontSpkrLabel = nullptr;
    QLabel *LeftRearSpkrLabel = nullptr;
    QLabel *RightRearSpkrLabel = nullptr;
    QLabel *FrontAmpLabel = nullptr;
    QLabel *RearAmpLabel = nullptr;
    QLabel *LeftHiEffLabel = nullptr;
    QLabel *RightHiEffLabel = nullptr;
    QLabel *VolCenterLabel = nullptr;
    QLabel *ToneCenterLabel = nullptr;
    QLabel *LOHiFreqLabel = nullptr;
    QFrame *Separator1 = nullptr;
    QCheckBox *LOCCheckBox = nullptr;
    QCheckBox *LOLCheckBox = nullptr;
    QLabel *BalEnLabel = nullptr;
    QLabel *FadEnLabel = nullptr;
    QLabel *ForcedMonoLabel = nullptr;
    QLabel *DigitalRadioLabel = nullptr;
    QComboBox *BandSWPopupMenu = nullptr;
    QCheckBox *LeftFrontSpkrGndCheckBox = nullptr;
    QCheckBox *RightFrontSpkrGndCheckBox = nullptr;
    QCheckBox *LeftRearSpkrGndCheckBox = nullptr;
    QCheckBox *RightRearSpkrGndCheckBox = nullptr;
    QSlider *VolCenterSlider = nullptr;
    QSlider *ToneCenterSlider = nullptr;
    QLabel *VolCenterPercentLabel = nullptr;
    QLabel *ToneCenterPercentLabel = nullptr;
    QPushButton *ExitButton = nullptr;
    QLabel *LOLowFreqLabel = nullptr;
    QLabel *Byte1Label = nullptr;
    QLineEdit *Byte1TextField = nullptr;
    QFrame *Separator2 = nullptr;
    QLabel *Byte2Label = nullptr;
    QLineEdit *Byte2TextField = nullptr;
    QLabel *Byte3Label = nullptr;
    QLineEdit *Byte3TextField = nullptr;
    QLabel *Byte4Label = nullptr;
    QLineEdit *Byte4TextField = nullptr;
    QLabel *Byte5Label = nullptr;
    QLineEdit *Byte5TextField = nullptr;
    QLabel *Byte6Label = nullptr;
    QLineEdit *Byte6TextField = nullptr;
    QLabel *Byte7Label = nullptr;
    QLineEdit *Byte7TextField = nullptr;
    QLabel *Byte8Label = nullptr;
    QLineEdit *Byte8TextField = nullptr;
    QLineEdit *DummyTextFocus = nullptr;
    QLabel *SetupVerLabel = nullptr;
    QCheckBox *MotorizedTunerCheckBox = nullptr;
    QComboBox *BandPopupMenu = nullptr;
    QCheckBox *StereoFMSeekCheckBox = nullptr;
    QLabel *LOLowFreqKHzLabel = nullptr;
    QLabel *LOHiFreqKHzLabel = nullptr;
    FrequencyField *LOHighFreqTextBox = nullptr;
    FrequencyField *LOLowFreqTextBox = nullptr;
    QComboBox *VirtualRespPopupMenu = nullptr;
    PanelRadioGroup *LampOutTypeRadioGroup = nullptr;

    // Byte1TextField .. Byte8TextField: field n shows setup byte n - 1.
    std::array<QLineEdit *, 8> m_byteFields{};
};
