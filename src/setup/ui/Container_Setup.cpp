/*
 * Builds the Setup page's controls and turns what the person does with them into bytes of
 * m_state.gSetupLocal. The constructor places every control at a fixed position, sets the Tab
 * order and only then binds the handlers. Check boxes and radio groups go through bitOptionChanged
 * or an encoder for their byte, and each change is echoed in the matching hex field through
 * showByte. Key presses in the eight byte fields and the two frequency fields are caught in
 * eventFilter before the field acts; a committed entry is stored and announced with
 * setupCommitted. showView draws a precomputed SetupPanelView, mostly with signals blocked, so a
 * refresh does not run the option handlers.
 */
#include "setup/ui/Container_Setup.h"

#include "app/ConfigState.h"
#include "app/ui/Ui.h"
#include "panels/ui/PanelControls.h"
#include "setup/ByteEntry.h"
#include "setup/SetupLayout.h"
#include "setup/SetupTexts.h"
#include "setup/SetupView.h"
#include "setup/ui/FrequencyField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// FadTypeRadioGroup's "Gnd'd Lug", offered by some firmware only.
constexpr int kFadLugRow = 2;

// The key as the entry fields' rules take it. Return and Enter go by their
// code: the platform gives Ctrl+C the text "\x03" and Ctrl+M "\r".
setup::EntryKey entryKey(const QKeyEvent *key)
{
    // Control and Meta both set the one command flag, so the entry rules cannot tell them apart.
    const bool command = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Key code, command flag and text, in the order of EntryKey's fields.
    return {key->key(), command, key->text()};
}

} // namespace

Container_Setup::Container_Setup(ConfigState &state, QWidget *parent) : PanelPage(parent), m_state(state)
{
    // The page keeps at least the fixed page size, because every control below sits at an absolute
    // pixel position.
    setMinimumSize(pages::kPageWidth, pages::kPageHeight);
    // The page itself never takes focus; parkFocus puts the focus on DummyTextFocus instead.
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("Setup parameters for QMX board"));
    std::vector<TabPlace> tabs;
    // tabs is filled through the PageBuilder while the controls are made, and applied only after
    // all of them exist.
    CreateControls(tabs);
    applyTabOrder(tabs);
    // Bound only now that every control holds its design value, so building
    // the page runs no handler.
    BindHandlers();
    acceptCfgDrops();
}

void Container_Setup::CreateControls(std::vector<TabPlace> &tabs)
{
    // The builder calls take the object name, the caption, left, top, width, height and the Tab
    // number; the slot before the tooltip is passed nullptr throughout this page.
    PageBuilder b(this, tabs);
    // Status labels are centred; the other labels keep the left edge.
    auto status = [&b](const char *name, const char *text, int left, int top, int width, int tab,
                       const char *tooltip) {
        QLabel *label = b.label(name, text, left, top, width, 20, tab, nullptr, tooltip);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    auto check = [&b](const char *name, const char *caption, int left, int top, int width, int tab,
                      const char *tooltip) { return b.check(name, caption, left, top, width, tab, nullptr, tooltip); };
    // All eight byte labels share one row at top 476, below Separator2 at 464.
    auto byteLabel = [&b](const char *name, const char *text, int left, int tab) {
        return b.label(name, text, left, 476, 25, 20, tab);
    };
    // A field holds at most two characters and shows "FF" until a refresh or a commit writes the
    // block's byte into it.
    auto byteField = [&b](const char *name, int left, int tab) {
        QLineEdit *field = b.field(name, left, 476, 40, 22, tab, nullptr);
        field->setMaxLength(2);
        field->setText(QStringLiteral("FF"));
        return field;
    };
    // Both frequency fields share left 57 and width 44. They start disabled, so neither takes keys
    // until something enables it.
    auto frequencyField = [this, &b](const char *name, int top, int tab, const char *tooltip) {
        auto *field = b.place(new FrequencyField(this), name, 57, top, 44, 22, tab, nullptr, tooltip);
        field->setAlignment(Qt::AlignCenter);
        field->setEnabled(false);
        return field;
    };
    // Turns literal captions, read as UTF-8, into the list a group or menu takes; list order is
    // row order, so "Gnd'd Lug", the third caption below, is row 2, the kFadLugRow that showView
    // hides.
    auto l = [](std::initializer_list<const char *> captions) {
        QStringList list;
        for (const char *caption : captions)
            list << QString::fromUtf8(caption);
        return list;
    };

    // Two-row groups get height 45; the three-row fader group below gets 65.
    TunerTypeRadioGroup = b.stack("TunerTypeRadioGroup", 12, 38, 100, 45, 1, l({"LO Tuned", "Pot Tuned"}),
                                  "Tuner type");
    AuxPowerSelCheckBox = check("AuxPowerSelCheckBox", "Aux Power Sel", 439, 38, 113, 2,
                                "Aux input power cycle select");
    AuxTunerSelCheckBox = check("AuxTunerSelCheckBox", "Aux Tuner Sel", 439, 60, 109, 3,
                                "Aux input \"tune to low end\" select");
    AuxVoxSelCheckBox = check("AuxVoxSelCheckBox", "Aux Vox Sel", 439, 82, 100, 4, "Aux input VOX select");
    BalDetCheckBox = check("BalDetCheckBox", "Bal detected", 308, 119, 104, 5, "Physical Balance control dtected");
    BalTypeRadioGroup = b.stack("BalTypeRadioGroup", 314, 141, 104, 45, 6, l({"Bal Pot", "Bal Rheostat"}),
                                "Balance control type");
    FadDetCheckBox = check("FadDetCheckBox", "Fader detected", 308, 200, 118, 7, "Physical Fader control detected");
    // showView resizes this group to the view's fadTypeHeight and may hide row 2, so two rows then
    // fill the shorter group.
    FadTypeRadioGroup = b.stack("FadTypeRadioGroup", 314, 222, 115, 65, 8,
                                l({"Hi Imp Pot", "Gnd'd Wiper", "Gnd'd Lug"}),
                                "Fader control type, high impedance pot, low impedance grounded wipre, low "
                                "impedance grounded lug");
    TabSWDetCheckBox = check("TabSWDetCheckBox", "Tab SW detected", 160, 89, 136, 12, "E-Series Tab switch detected");
    MotorizedTypeRadioGroup = b.stack("MotorizedTypeRadioGroup", 166, 113, 117, 45, 13,
                                      l({"E/F-Series", "Electro-Touch"}), "Type of motorized tuner");
    ToneDetCheckBox = check("ToneDetCheckBox", "Tone detected", 308, 38, 126, 14, "Physical tone control detected");
    ToneTypeRadioGroup = b.stack("ToneTypeRadioGroup", 314, 60, 117, 45, 15, l({"Tone Pot", "Tone Rheostat"}),
                                 "Tone control type");
    SensitivityRadioGroup = b.stack("SensitivityRadioGroup", 160, 38, 136, 45, 16,
                                    l({"Max Sen in lvl Hi", "Max Sen in lvl Lo"}),
                                    "Senesitivity pad input level for high sensitivty");
    BandSWRadioGroup = b.stack("BandSWRadioGroup", 18, 113, 135, 45, 17, l({"Band SW FM Gnd", "Band SW AM Gnd"}),
                               "Bandswitch grounding mode");
    // Starts disabled; showBandSWGroup later sets its captions, tooltip and enabled state from a
    // BandSWGroup.
    BandSWRadioGroup->setEnabled(false);
    AuxInPadRadioGroup = b.stack("AuxInPadRadioGroup", 439, 110, 117, 45, 18, l({"AUX-Enable Hi", "AUX-Enable Lo"}),
                                 "Aux pad input assertion level");
    FMRevCheckBox = check("FMRevCheckBox", "FM Reverse", 12, 161, 102, 19, "Reverse FM band");
    LEDTypeRadioGroup = b.stack("LEDTypeRadioGroup", 160, 239, 104, 45, 20, l({"LED RGB", "LED Bi-Color"}),
                                "Front panel LED type");
    TubeEmulCheckBox = check("TubeEmulCheckBox", "Tube Emulation", 439, 164, 120, 21,
                             "Tube emulation capacitor detected");
    PowerSWRadioGroup = b.stack("PowerSWRadioGroup", 12, 217, 104, 45, 22, l({"Lo power SW", "Hi power SW"}),
                                "Main power switch wiring type");
    EnhancedSeekCheckBox = check("EnhancedSeekCheckBox", "Enhanced Seek", 166, 183, 119, 24,
                                 "Enhanced Seek control functionality");
    LeftFrontSpkrLabel = status("LeftFrontSpkrLabel", "Left Front: ??? load", 252, 355, 145, 27,
                                "Left Front Speaker detected load");
    RightFrontSpkrLabel = status("RightFrontSpkrLabel", "Right Front: ??? load", 252, 382, 145, 28,
                                 "Right Front Speaker detected load");
    LeftRearSpkrLabel = status("LeftRearSpkrLabel", "Left Rear: ??? load", 252, 409, 145, 29,
                               "Left Rear Speaker detected load");
    RightRearSpkrLabel = status("RightRearSpkrLabel", "Right Rear: ??? load", 252, 436, 145, 30,
                                "Right Rear Speaker detected load");
    FrontAmpLabel = status("FrontAmpLabel", "Front Amp ???", 403, 355, 151, 31, "Front Amplifier status");
    RearAmpLabel = status("RearAmpLabel", "Rear Amp ???", 403, 382, 151, 32, "Rear Amplifier status");
    LeftHiEffLabel = status("LeftHiEffLabel", "Left Hi-Efficiency ???", 403, 409, 151, 33,
                            "Left Channel Hi-Efficiency status");
    RightHiEffLabel = status("RightHiEffLabel", "Right Hi-Efficiency ???", 403, 436, 151, 34,
                             "Right Channel Hi-Efficiency status");
    VolCenterLabel = b.label("VolCenterLabel", "Vol center", 20, 314, 65, 20, 35, nullptr,
                             "Percentage rotation for volume control center position");
    ToneCenterLabel = b.label("ToneCenterLabel", "Tone center", 349, 314, 74, 20, 36, nullptr,
                              "Percentage rotation for tone control center position");
    LOHiFreqLabel = b.label("LOHiFreqLabel", "Hi freq", 12, 436, 44, 20, 38, nullptr,
                            "Tuner high end calibration frequency");
    // Separator1 at top 345 sets the status area off from the options above; Separator2 at 464
    // does the same for the byte row.
    Separator1 = b.separator("Separator1", 0, 345, 566, 2, 39);
    LOCCheckBox = check("LOCCheckBox", "Tuner LO \"C\"", 12, 355, 104, 40, "LO compensation capacitor enabled");
    // Disabled at creation: a disabled box cannot be clicked, so its handler runs only once
    // something enables it.
    LOCCheckBox->setEnabled(false);
    LOLCheckBox = check("LOLCheckBox", "Tuner LO \"L\"", 12, 382, 100, 41, "LO compensation inductor enabled");
    LOLCheckBox->setEnabled(false);
    BalEnLabel = status("BalEnLabel", "Balance ???", 136, 355, 109, 42, "Balance functionality status");
    FadEnLabel = status("FadEnLabel", "Fader ???", 136, 382, 109, 43, "Fader functionality status");
    ForcedMonoLabel = status("ForcedMonoLabel", "Stereo/Mono ???", 136, 409, 109, 44, "Stereo/Mono status");
    DigitalRadioLabel = status("DigitalRadioLabel", "Digital Radio ???", 136, 436, 109, 45,
                               "Digital radio daughter card status");
    // Its Tab number 46 follows the status labels, although the menu sits near the top of the
    // page.
    BandSWPopupMenu = b.popup("BandSWPopupMenu", 12, 86, 123, 46, nullptr,
                              l({"No Band SW", "2 pos Band SW", "3 pos Band SW"}), "Band Switch type");
    LeftFrontSpkrGndCheckBox = check("LeftFrontSpkrGndCheckBox", "Left F Gnd'd", 439, 197, 107, 47,
                                     "Left Front speaker grounded mode");
    RightFrontSpkrGndCheckBox = check("RightFrontSpkrGndCheckBox", "Right F Gnd'd", 439, 219, 109, 48,
                                      "Right Front speaker grounded mode");
    LeftRearSpkrGndCheckBox = check("LeftRearSpkrGndCheckBox", "Left R Gnd'd", 439, 241, 110, 49,
                                    "Left Rear speaker grounded mode");
    RightRearSpkrGndCheckBox = check("RightRearSpkrGndCheckBox", "Right R Gnd'd", 439, 263, 110, 50,
                                     "Right Rear speaker grounded mode");
    // The range 0 to 255 is one byte, so centreChanged can store the knob position in gSetupLocal
    // without loss; 128 is the starting value until a refresh moves it.
    VolCenterSlider = b.slider("VolCenterSlider", 83, 312, 51, nullptr, 0, 255, "Volume cntrol center position", 80);
    VolCenterSlider->setValue(128);
    ToneCenterSlider = b.slider("ToneCenterSlider", 423, 312, 52, nullptr, 0, 255, "Tone control center position", 80);
    ToneCenterSlider->setValue(128);
    // "xx.x%" is a placeholder; centreChanged and a refresh replace it with CenterPercentText of
    // the stored byte.
    VolCenterPercentLabel = b.label("VolCenterPercentLabel", "xx.x%", 166, 314, 43, 20, 53, nullptr,
                                    "Percentage rotation for volume control center position");
    ToneCenterPercentLabel = b.label("ToneCenterPercentLabel", "xx.x%", 506, 314, 49, 20, 54, nullptr,
                                     "Percentage rotation for volume control center position");
    // An ordinary button: the Setup page has no default button.
    ExitButton = b.place(new QPushButton(QStringLiteral("Exit"), this), "ExitButton", 245, 10, 75, 20, 55,
                         nullptr, "Return to last Panel");
    LOLowFreqLabel = b.label("LOLowFreqLabel", "Lo freq", 12, 409, 44, 20, 57, nullptr,
                             "Tuner low end calibration frequency");
    // Byte field n stands for gSetupLocal[n - 1]; Byte1TextField shows byte 0.
    Byte1Label = byteLabel("Byte1Label", "B1", 12, 58);
    Byte1TextField = byteField("Byte1TextField", 28, 59);
    Separator2 = b.separator("Separator2", 0, 464, 566, 2, 60);
    Byte2Label = byteLabel("Byte2Label", "B2", 77, 61);
    Byte2TextField = byteField("Byte2TextField", 95, 62);
    Byte3Label = byteLabel("Byte3Label", "B3", 144, 64);
    Byte3TextField = byteField("Byte3TextField", 162, 65);
    Byte4Label = byteLabel("Byte4Label", "B4", 211, 67);
    Byte4TextField = byteField("Byte4TextField", 229, 68);
    Byte5Label = byteLabel("Byte5Label", "B5", 280, 70);
    Byte5TextField = byteField("Byte5TextField", 298, 71);
    Byte6Label = byteLabel("Byte6Label", "B6", 347, 72);
    Byte6TextField = byteField("Byte6TextField", 365, 73);
    Byte7Label = byteLabel("Byte7Label", "B7", 415, 74);
    Byte7TextField = byteField("Byte7TextField", 432, 75);
    Byte8Label = byteLabel("Byte8Label", "B8", 481, 76);
    Byte8TextField = byteField("Byte8TextField", 499, 77);
    // A zero-size field that takes the keyboard focus when the page shows;
    // out of the Tab chain, where a stop would show nothing.
    DummyTextFocus = b.place(new QLineEdit(this), "DummyTextFocus", 4, 10, 0, 0, 78);
    DummyTextFocus->setFrame(false);
    // ClickFocus keeps it out of the Tab chain, and at zero size it cannot be clicked, so only
    // parkFocus gives it the focus.
    DummyTextFocus->setFocusPolicy(Qt::ClickFocus);
    // "x" is a placeholder for the setup version.
    SetupVerLabel = b.label("SetupVerLabel", "Setup version: x", 12, 10, 108, 20, 79);
    MotorizedTunerCheckBox = check("MotorizedTunerCheckBox", "Motorized Tuner", 160, 161, 130, 80,
                                   "Motorized Tuner detected");
    // Tab number 9 places this menu among the first stops, between the fader group (8) and
    // TabSWDetCheckBox (12), though it is created late.
    BandPopupMenu = b.popup("BandPopupMenu", 12, 188, 120, 9, nullptr,
                            l({"N.A. 1710 band", "World band", "N.A. 1610 band", "Japan band"}), "Band select");
    // A refresh leaves this box's enabled state alone when the view's stereoFMSeekEnabled is
    // empty.
    StereoFMSeekCheckBox = check("StereoFMSeekCheckBox", "Stereo FM Seek", 166, 205, 130, 81,
                                 "Stop only on stereo FM stations when Sensitivity in mid position");
    LOLowFreqKHzLabel = b.label("LOLowFreqKHzLabel", "kHz", 102, 409, 24, 20, 82, nullptr,
                                "Tuner low end calibration frequency");
    LOHiFreqKHzLabel = b.label("LOHiFreqKHzLabel", "kHz", 102, 436, 24, 20, 83, nullptr,
                               "Tuner high end calibration frequency");
    // The high frequency is stored in bytes 10 and 11, the low one in bytes 8 and 9, as the two
    // KeyDown handlers below pass.
    LOHighFreqTextBox = frequencyField("LOHighFreqTextBox", 436, 84, "Tuner high end calibration frequency");
    LOLowFreqTextBox = frequencyField("LOLowFreqTextBox", 409, 85, "Tuner low end calibration frequency");
    // These four rows hold only until a refresh replaces them with the view's virtualRespRows.
    VirtualRespPopupMenu = b.popup("VirtualRespPopupMenu", 214, 314, 125, 86, nullptr,
                                   l({"Virtual Disabled", "Response low", "Response mid", "Response high"}),
                                   "Virtual control responsiveness level");
    // A refresh may hide the whole group through the view's lampOutVisible.
    LampOutTypeRadioGroup = b.stack("LampOutTypeRadioGroup", 12, 263, 133, 45, 87,
                                    l({"LMP-Stereo Lamp", "LMP-Amp Trigger"}), "Lamp output pad type");

    // The order is the field number: index n - 1 is Byte n, the same index the field uses in
    // gSetupLocal; eventFilter, byteFieldKeyDown and showByte all depend on it.
    m_byteFields = {Byte1TextField, Byte2TextField, Byte3TextField, Byte4TextField,
                    Byte5TextField, Byte6TextField, Byte7TextField, Byte8TextField};
    // Pasted text meets the same rule as typed keys.
    const QRegularExpression hexByte(QStringLiteral("[0-9A-Fa-f]{0,2}"));
    for (QLineEdit *field : m_byteFields)
        field->setValidator(new QRegularExpressionValidator(hexByte, field));
}

void Container_Setup::BindHandlers()
{
    // Option handlers answer the person only: boxes on clicked, groups on
    // chosen, menus on activated, sliders on actionTriggered (keys, wheel,
    // drag); none of these follows a state the program sets.
    using Handler = void (Container_Setup::*)();
    // Chooses the signal by the control's class, trying check box, radio group, menu and slider in
    // that order; a control of any other class gets no connection and no error. The signals'
    // arguments are dropped, since every handler takes none.
    const auto bind = [this](QWidget *control, Handler handler) {
        if (auto *box = qobject_cast<QCheckBox *>(control))
            connect(box, &QCheckBox::clicked, this, handler);
        else if (auto *group = qobject_cast<PanelRadioGroup *>(control))
            connect(group, &PanelRadioGroup::chosen, this, handler);
        else if (auto *menu = qobject_cast<QComboBox *>(control))
            connect(menu, &QComboBox::activated, this, handler);
        else if (auto *slider = qobject_cast<QSlider *>(control))
            connect(slider, &QSlider::actionTriggered, this, handler);
    };
    bind(TunerTypeRadioGroup, &Container_Setup::TunerTypeRadioGroup_SelectionChanged);
    bind(AuxPowerSelCheckBox, &Container_Setup::AuxPowerSelCheckBox_ValueChanged);
    bind(AuxTunerSelCheckBox, &Container_Setup::AuxTunerSelCheckBox_ValueChanged);
    bind(AuxVoxSelCheckBox, &Container_Setup::AuxVoxSelCheckBox_ValueChanged);
    bind(BalDetCheckBox, &Container_Setup::BalDetCheckBox_ValueChanged);
    bind(BalTypeRadioGroup, &Container_Setup::BalTypeRadioGroup_SelectionChanged);
    bind(FadDetCheckBox, &Container_Setup::FadDetCheckBox_ValueChanged);
    bind(FadTypeRadioGroup, &Container_Setup::FadTypeRadioGroup_SelectionChanged);
    bind(TabSWDetCheckBox, &Container_Setup::TabSWDetCheckBox_ValueChanged);
    bind(MotorizedTypeRadioGroup, &Container_Setup::MotorizedTypeRadioGroup_SelectionChanged);
    bind(ToneDetCheckBox, &Container_Setup::ToneDetCheckBox_ValueChanged);
    bind(ToneTypeRadioGroup, &Container_Setup::ToneTypeRadioGroup_SelectionChanged);
    bind(SensitivityRadioGroup, &Container_Setup::SensitivityRadioGroup_SelectionChanged);
    bind(BandSWRadioGroup, &Container_Setup::BandSWRadioGroup_SelectionChanged);
    bind(AuxInPadRadioGroup, &Container_Setup::AuxInPadRadioGroup_SelectionChanged);
    bind(FMRevCheckBox, &Container_Setup::FMRevCheckBox_ValueChanged);
    bind(LEDTypeRadioGroup, &Container_Setup::LEDTypeRadioGroup_SelectionChanged);
    bind(TubeEmulCheckBox, &Container_Setup::TubeEmulCheckBox_ValueChanged);
    bind(PowerSWRadioGroup, &Container_Setup::PowerSWRadioGroup_SelectionChanged);
    bind(EnhancedSeekCheckBox, &Container_Setup::EnhancedSeekCheckBox_ValueChanged);
    bind(LOCCheckBox, &Container_Setup::LOCCheckBox_ValueChanged);
    bind(LOLCheckBox, &Container_Setup::LOLCheckBox_ValueChanged);
    bind(BandSWPopupMenu, &Container_Setup::BandSWPopupMenu_SelectionChanged);
    bind(LeftFrontSpkrGndCheckBox, &Container_Setup::LeftFrontSpkrGndCheckBox_ValueChanged);
    bind(RightFrontSpkrGndCheckBox, &Container_Setup::RightFrontSpkrGndCheckBox_ValueChanged);
    bind(LeftRearSpkrGndCheckBox, &Container_Setup::LeftRearSpkrGndCheckBox_ValueChanged);
    bind(RightRearSpkrGndCheckBox, &Container_Setup::RightRearSpkrGndCheckBox_ValueChanged);
    // Both sliders share centreChanged; each passes its own percent label and its byte from
    // setup::VolCenter or setup::ToneCenter.
    bind(VolCenterSlider, &Container_Setup::VolCenterSlider_ValueChanged);
    bind(ToneCenterSlider, &Container_Setup::ToneCenterSlider_ValueChanged);
    bind(MotorizedTunerCheckBox, &Container_Setup::MotorizedTunerCheckBox_ValueChanged);
    bind(BandPopupMenu, &Container_Setup::BandPopupMenu_SelectionChanged);
    bind(StereoFMSeekCheckBox, &Container_Setup::StereoFMSeekCheckBox_ValueChanged);
    bind(VirtualRespPopupMenu, &Container_Setup::VirtualRespPopupMenu_SelectionChanged);
    bind(LampOutTypeRadioGroup, &Container_Setup::LampOutTypeRadioGroup_SelectionChanged);

    // Exit only emits exitRequested; the page changes nothing else on the way out.
    connect(ExitButton, &QPushButton::clicked, this, &Container_Setup::ExitButton_Pressed);
    // Every key reaches its field's handler before the field acts on it.
    for (QLineEdit *field : m_byteFields)
        field->installEventFilter(this);
    // The frequency fields are filtered the same way, through their own KeyDown handlers.
    LOHighFreqTextBox->installEventFilter(this);
    LOLowFreqTextBox->installEventFilter(this);
}

bool Container_Setup::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are ruled on; every other event goes to the base filter unchanged.
    if (event->type() != QEvent::KeyPress)
        return PanelPage::eventFilter(watched, event);
    const setup::EntryKey key = entryKey(static_cast<QKeyEvent *>(event));
    // Returning true swallows the key before the field sees it; false lets the field act on it as
    // usual.
    if (watched == LOHighFreqTextBox)
        return LOHighFreqTextBox_KeyDown(key);
    if (watched == LOLowFreqTextBox)
        return LOLowFreqTextBox_KeyDown(key);
    // Field numbers start at 1: the first entry of m_byteFields is field 1.
    for (int n = 1; n <= int(m_byteFields.size()); ++n)
        if (watched == m_byteFields[n - 1])
            return byteFieldKeyDown(n, key);
    // Keys for objects this page does not watch fall through to the base filter.
    return PanelPage::eventFilter(watched, event);
}

template <typename T>
T *Container_Setup::shownControl(const char *name) const
{
    // findChild searches all descendants by object name and returns the first match; the cast
    // yields null when the name is missing or the control is of another class, which lets showView
    // try several classes for one name.
    return qobject_cast<T *>(findChild<QWidget *>(QString::fromLatin1(name)));
}

// Moves the keyboard focus off every real control onto the invisible field.
void Container_Setup::parkFocus() { DummyTextFocus->setFocus(); }

void Container_Setup::ExitButton_Pressed() { emit exitRequested(); }

// ---------------------------------------------------------------- byte entry

bool Container_Setup::byteFieldKeyDown(int field, const setup::EntryKey &key)
{
    // Only Commit goes on to store. Pass lets the field take the key; Refuse beeps and swallows
    // it, so the character never reaches the field.
    switch (setup::byteFieldKey(key)) {
    case setup::KeyAction::Commit:
        break;
    case setup::KeyAction::Pass:
        return false;
    case setup::KeyAction::Refuse:
        ui().beep();
        return true;
    }
    // field is 1-based: field 3 is Byte3TextField and gSetupLocal[2].
    QLineEdit *edit = m_byteFields[field - 1];
    // A reference into the block, so writing byte below writes gSetupLocal itself.
    std::uint8_t &byte = m_state.gSetupLocal[field - 1];
    // committedByte judges the typed text with the firmware version bytes and the raw image; an
    // empty result means nothing may be stored.
    const auto stored = setup::committedByte(field, edit->text(), m_state.gFver, m_state.gRawFileData);
    if (!stored) {
        // Nothing to store: the field shows the block again.
        ui().beep();
        edit->setText(setup::byteText(byte));
        // false lets the field still receive the key it was given.
        return false;
    }
    byte = *stored;
    // The field is rewritten from the stored byte, so it shows byteText's form of the value rather
    // than what was typed.
    edit->setText(setup::byteText(byte));
    // Only commits from the byte and frequency fields emit this signal; the option handlers below
    // write the block without it.
    emit setupCommitted();
    return false;
}

// Named per field; each forwards its field number. eventFilter calls byteFieldKeyDown directly.
bool Container_Setup::Byte1TextField_KeyDown(const setup::EntryKey &key) { return byteFieldKeyDown(1, key); }
bool Container_Setup::Byte2TextField_KeyDown(const setup::EntryKey &key) { return byteFieldKeyDown(2, key); }
bool Container_Setup::Byte3TextField_KeyDown(const setup::EntryKey &key) { return byteFieldKeyDown(3, key); }
bool Container_Setup::Byte4TextField_KeyDown(const setup::EntryKey &key) { return byteFieldKeyDown(4, key); }
bool Container_Setup::Byte5TextField_KeyDown(const setup::EntryKey &key) { return byteFieldKeyDown(5, key); }
bool Container_Setup::Byte6TextField_KeyDown(const setup::EntryKey &key) { return byteFieldKeyDown(6, key); }
bool Container_Setup::Byte7TextField_KeyDown(const setup::EntryKey &key) { return byteFieldKeyDown(7, key); }
bool Container_Setup::Byte8TextField_KeyDown(const setup::EntryKey &key) { return byteFieldKeyDown(8, key); }

// ---------------------------------------------------------------- calibration frequencies

bool Container_Setup::frequencyKeyDown(QLineEdit *field, int lowByte, const setup::EntryKey &key)
{
    // Unlike the byte fields, a refused key here gives no beep.
    switch (setup::frequencyFieldKey(key)) {
    case setup::KeyAction::Commit:
        break;
    case setup::KeyAction::Pass:
        return false;
    case setup::KeyAction::Refuse:
        return true;   // silently not inserted
    }
    // quantisedFrequency converts the text with gFreqConversion into two bytes, stored at lowByte
    // and lowByte + 1. With no result nothing is stored, no signal goes out and the field keeps
    // the typed text.
    if (const auto bytes = setup::quantisedFrequency(field->text(), m_state.gFreqConversion)) {
        m_state.gSetupLocal[lowByte] = (*bytes)[0];
        m_state.gSetupLocal[lowByte + 1] = (*bytes)[1];
        emit setupCommitted();
    }
    // false even after a commit, so the field still receives the key.
    return false;
}

bool Container_Setup::LOHighFreqTextBox_KeyDown(const setup::EntryKey &key)
{
    // High calibration frequency: bytes 10 and 11.
    return frequencyKeyDown(LOHighFreqTextBox, 10, key);
}

bool Container_Setup::LOLowFreqTextBox_KeyDown(const setup::EntryKey &key)
{
    // Low calibration frequency: bytes 8 and 9.
    return frequencyKeyDown(LOLowFreqTextBox, 8, key);
}

// ---------------------------------------------------------------- option handlers

void Container_Setup::showByte(int byte) { m_byteFields.at(byte)->setText(setup::byteText(m_state.gSetupLocal.at(byte))); }

void Container_Setup::bitOptionChanged(QWidget *control)
{
    // The option is looked up by the control's object name; a name with no entry changes nothing.
    const setup::BitOption *option = setup::bitOption(control->objectName().toStdString());
    if (!option)
        return;
    // A box gives 0 or 1, a group its selected row; a control of another class stays at 0.
    int state = 0;
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        state = box->isChecked() ? 1 : 0;
        // A dependent control keeps its row and its bits: disabling changes nothing in the block.
        for (const char *dependent : option->dependents)
            if (dependent)
                findChild<QWidget *>(QString::fromLatin1(dependent))->setEnabled(box->isChecked());
    } else if (auto *group = qobject_cast<PanelRadioGroup *>(control)) {
        state = group->selectedIndex();
    }
    // The option names which block byte it lives in.
    std::uint8_t &byte = m_state.gSetupLocal.at(option->field.byte);
    // encode gets the old byte as well as the state, and its result replaces the whole byte.
    byte = setup::encode(*option, state, byte);
    // The hex field of that byte follows at once, so the byte row always matches the block after a
    // click.
    showByte(option->field.byte);
}

void Container_Setup::speakerGroundChanged(int channel)
{
    // Channels 0 to 3 are left front, right front, left rear and right rear, as the four handlers
    // below pass.
    const setup::SpeakerOutput &output = setup::kSpeakerOutputs[channel];
    auto *box = findChild<QCheckBox *>(QString::fromLatin1(output.box));
    // Writes the bit the box stands for before bytes 4 and 7 are read back.
    bitOptionChanged(box);
    const auto groundCase = setup::speakerCase(channel, m_state.gSetupLocal[4], m_state.gSetupLocal[7]);
    // The box follows the bit it has just written: no change, no second run.
    box->setChecked(groundCase == setup::Grounded);
    // The load text is chosen by channel and by the case just computed.
    findChild<QLabel *>(QString::fromLatin1(output.label))
        ->setText(QString::fromUtf8(setup::SpeakerLoadTexts[channel][groundCase]));
}

void Container_Setup::centreChanged(QSlider *slider, QLabel *percentLabel, int byte)
{
    // The action has moved the knob; the value follows once the handler returns.
    m_state.gSetupLocal.at(byte) = static_cast<std::uint8_t>(slider->sliderPosition());
    // The percentage is computed from the stored byte, not read from the slider.
    percentLabel->setText(setup::CenterPercentText(m_state.gSetupLocal.at(byte)));
    showByte(byte);
}

void Container_Setup::showBandSWGroup(const setup::BandSWGroup &group)
{
    // A BandSWGroup carries two captions, one for each button.
    for (int i = 0; i < 2; ++i)
        BandSWRadioGroup->button(i)->setText(group.captions[i]);
    BandSWRadioGroup->setToolTip(group.tooltip);
    BandSWRadioGroup->setEnabled(group.enabled);
}

// Each of these handlers forwards its control to bitOptionChanged, which finds the option by the
// control's object name.
void Container_Setup::TunerTypeRadioGroup_SelectionChanged() { bitOptionChanged(TunerTypeRadioGroup); }
void Container_Setup::AuxPowerSelCheckBox_ValueChanged() { bitOptionChanged(AuxPowerSelCheckBox); }
void Container_Setup::AuxTunerSelCheckBox_ValueChanged() { bitOptionChanged(AuxTunerSelCheckBox); }
void Container_Setup::AuxVoxSelCheckBox_ValueChanged() { bitOptionChanged(AuxVoxSelCheckBox); }
void Container_Setup::BalDetCheckBox_ValueChanged() { bitOptionChanged(BalDetCheckBox); }
void Container_Setup::BalTypeRadioGroup_SelectionChanged() { bitOptionChanged(BalTypeRadioGroup); }
void Container_Setup::FadDetCheckBox_ValueChanged() { bitOptionChanged(FadDetCheckBox); }
void Container_Setup::TabSWDetCheckBox_ValueChanged() { bitOptionChanged(TabSWDetCheckBox); }
void Container_Setup::MotorizedTypeRadioGroup_SelectionChanged() { bitOptionChanged(MotorizedTypeRadioGroup); }
void Container_Setup::ToneDetCheckBox_ValueChanged() { bitOptionChanged(ToneDetCheckBox); }
void Container_Setup::ToneTypeRadioGroup_SelectionChanged() { bitOptionChanged(ToneTypeRadioGroup); }
void Container_Setup::SensitivityRadioGroup_SelectionChanged() { bitOptionChanged(SensitivityRadioGroup); }
void Container_Setup::BandSWRadioGroup_SelectionChanged() { bitOptionChanged(BandSWRadioGroup); }
void Container_Setup::AuxInPadRadioGroup_SelectionChanged() { bitOptionChanged(AuxInPadRadioGroup); }
void Container_Setup::FMRevCheckBox_ValueChanged() { bitOptionChanged(FMRevCheckBox); }
void Container_Setup::LEDTypeRadioGroup_SelectionChanged() { bitOptionChanged(LEDTypeRadioGroup); }
void Container_Setup::TubeEmulCheckBox_ValueChanged() { bitOptionChanged(TubeEmulCheckBox); }
void Container_Setup::PowerSWRadioGroup_SelectionChanged() { bitOptionChanged(PowerSWRadioGroup); }
void Container_Setup::EnhancedSeekCheckBox_ValueChanged() { bitOptionChanged(EnhancedSeekCheckBox); }
void Container_Setup::LOCCheckBox_ValueChanged() { bitOptionChanged(LOCCheckBox); }
void Container_Setup::LOLCheckBox_ValueChanged() { bitOptionChanged(LOLCheckBox); }
void Container_Setup::MotorizedTunerCheckBox_ValueChanged() { bitOptionChanged(MotorizedTunerCheckBox); }
void Container_Setup::StereoFMSeekCheckBox_ValueChanged() { bitOptionChanged(StereoFMSeekCheckBox); }
void Container_Setup::LampOutTypeRadioGroup_SelectionChanged() { bitOptionChanged(LampOutTypeRadioGroup); }
// The four speaker boxes go through speakerGroundChanged with their channel number instead.
void Container_Setup::LeftFrontSpkrGndCheckBox_ValueChanged() { speakerGroundChanged(0); }
void Container_Setup::RightFrontSpkrGndCheckBox_ValueChanged() { speakerGroundChanged(1); }
void Container_Setup::LeftRearSpkrGndCheckBox_ValueChanged() { speakerGroundChanged(2); }
void Container_Setup::RightRearSpkrGndCheckBox_ValueChanged() { speakerGroundChanged(3); }

void Container_Setup::VolCenterSlider_ValueChanged()
{
    centreChanged(VolCenterSlider, VolCenterPercentLabel, setup::VolCenter.byte);
}

void Container_Setup::ToneCenterSlider_ValueChanged()
{
    centreChanged(ToneCenterSlider, ToneCenterPercentLabel, setup::ToneCenter.byte);
}

void Container_Setup::FadTypeRadioGroup_SelectionChanged()
{
    // The fader type group is usable only while a fader is detected.
    FadTypeRadioGroup->setEnabled(FadDetCheckBox->isChecked());
    auto &block = m_state.gSetupLocal;
    // One row index sets bits in two bytes, FadTypePotBit's and FadTypeWiperBit's, so this group
    // has its own encoder instead of bitOptionChanged; both bytes are written back and both hex
    // fields redrawn.
    const setup::FaderBytes bytes = setup::encodeFadType(FadTypeRadioGroup->selectedIndex(),
                                                         block[setup::FadTypePotBit.byte],
                                                         block[setup::FadTypeWiperBit.byte]);
    block[setup::FadTypePotBit.byte] = bytes.byte0;
    block[setup::FadTypeWiperBit.byte] = bytes.byte3;
    showByte(setup::FadTypePotBit.byte);
    showByte(setup::FadTypeWiperBit.byte);
}

void Container_Setup::BandPopupMenu_SelectionChanged()
{
    std::uint8_t &byte = m_state.gSetupLocal[setup::BandRegionBits.byte];
    // encodeBandRegion takes the menu row and the old byte; the result replaces the whole byte.
    byte = setup::encodeBandRegion(BandPopupMenu->currentIndex(), byte);
    showByte(setup::BandRegionBits.byte);
}

void Container_Setup::BandSWPopupMenu_SelectionChanged()
{
    // The captions for the chosen row also depend on the firmware version bytes.
    const int row = BandSWPopupMenu->currentIndex();
    showBandSWGroup(setup::BandSWModeTexts(row, m_state.gFver));
    // Selected by code: the mode handler does not run, BandSWModeBit stays.
    BandSWRadioGroup->setSelectedIndex(
        setup::decode(*setup::bitOption("BandSWRadioGroup"), m_state.gSetupLocal[setup::BandSWModeBit.byte]));
    std::uint8_t &byte = m_state.gSetupLocal[setup::BandSWBits.byte];
    // The band switch row is stored only after the mode group has been redrawn.
    byte = setup::encodeBandSW(row, byte);
    showByte(setup::BandSWBits.byte);
}

void Container_Setup::VirtualRespPopupMenu_SelectionChanged()
{
    std::uint8_t &byte = m_state.gSetupLocal[setup::VirtualRespBits.byte];
    // The stored value also depends on the setup version, so one row can store differently under
    // two versions.
    byte = setup::encodeVirtualResp(VirtualRespPopupMenu->currentIndex(), byte, m_state.gSetupVersion);
    showByte(setup::VirtualRespBits.byte);
}

// ---------------------------------------------------------------- refresh

void Container_Setup::showView(const setup::SetupPanelView &view)
{
    // Rows and captions first, so that a row or button is chosen among the new ones.
    {
        // clear() and addItems() move the current index; the blocker keeps listeners of the menu's
        // signals from seeing these steps.
        const QSignalBlocker quiet(VirtualRespPopupMenu);
        VirtualRespPopupMenu->clear();
        VirtualRespPopupMenu->addItems(view.virtualRespRows);
    }
    showBandSWGroup(view.bandSWGroup);
    // Only the height changes; the view gives 65 for three rows or a smaller height when the lug
    // row is hidden.
    FadTypeRadioGroup->resize(FadTypeRadioGroup->width(), view.fadTypeHeight);
    // Hidden, not only cut off, so that no arrow key selects it.
    FadTypeRadioGroup->button(kFadLugRow)->setVisible(view.fadLugVisible);
    // A hidden lamp group still has its row set below, so its stored state is kept.
    LampOutTypeRadioGroup->setVisible(view.lampOutVisible);

    // Each shown value names its control. States that a handler answers are
    // set with the control's signals blocked; texts and enabled states have
    // no handler.
    for (const auto &shown : view.checked)
        if (auto *box = shownControl<QCheckBox>(shown.control)) {
            const QSignalBlocker quiet(box);
            box->setChecked(shown.value);
        }
    // A row names either a radio group or a menu; the group is tried first, and a name that is
    // neither is skipped.
    for (const auto &shown : view.rows) {
        if (auto *group = shownControl<PanelRadioGroup>(shown.control)) {
            const QSignalBlocker quiet(group);
            group->setSelectedIndex(shown.value);
        } else if (auto *menu = shownControl<QComboBox>(shown.control)) {
            const QSignalBlocker quiet(menu);
            menu->setCurrentIndex(shown.value);
        }
    }
    // A stored lug checks the hidden row; a shown row keeps the group in the Tab chain.
    if (!view.fadLugVisible)
        FadTypeRadioGroup->moveTabStopToFirstShown();
    // Setting the value with signals blocked leaves the percent labels alone; the view's texts
    // supply them.
    for (const auto &shown : view.sliders)
        if (auto *slider = shownControl<QSlider>(shown.control)) {
            const QSignalBlocker quiet(slider);
            slider->setValue(shown.value);
        }
    // Enabled states are written without blocking: enabling or disabling runs no option handler.
    for (const auto &shown : view.enabled)
        if (QWidget *control = shownControl<QWidget>(shown.control))
            control->setEnabled(shown.value);
    // An empty value leaves the box's enabled state as it was.
    if (view.stereoFMSeekEnabled)
        StereoFMSeekCheckBox->setEnabled(*view.stereoFMSeekEnabled);
    // Labels are tried first, then FrequencyField before QLineEdit, so a frequency field is
    // written through FrequencyField's own setText.
    for (const auto &shown : view.texts) {
        if (auto *label = shownControl<QLabel>(shown.control))
            label->setText(shown.value);
        else if (auto *frequency = shownControl<FrequencyField>(shown.control))
            frequency->setText(shown.value);
        else if (auto *field = shownControl<QLineEdit>(shown.control))
            field->setText(shown.value);
    }
}
