/*
 * Builds and runs the Basic page: fixed-position group boxes of sliders, pop-ups, check boxes and
 * radio rows, with most sliders paired with a level label whose text comes from the slider's
 * value. The window moves settings in and out as BasicSettings values through setSettings,
 * showSettings and settings(), and the controls themselves are the only store. Slider and
 * auto-volume signals keep the labels current. The buttons, reset boxes and name field react only
 * to the user: they emit page or edit signals, or ask for confirmation. The constructor must build
 * the controls and set the design values before it binds any handler.
 */
#include "panels/basic/ui/Container_Basic.h"

#include "app/LevelTables.h"
#include "app/ui/Ui.h"
#include "panels/ui/PanelControls.h"
#include "panels/basic/ui/DeviceNameField.h"
#include "panels/basic/LevelText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

const QString kResetExplanation =
    QStringLiteral("Note: Turn radio off before re-attaching the USB drive and then turn power back on to reset "
                   "radio. ");

} // namespace

Container_Basic::Container_Basic(QWidget *parent)
    : PanelPage(parent), m_balFadTable(makeBalFadTable()), m_toneTable(makeToneTable())
{
    setMinimumSize(pages::kPageWidth, pages::kPageHeight);
    setFocusPolicy(Qt::NoFocus);
    // The builder is given tabs to fill, and applyTabOrder then links what it gathered in one
    // pass.
    std::vector<TabPlace> tabs;
    CreateControls(tabs);
    applyTabOrder(tabs);
    // setSettings ends in refreshLevelLabels, so every level label gets its text here even though
    // no handler is bound yet.
    setSettings(kDesignBasic);
    // As designed, the level label starts enabled beside its disabled slider.
    AutoVolLevel->setEnabled(true);
    // Bound only now that every control holds its design value, so building
    // the page runs no handler.
    BindHandlers();
    acceptCfgDrops();
}

void Container_Basic::CreateControls(std::vector<TabPlace> &tabs)
{
    PageBuilder b(this, tabs);

    // Members of a box carry their own Tab numbers, which order them only within the box. Here the
    // fader (0) comes before the balance (2) and tone (4) sliders, although the balance slider
    // sits higher.
    VirtualControlsBox = b.box("VirtualControlsBox", "Virtual Controls", 290, 37, 258, 123, 2,
                               "Virtual controls for radios without physical controls");
    QWidget *box = VirtualControlsBox;
    // The virtual sliders span 0..255 with 128 in the middle; their labels show the table entry at
    // the position, not the raw value.
    FaderSlider = b.slider("FaderSlider", 378, 93, 0, box, 0, 255,
                           "Set Virtual Front/Rear fader on radios without a physical fader control");
    FaderLabel = b.label("FaderLabel", "Fader", 310, 96, 52, 20, 1, box);
    BalanceSlider = b.slider("BalanceSlider", 378, 60, 2, box, 0, 255,
                             "Set Virtual Left/Right balance on radios without a physical balance control");
    BalanceLabel = b.label("BalanceLabel", "Balance", 310, 63, 52, 20, 3, box);
    ToneSlider = b.slider("ToneSlider", 378, 126, 4, box, 0, 255,
                          "Set Virtual tone on radios without a physical tone control");
    ToneLabel = b.label("ToneLabel", "Tone", 310, 129, 52, 20, 5, box);
    // Captions only; they stay greyed whatever their sliders do.
    FaderLabel->setEnabled(false);
    BalanceLabel->setEnabled(false);
    ToneLabel->setEnabled(false);
    // Level labels start empty until refreshLevelLabels fills them; they get Tab numbers too, but
    // applyTabOrder drops any control that takes no Tab focus.
    BalanceLevel = b.label("BalanceLevel", "", 490, 63, 49, 19, 6, box);
    FaderLevel = b.label("FaderLevel", "", 490, 96, 55, 19, 7, box);
    ToneLevel = b.label("ToneLevel", "", 490, 129, 55, 19, 8, box);

    Versions = b.label("Versions", "", 58, 462, 450, 18, 3);

    TubeEmulationBox = b.box("TubeEmulationBox", "Tube Emulation", 290, 288, 258, 52, 6,
                             "Tube Emulation mimics the warmup and vibratpor sound of a tube radio");
    box = TubeEmulationBox;
    // Enable (0) comes before Sound (1) in the Tab chain, though Sound is created first and sits
    // to the right.
    TubeSoundCheckbox = b.check("TubeSoundCheckbox", "Sound", 441, 311, 67, 1, box,
                                "Enable vibrator sound feature on equipped radios");
    TubeEnableCheckbox = b.check("TubeEnableCheckbox", "Enable", 328, 312, 67, 0, box,
                                 "Enable Tube Emulation feature on equipped radios");

    LoudnessBox = b.box("LoudnessBox", "Loudness/EQ", 20, 37, 258, 243, 17, "Loudness/EQ settings");
    box = LoudnessBox;
    // Inside this box the Tab order follows the numbers, not the layout: bass 1, mid 3, crossover
    // 14, treble 15, loudness 16, subwoofer 17, then the mode pop-up 18.
    BassSlider = b.slider("BassSlider", 114, 155, 1, box, -10, 10, "Set Bass gain +/-10dB");
    BassLabel = b.label("BassLabel", "Bass", 40, 158, 71, 20, 2, box);
    MidSlider = b.slider("MidSlider", 114, 123, 3, box, -10, 10, "Set Mid gain +/-10dB");
    MidLevel = b.label("MidLevel", "", 234, 126, 37, 20, 5, box);
    BassLevel = b.label("BassLevel", "", 234, 158, 37, 20, 6, box);
    MidLabel = b.label("MidLabel", "Mid", 40, 126, 71, 20, 4, box);
    TrebleLabel = b.label("TrebleLabel", "Treble", 40, 93, 71, 20, 7, box);
    LoudnessLabel = b.label("LoudnessLabel", "Loudness", 40, 192, 71, 20, 8, box);
    SubwooferLabel = b.label("SubwooferLabel", "Subwoofer", 40, 225, 71, 20, 9, box);
    XoverLabel = b.label("XoverLabel", "Crossover", 40, 256, 71, 20, 10, box);
    TrebleLevel = b.label("TrebleLevel", "", 234, 93, 37, 20, 11, box);
    LoudnessLevel = b.label("LoudnessLevel", "", 234, 192, 34, 20, 12, box);
    SubwooferLevel = b.label("SubwooferLevel", "", 234, 225, 37, 20, 13, box);
    // Rows 0..3 are the four frequencies, and xoverRow stores the row, so the factory value 2 is
    // 120Hz.
    XoverSelector = b.popup("XoverSelector", 123, 256, 80, 14, box,
                            {QStringLiteral("55Hz"), QStringLiteral("85Hz"), QStringLiteral("120Hz"),
                             QStringLiteral("160Hz")},
                            "Select Subwoofer Crossover frequency");
    TrebleSlider = b.slider("TrebleSlider", 114, 90, 15, box, -10, 10, "Set Treble gain +/-10dB");
    // Loudness runs 0..15 while the equaliser and subwoofer sliders run -10..10. setValue clamps
    // anything out of range, so settings() can read back a different number than was set.
    LoudnessSlider = b.slider("LoudnessSlider", 114, 189, 16, box, 0, 15, "Set Loudness gain 0-15dB");
    SubwooferSlider = b.slider("SubwooferSlider", 114, 222, 17, box, -10, 10,
                               "Set Subwoofer gain +/-10dB");
    LoundessSelector = b.popup("LoundessSelector", 95, 61, 135, 18, box,
                               {QStringLiteral("Loudness/EQ Off"), QStringLiteral("Loudness On"),
                                QStringLiteral("EQ On")},
                               "Select Loudness/EQ mode");

    HDRadioBox = b.box("HDRadioBox", "HD™ Radio", 22, 288, 258, 52, 18,
                       "Enable/Disable HD™ Radio feature on equiped radios");
    box = HDRadioBox;
    // AM (tab 0) comes before FM (tab 1) even though FM sits to its left.
    HDAMCheckbox = b.check("HDAMCheckbox", "AM Enable", 154, 311, 100, 0, box,
                           "Enable AM HD™ mode on equipped radios");
    HDFMCheckbox = b.check("HDFMCheckbox", "FM Enable", 42, 311, 89, 1, box,
                           "Enable FM HD™ mode on equipped radios");

    AutoVolumeBox = b.box("AutoVolumeBox", "Auto Volume", 290, 228, 258, 52, 19,
                          "Auto Volume is available on specially equiped radios");
    box = AutoVolumeBox;
    AutoVolCheckbox = b.check("AutoVolCheckbox", "Enable", 303, 252, 68, 0, box,
                              "Enable Auto-Volume on equipped radios");
    // The 20..60 value is the auto-volume gain, shown as "+N%".
    AutoVolSlider = b.slider("AutoVolSlider", 378, 249, 1, box, 20, 60,
                             "Set Auto-Volume gain 20-60% on euqipped radios");
    // Wider than the design's 34, which cuts the "%" off at the default font.
    AutoVolLevel = b.label("AutoVolLevel", "", 498, 252, 40, 19, 2, box);

    DABButton = b.button("DABButton", "DAB Setings", 303, 10, 105, 20, "Goto DAB Settings Panel");
    DABButton->setVisible(false);   // until a radio with a DAB receiver is loaded

    ResetRadioBox = b.box("ResetRadioBox", "Factory Reset", 20, 348, 258, 52, 21,
                          "Select to set QMX and Bluetooth modules back to factory settings");
    box = ResetRadioBox;
    BTResetCheckbox = b.check("BTResetCheckbox", "Bluetooth Reset", 152, 371, 123, 0, box,
                              "Reset Bluetooth to factory defaults");
    // Both reset boxes start disabled; setResetRequestsEnabled turns each one on separately.
    BTResetCheckbox->setEnabled(false);
    QMXResetCheckbox = b.check("QMXResetCheckbox", "QMX Reset", 40, 371, 93, 1, box,
                               "Reset QMX to factory defaults");
    QMXResetCheckbox->setEnabled(false);

    PathLabel = b.label("PathLabel", "No .CFG file loaded", 20, 481, 526, 18, 22);
    setInfoLineStyle(PathLabel);

    USBPlaybackBox = b.box("USBPlaybackBox", "USB Playback Mode", 348, 408, 200, 52, 23, nullptr);
    // The USB mode row has no tooltip, and its selection goes in and out only through
    // usbModeSelection and setUsbModeSelection, not through BasicSettings.
    USBModeRadioGroup = b.radios("USBModeRadioGroup", 366, 431, 171, 0, USBPlaybackBox,
                                 {QStringLiteral("Random"), QStringLiteral("Sequential")}, nullptr);

    WPXDeviceNameBox = b.box("WPXDeviceNameBox", "WPX Device Name", 20, 408, 320, 52, 24,
                             "Set WPX device name");
    // Disabled until showDeviceName says the name is editable.
    WPXDeviceNameText = b.place(new DeviceNameField(this), "WPXDeviceNameText", 24, 431, 312, 22, 0,
                                WPXDeviceNameBox, "WPX Device Name up to 32 characters long");
    WPXDeviceNameText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WPXDeviceNameText->setEnabled(false);

    // A zero-size field that takes the keyboard focus after every page change.
    // Out of the Tab chain: a stop that shows nothing would look like a lost focus.
    DummyTextFocus = b.place(new QLineEdit(this), "DummyTextFocus", 10, 10, 0, 0, 25);
    DummyTextFocus->setFrame(false);
    DummyTextFocus->setFocusPolicy(Qt::ClickFocus);

    InfoButton1 = b.button("InfoButton1", "Radio Info", 158, 10, 105, 26, nullptr);

    StatusLEDBox = b.box("StatusLEDBox", "Status LED", 290, 348, 258, 52, 29,
                         "Select to Enable/Disable the front panel Status LED. Errors will always be enabled.");
    // The blanks after Enable, and after Full below, widen the first caption and push the second
    // button further right.
    StatusLEDRadioGroup = b.radios("StatusLEDRadioGroup", 328, 372, 200, 0, StatusLEDBox,
                                   {QStringLiteral("Enable") + QString(11, QLatin1Char(' ')),
                                    QStringLiteral("Disable")},
                                   "Enable / Disable front panel Status LED");

    VirtualControlsLimitBox = b.box(
        "VirtualControlsLimitBox", "Radio Virtual Controls Limit", 290, 168, 258, 52, 30,
        "Select to limit the Virtual Controls Actions that can be performed using the controls on the "
        "radio. When Virtual Controls are limited, they will need to be adjusted using this App or the "
        "Mobile App. Minimal control Actions will always be available.");
    // The design value -1 leaves both buttons unchecked until the opening sets the factory row.
    VirtualControlsLimitRadioGroup = b.radios(
        "VirtualControlsLimitRadioGroup", 328, 192, 200, 0, VirtualControlsLimitBox,
        {QStringLiteral("Full") + QString(17, QLatin1Char(' ')), QStringLiteral("Limited")},
        "Select Full Virtual Control Actions or Limited Virtual Control Actions.");
}

void Container_Basic::BindHandlers()
{
    // Every slider handler takes no arguments and rereads its slider, so a direct call and a
    // signal give the same text.
    auto onValue = [this](QSlider *slider, void (Container_Basic::*handler)()) {
        connect(slider, &QSlider::valueChanged, this, handler);
    };
    onValue(FaderSlider, &Container_Basic::FaderSlider_ValueChanged);
    onValue(BalanceSlider, &Container_Basic::BalanceSlider_ValueChanged);
    onValue(ToneSlider, &Container_Basic::ToneSlider_ValueChanged);
    onValue(BassSlider, &Container_Basic::BassSlider_ValueChanged);
    onValue(MidSlider, &Container_Basic::MidSlider_ValueChanged);
    onValue(TrebleSlider, &Container_Basic::TrebleSlider_ValueChanged);
    onValue(LoudnessSlider, &Container_Basic::LoudnessSlider_ValueChanged);
    onValue(SubwooferSlider, &Container_Basic::SubwooferSlider_ValueChanged);
    onValue(AutoVolSlider, &Container_Basic::AutoVolSlider_ValueChanged);
    // Unlike clicked, toggled also fires on setChecked, so a load that changes this box enables or
    // disables the slider at once.
    connect(AutoVolCheckbox, &QCheckBox::toggled, this, &Container_Basic::AutoVolCheckbox_ValueChanged);

    // Requests and the name change answer the person only: the program's own
    // refills (a load, the defaults, a restore) ask nothing.
    connect(DABButton, &QPushButton::clicked, this, &Container_Basic::DABButton_Pressed);
    // clicked is sent only for user clicks, so clearResetRequests unchecking these boxes never
    // reaches a confirmation.
    connect(BTResetCheckbox, &QCheckBox::clicked, this, &Container_Basic::BTResetCheckbox_ValueChanged);
    connect(QMXResetCheckbox, &QCheckBox::clicked, this, &Container_Basic::QMXResetCheckbox_ValueChanged);
    // textEdited is not sent for setText, so showDeviceName and restoreDeviceName never report an
    // edit.
    connect(WPXDeviceNameText, &QLineEdit::textEdited, this,
            &Container_Basic::WPXDeviceNameText_TextChanged);
    connect(InfoButton1, &QPushButton::clicked, this, &Container_Basic::InfoButton1_Pressed);
}

// ---------------------------------------------------------------- values

void Container_Basic::showSettings(const BasicSettings &settings, const BasicAvailability &availability)
{
    // Values are set first, then which controls the radio supports. The level labels and captions
    // of the virtual sliders are not touched, so only the sliders grey out.
    setSettings(settings);
    BalanceSlider->setEnabled(availability.balance);
    FaderSlider->setEnabled(availability.fader);
    ToneSlider->setEnabled(availability.tone);
    for (QWidget *control : {static_cast<QWidget *>(TubeEnableCheckbox), static_cast<QWidget *>(TubeSoundCheckbox)})
        control->setEnabled(availability.tube);
    // For the limit row the bold goes on the radio buttons themselves; for the LED it goes on the
    // box, while the LED row is only enabled.
    setCaptionBold(TubeEmulationBox, availability.tube);
    HDFMCheckbox->setEnabled(availability.hd);
    HDAMCheckbox->setEnabled(availability.hd);
    setCaptionBold(HDRadioBox, availability.hd);
    setCaptionBold(VirtualControlsLimitRadioGroup, availability.limit);
    VirtualControlsLimitRadioGroup->setEnabled(availability.limit);
    setCaptionBold(StatusLEDBox, availability.led);
    StatusLEDRadioGroup->setEnabled(availability.led);
}

void Container_Basic::setSettings(const BasicSettings &settings)
{
    // A slider whose value does not change sends no valueChanged, so the labels cannot be relied
    // on to follow; refreshLevelLabels at the end rewrites all of them.
    LoundessSelector->setCurrentIndex(settings.loudnessRow);
    TrebleSlider->setValue(settings.treble);
    MidSlider->setValue(settings.mid);
    BassSlider->setValue(settings.bass);
    LoudnessSlider->setValue(settings.loudness);
    SubwooferSlider->setValue(settings.subwoofer);
    XoverSelector->setCurrentIndex(settings.xoverRow);
    HDFMCheckbox->setChecked(settings.hdFm);
    HDAMCheckbox->setChecked(settings.hdAm);
    BalanceSlider->setValue(settings.balance);
    FaderSlider->setValue(settings.fader);
    ToneSlider->setValue(settings.tone);
    AutoVolCheckbox->setChecked(settings.autoVolOn);
    AutoVolSlider->setValue(settings.autoVol);
    TubeEnableCheckbox->setChecked(settings.tubeEnable);
    TubeSoundCheckbox->setChecked(settings.tubeSound);
    // -1, the design and factory LED row, unchecks both buttons of the row.
    VirtualControlsLimitRadioGroup->setSelectedIndex(settings.limitRow);
    StatusLEDRadioGroup->setSelectedIndex(settings.ledRow);
    refreshLevelLabels();
}

BasicSettings Container_Basic::settings() const
{
    // Starts from the factory values, but every field is then overwritten from a control.
    BasicSettings settings;
    // A pop-up with no current row reads as -1, as does a radio row with nothing selected.
    settings.loudnessRow = LoundessSelector->currentIndex();
    settings.treble = TrebleSlider->value();
    settings.mid = MidSlider->value();
    settings.bass = BassSlider->value();
    settings.loudness = LoudnessSlider->value();
    settings.subwoofer = SubwooferSlider->value();
    settings.xoverRow = XoverSelector->currentIndex();
    settings.hdFm = HDFMCheckbox->isChecked();
    settings.hdAm = HDAMCheckbox->isChecked();
    settings.balance = BalanceSlider->value();
    settings.fader = FaderSlider->value();
    settings.tone = ToneSlider->value();
    settings.autoVolOn = AutoVolCheckbox->isChecked();
    settings.autoVol = AutoVolSlider->value();
    settings.tubeEnable = TubeEnableCheckbox->isChecked();
    settings.tubeSound = TubeSoundCheckbox->isChecked();
    settings.limitRow = VirtualControlsLimitRadioGroup->selectedIndex();
    settings.ledRow = StatusLEDRadioGroup->selectedIndex();
    return settings;
}

void Container_Basic::clearResetRequests()
{
    // Only the requests are withdrawn; the enabled state is left as it is.
    QMXResetCheckbox->setChecked(false);
    BTResetCheckbox->setChecked(false);
}

void Container_Basic::setResetRequestsEnabled(bool qmxReset, bool btReset)
{
    QMXResetCheckbox->setEnabled(qmxReset);
    BTResetCheckbox->setEnabled(btReset);
}

bool Container_Basic::qmxResetRequested() const { return QMXResetCheckbox->isChecked(); }

bool Container_Basic::btResetRequested() const { return BTResetCheckbox->isChecked(); }

void Container_Basic::showDeviceName(const QString &name, bool editable)
{
    // The box caption goes bold only when the name can be edited, the same way availability is
    // shown elsewhere on the page.
    WPXDeviceNameText->setText(name);
    WPXDeviceNameText->setEnabled(editable);
    setCaptionBold(WPXDeviceNameBox, editable);
}

// Unlike showDeviceName, this leaves the enabled state and the caption's boldness as they are.
void Container_Basic::restoreDeviceName(const QString &name) { WPXDeviceNameText->setText(name); }

QString Container_Basic::deviceName() const { return WPXDeviceNameText->text(); }

// -1 when neither Random nor Sequential is chosen; setting any out-of-range row clears both.
int Container_Basic::usbModeSelection() const { return USBModeRadioGroup->selectedIndex(); }

void Container_Basic::setUsbModeSelection(int row) { USBModeRadioGroup->setSelectedIndex(row); }

void Container_Basic::showFileLines(const QString &versionLine, const QString &path)
{
    setInfoLineStyle(Versions);
    Versions->setText(versionLine);
    showPath(PathLabel, path);
}

void Container_Basic::setDabPageAvailable(bool available)
{
    if (available)
        setFocus();
    DABButton->setVisible(available);
    // Alone, the 105-pixel info button spans 231..336; as a pair, the two buttons span 158..408.
    // Both share the centre at x 283.
    InfoButton1->move(available ? 158 : 231, InfoButton1->y());
}

// Gives focus to the zero-size field, so no visible control shows a focus frame.
void Container_Basic::parkFocus() { DummyTextFocus->setFocus(); }

// ---------------------------------------------------------------- handlers

void Container_Basic::refreshLevelLabels()
{
    // Calls each handler directly rather than relying on signals, so the labels refresh even
    // before BindHandlers and when a value has not changed.
    FaderSlider_ValueChanged();
    BalanceSlider_ValueChanged();
    ToneSlider_ValueChanged();
    BassSlider_ValueChanged();
    MidSlider_ValueChanged();
    TrebleSlider_ValueChanged();
    LoudnessSlider_ValueChanged();
    SubwooferSlider_ValueChanged();
    // This handler also sets the enabled state of the slider and its label, so a refresh can
    // disable controls, not just rewrite text.
    AutoVolCheckbox_ValueChanged();
    AutoVolSlider_ValueChanged();
}

void Container_Basic::FaderSlider_ValueChanged()
{
    // The slider position indexes the balance/fader table: an entry of -2 gives "-2dB R", and an
    // entry of 4 gives "-4dB F".
    FaderLevel->setText(balanceFaderText(levelAt(m_balFadTable, FaderSlider->value()), QLatin1Char('F')));
}

void Container_Basic::BalanceSlider_ValueChanged()
{
    // Same table as the fader, with L as the upper side.
    BalanceLevel->setText(balanceFaderText(levelAt(m_balFadTable, BalanceSlider->value()), QLatin1Char('L')));
}

void Container_Basic::ToneSlider_ValueChanged()
{
    const int position = ToneSlider->value();
    // The position is passed as well because the step size alone does not give the side: above 128
    // is T, otherwise B.
    ToneLevel->setText(toneText(levelAt(m_toneTable, position), position));
}

// Equaliser values need no table: 5 shows as "5dB".
void Container_Basic::BassSlider_ValueChanged() { BassLevel->setText(decibelText(BassSlider->value())); }

void Container_Basic::MidSlider_ValueChanged() { MidLevel->setText(decibelText(MidSlider->value())); }

void Container_Basic::TrebleSlider_ValueChanged() { TrebleLevel->setText(decibelText(TrebleSlider->value())); }

void Container_Basic::LoudnessSlider_ValueChanged()
{
    LoudnessLevel->setText(decibelText(LoudnessSlider->value()));
}

void Container_Basic::SubwooferSlider_ValueChanged()
{
    SubwooferLevel->setText(decibelText(SubwooferSlider->value()));
}

void Container_Basic::AutoVolCheckbox_ValueChanged()
{
    const bool on = AutoVolCheckbox->isChecked();
    // The slider and its percentage label are enabled together; the label keeps its text while
    // greyed.
    AutoVolSlider->setEnabled(on);
    AutoVolLevel->setEnabled(on);
}

// At 26 the label reads "+26%".
void Container_Basic::AutoVolSlider_ValueChanged() { AutoVolLevel->setText(percentText(AutoVolSlider->value())); }

// This only emits a signal; the window decides whether to change page.
void Container_Basic::DABButton_Pressed() { emit pageRequested(pages::PageDAB); }

void Container_Basic::InfoButton1_Pressed() { emit pageRequested(pages::PageInfo); }

void Container_Basic::QMXResetCheckbox_ValueChanged()
{
    // Both reset cautions carry the same note about powering the radio off.
    confirmRequest(QMXResetCheckbox, QStringLiteral("CAUTION! This will reset QMX back to factory defaults."),
                   kResetExplanation);
}

void Container_Basic::BTResetCheckbox_ValueChanged()
{
    confirmRequest(BTResetCheckbox,
                   QStringLiteral("CAUTION! This will reset Bluetooth back to factory defaults. All pairings "
                                  "will be erased!"),
                   kResetExplanation);
}

// Fires for each user edit; the new text is read back through deviceName().
void Container_Basic::WPXDeviceNameText_TextChanged() { emit deviceNameEdited(); }
