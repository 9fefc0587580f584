// The Setup page's option handlers as the person meets them: a block drawn
// on the page, then clicks, keys and menu choices, and the block and byte
// fields they leave.
#include "SetupPageFixture.h"
#include "TestMain.h"

#include "ScriptedUi.h"
#include "panels/ui/PanelControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Renders the first count bytes through setup::byteText, joined by spaces, in the same form as the
// steps' block strings. The default of 12 includes bytes 8 to 11.
QString hex(const SetupBlock &block, int count = 12)
{
    QStringList bytes;
    for (int i = 0; i < count; ++i)
        bytes << setup::byteText(block[i]);
    return bytes.join(u' ');
}

// Counts the handlers' writes to the byte fields without a hook in the page:
// each field is emptied after every write, so that a second write of the
// same text counts as well. No handler writes an empty text. A field the
// person has typed into keeps its text.
class FieldWrites {
public:
    // m_context is the receiver of every connection, so the connections end when this FieldWrites
    // is destroyed and the lambda does not run on a destroyed this.
    explicit FieldWrites(const SetupPageFixture &f, const QWidget *typedInto = nullptr) : m_typedInto(typedInto)
    {
        for (int n = 1; n <= 8; ++n) {
            QLineEdit *field = f.byteField(n);
            m_fields << field;
            // The empty check keeps the clearing, and any write of empty text, out of the count.
            QObject::connect(field, &QLineEdit::textChanged, &m_context, [this, n, field](const QString &text) {
                if (text.isEmpty())
                    return;
                written << qMakePair(n, text);
                // Blocking the field's signals while clearing stops the clear from re-entering
                // this slot or reaching any other textChanged slot.
                const QSignalBlocker quiet(field);
                field->clear();
            });
        }
        // Emptying the fields at construction means that a handler's first write of the same text
        // as drawn still changes the text and is seen.
        reset();
    }
    // Called before each action. The field typed into is spared so that its typed text is still
    // there for Return to commit.
    void reset()
    {
        written.clear();
        for (QLineEdit *field : m_fields) {
            if (field == m_typedInto)
                continue;
            const QSignalBlocker quiet(field);
            field->clear();
        }
    }
    // The fields written, in order, as "n" per write.
    QList<int> fields() const
    {
        QList<int> out;
        for (const auto &write : written)
            out << write.first;
        return out;
    }

    // Each write, as the field number from 1 to 8 and the text written.
    QList<QPair<int, QString>> written;

private:
    QObject m_context;
    QList<QLineEdit *> m_fields;
    // The field the person typed into, or null when none was.
    const QWidget *m_typedInto;
};

// One thing the person does, by the control's name:
//   "click X"       a check box, button or label clicked
//   "row X n"       radio button n of group X clicked
//   "down X", "up X" a popup menu moved one row by the keyboard
//   "again X"       the row a popup menu shows chosen again from its list
//   "key X K"       key K pressed on X ("Right", "Left", "5", ...)
//   "enter X text"  text typed into field X, then Return
// and one thing the program does by code before the person acts:
//   "enable X"      X enabled
void act(const SetupPageFixture &f, const QString &action)
{
    const QStringList words = action.split(u' ');
    const QString &verb = words[0];
    // The second word names the control, looked up on the page through the fixture.
    QWidget *target = f.get<QWidget>(qPrintable(words[1]));
    if (verb == QLatin1String("click")) {
        // Buttons go through the click helper; anything else, such as a label, gets a left mouse
        // click.
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            click(button);
        else
            QTest::mouseClick(target, Qt::LeftButton);
    } else if (verb == QLatin1String("row")) {
        // The third word is the button's row in the group.
        click(static_cast<PanelRadioGroup *>(target)->button(words[2].toInt()));
    } else if (verb == QLatin1String("down") || verb == QLatin1String("up")) {
        press(target, verb == QLatin1String("down") ? QStringLiteral("Down") : QStringLiteral("Up"));
    } else if (verb == QLatin1String("again")) {
        auto *menu = static_cast<QComboBox *>(target);
        // Emitting activated with the current row stands for the person picking the row already
        // shown; setCurrentIndex to the same row would emit no activated signal.
        emit menu->activated(menu->currentIndex());
    } else if (verb == QLatin1String("key")) {
        press(target, words[2]);
    } else if (verb == QLatin1String("enter")) {
        // words.value(2) is empty when no text follows, so "enter X" commits an empty field; any
        // text after a further space is lost in the split.
        enter(static_cast<QLineEdit *>(target), words.value(2));
    } else if (verb == QLatin1String("enable")) {
        target->setEnabled(true);
    } else {
        // qFatal stops the run on a misspelt action instead of letting a row pass without acting.
        qFatal("unknown action %s", qPrintable(action));
    }
}

// What a control shows, by the control's name:
//   "enabled X", "disabled X", "checked X", "unchecked X",
//   "selected X n" (radio group), "captions X a|b", "text X t..." (label)
QString shows(const SetupPageFixture &f, const QString &expectation)
{
    const QStringList words = expectation.split(u' ');
    const QString &what = words[0];
    QWidget *target = f.get<QWidget>(qPrintable(words[1]));
    const QString rest = words.mid(2).join(u' ');
    // Each branch rebuilds the expectation's wording from the control's real state, so on a
    // mismatch QCOMPARE prints two phrases of the same form.
    if (what == QLatin1String("enabled") || what == QLatin1String("disabled"))
        return target->isEnabled() ? u"enabled "_qs + words[1] : u"disabled "_qs + words[1];
    if (what == QLatin1String("checked") || what == QLatin1String("unchecked"))
        return (static_cast<QCheckBox *>(target)->isChecked() ? u"checked "_qs : u"unchecked "_qs) + words[1];
    // The cast yields null for a control that is not a radio group; only the selected and captions
    // branches use it.
    auto *group = qobject_cast<PanelRadioGroup *>(target);
    if (what == QLatin1String("selected"))
        return QStringLiteral("selected %1 %2").arg(words[1]).arg(group->selectedIndex());
    // Only the first two buttons' captions are read.
    if (what == QLatin1String("captions"))
        return QStringLiteral("captions %1 %2|%3").arg(words[1], group->button(0)->text(), group->button(1)->text());
    if (what == QLatin1String("text"))
        return QStringLiteral("text %1 %2").arg(words[1], static_cast<QLabel *>(target)->text());
    qFatal("unknown expectation %s", qPrintable(expectation));
}

// After an action: bytes 0..7 of the block, and what some controls show.
struct Step {
    QString action;
    // Bytes 0 to 7 as hex text. After the step they are compared with FF FF FF FF appended for
    // bytes 8 to 11.
    QString block;
    // Expectations in the form shows() understands, each checked after the step.
    QStringList shown;
};
using Steps = QList<Step>;

// The block drawn on a page: bytes 0..7 from `start`, 8..11 0xFF.
void drawBlock(SetupPageFixture &f, const QString &start, const QString &fver, int version)
{
    f.state.gFver = firmwareBytes(fver);
    f.state.gSetupVersion = version;
    // Only as many bytes are set as start has words, in order from byte 0.
    const QStringList bytes = start.split(u' ');
    for (int i = 0; i < bytes.size(); ++i)
        f.state.gSetupLocal[i] = std::uint8_t(bytes[i].toInt(nullptr, 16));
    f.draw();
}

} // namespace

// Registering Steps as a metatype lets a QTest data column hold a whole list of steps.
Q_DECLARE_METATYPE(Steps)

class TestSetupHandlers : public QObject {
    Q_OBJECT
private slots:
    void workedValues_data();
    void workedValues();
    void speakerLabels_data();
    void speakerLabels();
    void eachBoundControlRunsItsOneHandler_data();
    void eachBoundControlRunsItsOneHandler();
    void buildingThePageRunsNoHandler();
    void settingControlsByCodeRunsNoHandler();
    void drawingRunsNoHandler();
    void faderRowsByKeyboard_data();
    void faderRowsByKeyboard();
    void faderTabStopLeavesTheHiddenRow();
};

void TestSetupHandlers::workedValues_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("fver");
    QTest::addColumn<int>("version");
    QTest::addColumn<Steps>("steps");

    const QString ff = QStringLiteral("FF FF FF FF FF FF FF FF");
    const QString zero = QStringLiteral("00 00 00 00 00 00 00 00");
    const auto row = [](const char *name, const QString &start, const char *fver, int version, const Steps &steps) {
        QTest::newRow(name) << start << QString::fromLatin1(fver) << version << steps;
    };

    // Byte 0.
    row("Pot Tuned, then LO Tuned", ff, "0.0.26", 6,
        {{"row TunerTypeRadioGroup 1", "FE FF FF FF FF FF FF FF", {}},
         {"row TunerTypeRadioGroup 0", ff, {}}});
    // From 00, each unchecked aux box sets its own bit (1, 2, then 3), so the byte grows 02, 06,
    // 0E.
    row("aux boxes unchecked in turn", zero, "0.0.26", 6,
        {{"click AuxPowerSelCheckBox", "02 00 00 00 00 00 00 00", {}},
         {"click AuxTunerSelCheckBox", "06 00 00 00 00 00 00 00", {}},
         {"click AuxVoxSelCheckBox", "0E 00 00 00 00 00 00 00", {}}});
    // The first click clears bit 4, FF to EF, and enables the balance kind. The second click
    // restores FF, disables the group and leaves row 0 selected.
    row("Bal detected", ff, "0.0.26", 6,
        {{"click BalDetCheckBox", "EF FF FF FF FF FF FF FF", {"enabled BalTypeRadioGroup"}},
         {"click BalDetCheckBox", ff, {"disabled BalTypeRadioGroup", "selected BalTypeRadioGroup 0"}}});
    // Clearing bit 6 gives BF; bit 7 is left as it was.
    row("Fader detected keeps bit 7", ff, "0.0.26", 6,
        {{"click FadDetCheckBox", "BF FF FF FF FF FF FF FF", {"enabled FadTypeRadioGroup"}}});
    // Without a fader fitted the group takes no clicks: the program enables it.
    row("Hi Imp Pot keeps byte 3", "7F FF FF 00 FF FF FF FF", "0.0.26", 6,
        {{"enable FadTypeRadioGroup", "7F FF FF 00 FF FF FF FF", {}},
         {"row FadTypeRadioGroup 0", "FF FF FF 00 FF FF FF FF", {"disabled FadTypeRadioGroup"}}});
    // Row 1 clears bit 7 of byte 0 and sets bit 6 of byte 3: FF with 00 becomes 7F with 40.
    row("Gnd'd Wiper", "FF FF FF 00 FF FF FF FF", "0.0.26", 6,
        {{"enable FadTypeRadioGroup", "FF FF FF 00 FF FF FF FF", {}},
         {"row FadTypeRadioGroup 1", "7F FF FF 40 FF FF FF FF", {}}});
    // Row 2 clears bit 6 of byte 3, 40 to 00; bit 7 of byte 0 is already clear.
    row("Gnd'd Lug", "7F FF FF 40 FF FF FF FF", "0.0.26", 6,
        {{"enable FadTypeRadioGroup", "7F FF FF 40 FF FF FF FF", {}},
         {"row FadTypeRadioGroup 2", "7F FF FF 00 FF FF FF FF", {}}});
    // With bit 6 clear, the group stays enabled. Row 0 sets bit 7, 3F to BF, and row 2 clears it
    // again, back to 3F, with byte 3 set to 00.
    row("fader kind with a fader fitted", "3F FF FF 40 FF FF FF FF", "0.0.26", 6,
        {{"row FadTypeRadioGroup 0", "BF FF FF 40 FF FF FF FF", {"enabled FadTypeRadioGroup"}},
         {"row FadTypeRadioGroup 2", "3F FF FF 00 FF FF FF FF", {}}});

    // Byte 1.
    row("band menu from FF", ff, "0.0.26", 6,
        {{"down BandPopupMenu", "FF FE FF FF FF FF FF FF", {}},
         {"down BandPopupMenu", "FF FD FF FF FF FF FF FF", {}},
         {"down BandPopupMenu", "FF FC FF FF FF FF FF FF", {}},
         {"key BandPopupMenu Home", ff, {}}});
    // Band rows store 3 minus their index in bits 0-1, so going down from FF gives FE, FD, FC.
    // From 5C, with those bits at 00, each row up adds one and the upper bits stay.
    row("band menu keeps bits 2-7", "00 5C 00 00 00 00 00 00", "0.0.26", 6,
        {{"up BandPopupMenu", "00 5D 00 00 00 00 00 00", {}},
         {"up BandPopupMenu", "00 5E 00 00 00 00 00 00", {}}});
    // The click sets bit 4, 00 to 10, which disables the motorized group with row 1 shown. The
    // second click clears the bit and enables the group.
    row("Tab SW detected unchecked on 00", zero, "0.0.26", 6,
        {{"click TabSWDetCheckBox", "00 10 00 00 00 00 00 00",
          {"disabled MotorizedTypeRadioGroup", "selected MotorizedTypeRadioGroup 1"}},
         {"click TabSWDetCheckBox", zero, {"enabled MotorizedTypeRadioGroup"}}});
    // The click sets bit 6 and enables the tone group; the second click clears the bit and
    // disables the group.
    row("Tone detected checked on 00", zero, "0.0.26", 6,
        {{"click ToneDetCheckBox", "00 40 00 00 00 00 00 00", {"enabled ToneTypeRadioGroup"}},
         {"click ToneDetCheckBox", zero, {"disabled ToneTypeRadioGroup"}}});
    // Row 1 of the motorized group clears bit 5, EF to CF, and row 1 of the tone group clears bit
    // 7, CF to 4F.
    row("Electro-Touch and Tone Rheostat", "FF EF FF FF FF FF FF FF", "0.0.26", 6,
        {{"row MotorizedTypeRadioGroup 1", "FF CF FF FF FF FF FF FF", {}},
         {"row ToneTypeRadioGroup 1", "FF 4F FF FF FF FF FF FF", {}}});

    // Band switch: the menu writes bits 2-3 and rebuilds the mode group,
    // which shows the mode bit without writing it.
    row("band switch rows from FF", ff, "0.0.26", 6,
        {{"down BandSWPopupMenu", "FF FB FF FF FF FF FF FF",
          {"captions BandSWRadioGroup Band SW FM Gnd|Band SW AM Gnd", "enabled BandSWRadioGroup"}},
         {"down BandSWPopupMenu", "FF F3 FF FF FF FF FF FF", {"enabled BandSWRadioGroup"}}});
    // The band-switch rows store bits 2-3 as 11, 10, then 00 (FF, FB, F3 in the row above),
    // skipping 01. A stored 01 shows as No Band SW, and choosing that row again stores 11, F7 to
    // FF.
    row("band switch 01 chosen as No Band SW", "FF F7 FF FF FF FF FF FF", "0.0.13", 6,
        {{"again BandSWPopupMenu", ff,
          {"captions BandSWRadioGroup Band SW FM Gnd|Band SW AM Gnd", "disabled BandSWRadioGroup",
           "selected BandSWRadioGroup 0"}}});
    // One row up from 00 stores 10 in bits 2-3, giving 08, and with bit 1 of byte 2 clear the mode
    // group shows row 1.
    row("2 pos Band SW on 00", zero, "0.0.26", 6,
        {{"up BandSWPopupMenu", "00 08 00 00 00 00 00 00", {"selected BandSWRadioGroup 1"}}});
    // Moving to bits 11 relabels the mode group for power and PB cycling. Byte 2's clear bit 1
    // (FD) selects row 1, and row 0 then sets that bit, FD to FF.
    row("PB Cycle Mode shows a clear mode bit", "FF FB FD FF FF FF FF FF", "0.0.26", 6,
        {{"up BandSWPopupMenu", "FF FF FD FF FF FF FF FF",
          {"captions BandSWRadioGroup Power Cycle Mode|PB Cycle Mode", "enabled BandSWRadioGroup",
           "selected BandSWRadioGroup 1"}},
         {"row BandSWRadioGroup 0", "FF FF FF FF FF FF FF FF", {}}});
    // Under 0.1.25 the same move stores the same bytes, but the group keeps the Band SW captions
    // and is disabled.
    row("No Band SW on older firmware", "FF FB FD FF FF FF FF FF", "0.1.25", 6,
        {{"up BandSWPopupMenu", "FF FF FD FF FF FF FF FF",
          {"captions BandSWRadioGroup Band SW FM Gnd|Band SW AM Gnd", "disabled BandSWRadioGroup",
           "selected BandSWRadioGroup 1"}}});

    // Byte 2: each control alone from FF, then three together.
    row("Max Sen in lvl Lo", ff, "0.0.26", 6, {{"row SensitivityRadioGroup 1", "FF FF FE FF FF FF FF FF", {}}});
    // From FF, each byte 2 control clears one bit: sensitivity row 1 bit 0, aux pad row 0 bit 2,
    // FM reverse bit 3, LED row 0 bit 4, tube bit 5, LO C bit 6, LO L bit 7.
    row("AUX-Enable Hi", ff, "0.0.26", 6, {{"row AuxInPadRadioGroup 0", "FF FF FB FF FF FF FF FF", {}}});
    row("FM Reverse", ff, "0.0.26", 6, {{"click FMRevCheckBox", "FF FF F7 FF FF FF FF FF", {}}});
    row("LED RGB", ff, "0.0.26", 6, {{"row LEDTypeRadioGroup 0", "FF FF EF FF FF FF FF FF", {}}});
    row("Tube Emulation", ff, "0.0.26", 6, {{"click TubeEmulCheckBox", "FF FF DF FF FF FF FF FF", {}}});
    row("Tuner LO C", ff, "0.0.26", 6, {{"click LOCCheckBox", "FF FF BF FF FF FF FF FF", {}}});
    row("Tuner LO L", ff, "0.0.26", 6, {{"click LOLCheckBox", "FF FF 7F FF FF FF FF FF", {}}});
    // The bits clear one at a time, 7F, 6F, 67, and a second FM reverse click sets bit 3 again,
    // back to 6F.
    row("three byte 2 options together", ff, "0.0.26", 6,
        {{"click LOLCheckBox", "FF FF 7F FF FF FF FF FF", {}},
         {"row LEDTypeRadioGroup 0", "FF FF 6F FF FF FF FF FF", {}},
         {"click FMRevCheckBox", "FF FF 67 FF FF FF FF FF", {}},
         {"click FMRevCheckBox", "FF FF 6F FF FF FF FF FF", {}}});
    // 5A has bits 0 and 2 clear. Sensitivity row 0 sets bit 0, giving 5B, and aux pad row 0, whose
    // bit is already clear, leaves 5B.
    row("Max Sen in lvl Hi on 5A", "FF FF 5A FF FF FF FF FF", "0.0.26", 6,
        {{"row SensitivityRadioGroup 0", "FF FF 5B FF FF FF FF FF", {}},
         {"row AuxInPadRadioGroup 0", "FF FF 5B FF FF FF FF FF", {}}});

    // Byte 3.
    row("motorized tuner and seek boxes", ff, "0.0.26", 6,
        {{"click MotorizedTunerCheckBox", "FF FF FF EF FF FF FF FF",
          {"enabled EnhancedSeekCheckBox", "enabled StereoFMSeekCheckBox"}},
         {"click EnhancedSeekCheckBox", "FF FF FF E7 FF FF FF FF", {}},
         {"click StereoFMSeekCheckBox", "FF FF FF C7 FF FF FF FF", {}}});
    // From FF, the motorized box clears bit 4 (EF) and enables the seek boxes, which then clear
    // bits 3 and 5 (E7, C7). From 00 it sets bit 4, disabling the seek boxes, which still show
    // checked from their clear bits.
    row("motorized tuner unchecked keeps the seek marks", zero, "0.0.26", 6,
        {{"click MotorizedTunerCheckBox", "00 00 00 10 00 00 00 00",
          {"disabled EnhancedSeekCheckBox", "disabled StereoFMSeekCheckBox", "checked EnhancedSeekCheckBox",
           "checked StereoFMSeekCheckBox"}}});
    // Row 1 of the power switch sets bit 0 of byte 3, and row 0 clears it.
    row("Hi power SW and back", zero, "0.0.26", 6,
        {{"row PowerSWRadioGroup 1", "00 00 00 01 00 00 00 00", {}},
         {"row PowerSWRadioGroup 0", zero, {}}});
    // Row 1 of the lamp output clears bit 7 of byte 3.
    row("LMP-Amp Trigger", ff, "0.0.26", 6, {{"row LampOutTypeRadioGroup 1", "FF FF FF 7F FF FF FF FF", {}}});

    // Centres and responsiveness.
    row("volume centre 128", "FF FF FF FF FF 7F FF FF", "0.0.26", 6,
        {{"key VolCenterSlider Right", "FF FF FF FF FF 80 FF FF", {"text VolCenterPercentLabel 50.0%"}},
         {"key VolCenterSlider End", ff, {"text VolCenterPercentLabel 99.6%"}}});
    // The percent label is the byte over 256. Right from 7F stores 80, 128/256 = 50.0%, and End
    // stores FF, 99.6%. Here PageDown from 24 (36) stores 10 (16), and 6.25% shows as 6.3%.
    row("tone centre 16", "FF FF FF FF FF FF 24 FF", "0.0.26", 6,
        {{"key ToneCenterSlider PageDown", "FF FF FF FF FF FF 10 FF", {"text ToneCenterPercentLabel 6.3%"}}});
    // Under setup version 6, the rows in order store bits 1-2 as 01, 00, 11, 10, so from 00 the
    // byte goes 02, 00, 06, 04.
    row("responsiveness, setup version 6", zero, "0.0.26", 6,
        {{"up VirtualRespPopupMenu", "00 00 00 02 00 00 00 00", {}},
         {"down VirtualRespPopupMenu", zero, {}},
         {"down VirtualRespPopupMenu", "00 00 00 06 00 00 00 00", {}},
         {"down VirtualRespPopupMenu", "00 00 00 04 00 00 00 00", {}}});
    // Under version 5 the rows store the inverse, 10, 11, 00, 01, so from FF the byte goes FD, FF,
    // F9, FB.
    row("responsiveness, setup version 5", ff, "0.0.26", 5,
        {{"up VirtualRespPopupMenu", "FF FF FF FD FF FF FF FF", {}},
         {"down VirtualRespPopupMenu", ff, {}},
         {"down VirtualRespPopupMenu", "FF FF FF F9 FF FF FF FF", {}},
         {"down VirtualRespPopupMenu", "FF FF FF FB FF FF FF FF", {}}});

    // Speakers: the box and its own label only.
    row("right front checked, left rear unchecked", "FF FF FF FF 5A FF FF FF", "0.0.26", 6,
        {{"click RightFrontSpkrGndCheckBox", "FF FF FF FF 58 FF FF FF",
          {"checked RightFrontSpkrGndCheckBox", "text RightFrontSpkrLabel Right Front: gnd'd load"}},
         {"click LeftRearSpkrGndCheckBox", "FF FF FF FF 5C FF FF FF",
          {"unchecked LeftRearSpkrGndCheckBox", "text LeftRearSpkrLabel Left Rear: open load",
           "text LeftFrontSpkrLabel Left Front: gnd'd load"}}});
    // On 5A, right front clears bit 1 (58) and left rear sets bit 2 (5C); the left front label,
    // whose bit 0 is still clear, keeps its grounded text. Even with no firmware and setup version
    // 0, left front toggles bit 0, FF to FE and back.
    row("left front before any load", ff, "0.0.0", 0,
        {{"click LeftFrontSpkrGndCheckBox", "FF FF FF FF FE FF FF FF",
          {"checked LeftFrontSpkrGndCheckBox", "text LeftFrontSpkrLabel Left Front: gnd'd load"}},
         {"click LeftFrontSpkrGndCheckBox", ff,
          {"unchecked LeftFrontSpkrGndCheckBox", "text LeftFrontSpkrLabel Left Front: open load"}}});
}

// After each step the whole block is as given, each byte the step changed
// shows in its field, and no field was written twice: each handler ran once.
void TestSetupHandlers::workedValues()
{
    QFETCH(QString, start);
    QFETCH(QString, fver);
    QFETCH(int, version);
    QFETCH(Steps, steps);
    ScriptedUi scripted;
    SetupPageFixture f;
    drawBlock(f, start, fver, version);
    // Counting starts after the draw, so the drawing's own writes are not taken for a handler's.
    FieldWrites writes(f);
    SetupBlock before = f.state.gSetupLocal;
    for (const Step &step : steps) {
        // Each step is counted on its own.
        writes.reset();
        act(f, step.action);
        // Bytes 8 to 11 must stay FF after every step.
        QCOMPARE(hex(f.state.gSetupLocal), step.block + u" FF FF FF FF"_qs);
        QList<int> fields = writes.fields();
        for (int i = 0; i < 8; ++i) {
            // A byte that changed must have had its field written.
            if (f.state.gSetupLocal[i] != before[i])
                QVERIFY2(fields.contains(i + 1), qPrintable(step.action + u": field not written"_qs));
        }
        // Every write must show the byte as it ends up, so a field written before a later change
        // in the same step fails here.
        for (const auto &[field, text] : writes.written)
            QCOMPARE(text, setup::byteText(f.state.gSetupLocal[field - 1]));
        // After sorting, equal neighbours mean that a field was written twice in one step.
        std::sort(fields.begin(), fields.end());
        QVERIFY2(std::adjacent_find(fields.begin(), fields.end()) == fields.end(),
                 qPrintable(step.action + u": a field written twice"_qs));
        for (const QString &expected : step.shown)
            QCOMPARE(shows(f, expected), expected);
        // The next step's changes are judged against this step's result.
        before = f.state.gSetupLocal;
    }
    // No option handler beeps or commits.
    QCOMPARE(scripted.beeps, 0);
    QCOMPARE(f.commits.size(), 0);
}

void TestSetupHandlers::speakerLabels_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("byte7");
    QTest::addColumn<QString>("label");
    // Left front reads bits 0 and 4 of byte 7: bit 0 alone gives line, both bits give open, and no
    // bit or bit 4 alone gives spkr.
    QTest::newRow("left front, 00") << "LeftFrontSpkrGndCheckBox" << 0x00 << "Left Front: spkr load";
    QTest::newRow("left front, 01") << "LeftFrontSpkrGndCheckBox" << 0x01 << "Left Front: line load";
    QTest::newRow("left front, 11") << "LeftFrontSpkrGndCheckBox" << 0x11 << "Left Front: open load";
    QTest::newRow("left front, 10") << "LeftFrontSpkrGndCheckBox" << 0x10 << "Left Front: spkr load";
    // Right rear reads bits 3 and 7 the same way: 08 is line, 88 is open, 80 is spkr.
    QTest::newRow("right rear, 08") << "RightRearSpkrGndCheckBox" << 0x08 << "Right Rear: line load";
    QTest::newRow("right rear, 88") << "RightRearSpkrGndCheckBox" << 0x88 << "Right Rear: open load";
    QTest::newRow("right rear, 80") << "RightRearSpkrGndCheckBox" << 0x80 << "Right Rear: spkr load";
}

// Unchecking a grounded output shows the load in byte 7 of the working copy.
void TestSetupHandlers::speakerLabels()
{
    QFETCH(QString, box);
    QFETCH(int, byte7);
    QFETCH(QString, label);
    SetupPageFixture f;
    // Byte 4 at 00 draws the boxes checked, which is verified before the click unchecks one.
    f.state.gSetupLocal[4] = 0x00;
    f.draw();
    f.state.gSetupLocal[7] = std::uint8_t(byte7);   // typed into B8 since
    auto *check = f.get<QCheckBox>(qPrintable(box));
    QVERIFY(check->isChecked());
    click(check);
    QVERIFY(!check->isChecked());
    QString labelName = box;
    // The label's name is the box's name with GndCheckBox replaced by Label, so
    // LeftFrontSpkrGndCheckBox gives LeftFrontSpkrLabel.
    labelName.replace(QStringLiteral("GndCheckBox"), QStringLiteral("Label"));
    QCOMPARE(f.get<QLabel>(qPrintable(labelName))->text(), label);
}

void TestSetupHandlers::eachBoundControlRunsItsOneHandler_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");      // into the action's field first
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("fields");   // byte fields the handler writes
    QTest::addColumn<QString>("mask");        // bits 0..11 it may change
    QTest::addColumn<int>("commits");
    QTest::addColumn<int>("exits");

    const QString ff = QStringLiteral("FF FF FF FF FF FF FF FF");
    const QString zero = QStringLiteral("00 00 00 00 00 00 00 00");
    // Option rows type nothing first, expect no commit and no exit; only the field, button and
    // label rows below differ.
    const auto option = [](const char *action, const QString &start, QList<int> fields, const char *mask) {
        QTest::newRow(action) << QString::fromLatin1(action) << QString() << start << fields
                              << QString::fromLatin1(mask) << 0 << 0;
    };
    //                                                  bytes:  0  1  2  3  4  5  6  7  8  9 10 11
    option("row TunerTypeRadioGroup 1", ff, {1}, "01 00 00 00 00 00 00 00 00 00 00 00");
    option("click AuxPowerSelCheckBox", ff, {1}, "02 00 00 00 00 00 00 00 00 00 00 00");
    option("click AuxTunerSelCheckBox", ff, {1}, "04 00 00 00 00 00 00 00 00 00 00 00");
    option("click AuxVoxSelCheckBox", ff, {1}, "08 00 00 00 00 00 00 00 00 00 00 00");
    option("click BalDetCheckBox", ff, {1}, "10 00 00 00 00 00 00 00 00 00 00 00");
    option("row BalTypeRadioGroup 0", zero, {1}, "20 00 00 00 00 00 00 00 00 00 00 00");
    option("click FadDetCheckBox", ff, {1}, "40 00 00 00 00 00 00 00 00 00 00 00");
    // The fader kind spans two bytes, so its handler writes fields 1 and 4 and may change bit 7 of
    // byte 0 and bit 6 of byte 3.
    option("row FadTypeRadioGroup 1", zero, {1, 4}, "80 00 00 40 00 00 00 00 00 00 00 00");
    option("click TabSWDetCheckBox", ff, {2}, "00 10 00 00 00 00 00 00 00 00 00 00");
    option("row MotorizedTypeRadioGroup 0", zero, {2}, "00 20 00 00 00 00 00 00 00 00 00 00");
    option("click ToneDetCheckBox", ff, {2}, "00 40 00 00 00 00 00 00 00 00 00 00");
    option("row ToneTypeRadioGroup 1", ff, {2}, "00 80 00 00 00 00 00 00 00 00 00 00");
    option("row SensitivityRadioGroup 1", ff, {3}, "00 00 01 00 00 00 00 00 00 00 00 00");
    option("row BandSWRadioGroup 1", ff, {3}, "00 00 02 00 00 00 00 00 00 00 00 00");
    option("row AuxInPadRadioGroup 0", ff, {3}, "00 00 04 00 00 00 00 00 00 00 00 00");
    option("click FMRevCheckBox", ff, {3}, "00 00 08 00 00 00 00 00 00 00 00 00");
    option("row LEDTypeRadioGroup 0", ff, {3}, "00 00 10 00 00 00 00 00 00 00 00 00");
    option("click TubeEmulCheckBox", ff, {3}, "00 00 20 00 00 00 00 00 00 00 00 00");
    option("row PowerSWRadioGroup 0", ff, {4}, "00 00 00 01 00 00 00 00 00 00 00 00");
    option("click EnhancedSeekCheckBox", zero, {4}, "00 00 00 08 00 00 00 00 00 00 00 00");
    option("click LOCCheckBox", ff, {3}, "00 00 40 00 00 00 00 00 00 00 00 00");
    option("click LOLCheckBox", ff, {3}, "00 00 80 00 00 00 00 00 00 00 00 00");
    // The band-switch menu may change bits 2-3 of byte 1.
    option("down BandSWPopupMenu", ff, {2}, "00 0C 00 00 00 00 00 00 00 00 00 00");
    option("click LeftFrontSpkrGndCheckBox", ff, {5}, "00 00 00 00 01 00 00 00 00 00 00 00");
    option("click RightFrontSpkrGndCheckBox", ff, {5}, "00 00 00 00 02 00 00 00 00 00 00 00");
    option("click LeftRearSpkrGndCheckBox", ff, {5}, "00 00 00 00 04 00 00 00 00 00 00 00");
    option("click RightRearSpkrGndCheckBox", ff, {5}, "00 00 00 00 08 00 00 00 00 00 00 00");
    // A slider may change any bit of its byte: byte 5 for volume, byte 6 for tone.
    option("key VolCenterSlider Left", ff, {6}, "00 00 00 00 00 FF 00 00 00 00 00 00");
    option("key ToneCenterSlider Left", ff, {7}, "00 00 00 00 00 00 FF 00 00 00 00 00");
    option("click MotorizedTunerCheckBox", ff, {4}, "00 00 00 10 00 00 00 00 00 00 00 00");
    // The band menu may change bits 0-1 of byte 1.
    option("down BandPopupMenu", ff, {2}, "00 03 00 00 00 00 00 00 00 00 00 00");
    option("click StereoFMSeekCheckBox", zero, {4}, "00 00 00 20 00 00 00 00 00 00 00 00");
    // Responsiveness may change bits 1-2 of byte 3.
    option("down VirtualRespPopupMenu", ff, {4}, "00 00 00 06 00 00 00 00 00 00 00 00");
    option("row LampOutTypeRadioGroup 1", ff, {4}, "00 00 00 80 00 00 00 00 00 00 00 00");

    // Entry fields, with text typed beforehand, commit once and write their
    // own field only; the refresh that follows is the window's.
    for (int n = 1; n <= 8; ++n) {
        // Each byte takes three characters of the mask, so n = 3 puts FF at characters 6 and 7,
        // which is byte 2.
        QString mask = QStringLiteral("00 00 00 00 00 00 00 00 00 00 00 00");
        mask.replace(3 * (n - 1), 2, QStringLiteral("FF"));
        const QString action = QStringLiteral("key Byte%1TextField Return").arg(n);
        // Lower case, so that the field's rewrite in upper case shows.
        QTest::newRow(qPrintable(action)) << action << "ab" << ff << QList<int>{n} << mask << 1 << 0;
    }
    // The frequency fields write no byte field and may change only their own two bytes, 8-9 or
    // 10-11.
    QTest::newRow("key LOLowFreqTextBox Return") << "key LOLowFreqTextBox Return" << "530" << ff << QList<int>{}
                                                 << "00 00 00 00 00 00 00 00 FF FF 00 00" << 1 << 0;
    QTest::newRow("key LOHighFreqTextBox Return") << "key LOHighFreqTextBox Return" << "530" << ff << QList<int>{}
                                                  << "00 00 00 00 00 00 00 00 00 00 FF FF" << 1 << 0;
    // The Exit button changes no byte and asks to leave once, through exitRequested.
    QTest::newRow("click ExitButton") << "click ExitButton" << "" << ff << QList<int>{}
                                      << "00 00 00 00 00 00 00 00 00 00 00 00" << 0 << 1;
    // Labels and the focus field have no handler.
    QTest::newRow("click VolCenterLabel") << "click VolCenterLabel" << "" << ff << QList<int>{}
                                          << "00 00 00 00 00 00 00 00 00 00 00 00" << 0 << 0;
    QTest::newRow("key DummyTextFocus 5") << "key DummyTextFocus 5" << "" << ff << QList<int>{}
                                          << "00 00 00 00 00 00 00 00 00 00 00 00" << 0 << 0;
}

// One person's change runs the control's own handler, once: only its byte
// fields are written, each once, and only its bits change.
void TestSetupHandlers::eachBoundControlRunsItsOneHandler()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, start);
    QFETCH(QList<int>, fields);
    QFETCH(QString, mask);
    ScriptedUi scripted;
    SetupPageFixture f;
    drawBlock(f, start, QStringLiteral("0.0.26"), 6);
    QLineEdit *typedInto = nullptr;
    if (!typed.isEmpty()) {
        // The field's name is the action's second word. Selecting all first makes the typed text
        // replace what the drawing put there.
        typedInto = f.get<QLineEdit>(qPrintable(action.section(u' ', 1, 1)));
        typedInto->selectAll();
        QTest::keyClicks(typedInto, typed);
    }
    // Spying from here counts only the exits the action causes.
    QSignalSpy exits(&f.page, &Container_Setup::exitRequested);
    // Passing the typed field keeps its text through FieldWrites' clearing.
    FieldWrites writes(f, typedInto);
    const SetupBlock before = f.state.gSetupLocal;

    act(f, action);
    QCOMPARE(writes.fields(), fields);
    bool anyChange = false;
    for (int i = 0; i < 12; ++i) {
        // XOR leaves set exactly the bits the action changed in byte i.
        const int changed = f.state.gSetupLocal[i] ^ before[i];
        // Byte i's allowed bits are the two hex characters at position 3i of the mask.
        const int allowed = mask.mid(3 * i, 2).toInt(nullptr, 16);
        QVERIFY2((changed & ~allowed) == 0, qPrintable(QStringLiteral("byte %1 changed by %2").arg(i).arg(changed)));
        anyChange = anyChange || changed;
    }
    // A mask of all zeros has 24 '0' characters, so its rows must change nothing, while any other
    // mask (for example "01 00 ...", with 23) must change some bit.
    QCOMPARE(anyChange, mask.count(u'0') < 24);
    QTEST(int(f.commits.size()), "commits");
    QTEST(int(exits.size()), "exits");
    QCOMPARE(scripted.beeps, 0);
}

// Handlers are bound once every control holds its design value.
void TestSetupHandlers::buildingThePageRunsNoHandler()
{
    // A bare ConfigState filled with 0x5A, so that any write shows.
    ConfigState state;
    state.gSetupLocal.fill(0x5A);
    const SetupBlock before = state.gSetupLocal;
    // Building the page, which is never drawn, must leave the block as filled and the fields at
    // FF, not the block's 5A.
    const Container_Setup page(state);
    QCOMPARE(state.gSetupLocal, before);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(control<QLineEdit>(page, qPrintable(QStringLiteral("Byte%1TextField").arg(n)))->text(),
                 QStringLiteral("FF"));
}

// What the program sets (check states, rows, menu rows, slider values, the
// menu's rows replaced, the mode group's buttons relabelled) runs no handler.
void TestSetupHandlers::settingControlsByCodeRunsNoHandler()
{
    SetupPageFixture f;
    f.firmware(0, 0, 26);
    f.draw();
    FieldWrites writes(f);
    const SetupBlock before = f.state.gSetupLocal;

    // Each check box is flipped by code.
    for (QCheckBox *box : f.page.findChildren<QCheckBox *>())
        box->setChecked(!box->isChecked());
    for (PanelRadioGroup *group : f.page.findChildren<PanelRadioGroup *>()) {
        // Each group moves to its other row, then to no row with -1, then to row 0.
        group->setSelectedIndex(1 - group->selectedIndex());
        group->setSelectedIndex(-1);
        group->setSelectedIndex(0);
    }
    // Each menu moves one row, wrapping from the last row to the first.
    for (QComboBox *menu : f.page.findChildren<QComboBox *>())
        menu->setCurrentIndex((menu->currentIndex() + 1) % menu->count());
    for (QSlider *slider : f.page.findChildren<QSlider *>())
        slider->setValue(17);
    auto *responsiveness = f.get<QComboBox>("VirtualRespPopupMenu");
    responsiveness->clear();
    // The menu's rows are replaced by the version 5 set.
    responsiveness->addItems(setup::virtualRespRows(5));
    auto *mode = f.get<PanelRadioGroup>("BandSWRadioGroup");
    mode->button(0)->setText(QStringLiteral("Power Cycle Mode"));
    mode->button(1)->setText(QStringLiteral("PB Cycle Mode"));

    // None of this may change the block or write a byte field.
    QCOMPARE(f.state.gSetupLocal, before);
    QCOMPARE(writes.fields(), QList<int>());
}

// Drawing a block over another, of another setup version and firmware,
// writes each byte field once (the drawing's own write) and no byte.
void TestSetupHandlers::drawingRunsNoHandler()
{
    SetupPageFixture f;
    // The first draw is 0.0.26, version 6 and all 00, so the second draw differs in firmware,
    // version and every byte.
    f.firmware(0, 0, 26);
    f.state.gSetupVersion = 6;
    f.state.gSetupLocal.fill(0x00);
    f.draw();
    FieldWrites writes(f);

    f.firmware(0, 0, 13);
    f.state.gSetupVersion = 5;
    f.state.gSetupLocal.fill(0xFF);
    f.state.gSetupLocal[1] = 0xF7;   // BandSWBits 01, shown as "No Band SW"
    f.state.gSetupLocal[3] = 0xEF;   // a motorized tuner the firmware does not offer
    const SetupBlock before = f.state.gSetupLocal;
    // The second draw writes each field once, in order 1 to 8, and leaves even these two bytes
    // unchanged.
    f.draw();
    QCOMPARE(f.state.gSetupLocal, before);
    QCOMPARE(writes.fields(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
}

// The fader group's rows under the arrow keys, Tab and Space: a "Gnd'd Lug"
// the firmware does not offer is never selected by the keyboard.
void TestSetupHandlers::faderRowsByKeyboard_data()
{
    QTest::addColumn<QString>("fver");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("from");    // a row of the group, or a control's name
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("selected");

    // Fader fitted (B1 bit 6 clear), its kind from B1 bit 7 and B4 bit 6.
    const QString pot = QStringLiteral("BF FF FF 40 FF FF FF FF");
    // Hi Imp Pot has byte 0 bit 7 set; Gnd'd Wiper has it clear with byte 3 bit 6 set; Gnd'd Lug
    // has both clear.
    const QString wiper = QStringLiteral("3F FF FF 40 FF FF FF FF");
    const QString lug = QStringLiteral("3F FF FF 00 FF FF FF FF");
    // Under these three firmware versions the lug row is hidden, so Down stops at the wiper row
    // and the block keeps the wiper.
    for (const char *fver : {"0.0.0", "0.0.13", "0.0.17"}) {
        const auto row = [fver](const char *what, const QString &start, const char *from, const QStringList &keys,
                                const QString &block, int selected) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(fver, what)))
                << QString::fromLatin1(fver) << start << QString::fromLatin1(from) << keys << block << selected;
        };
        row("Down from Gnd'd Wiper", wiper, "1", {"Down"}, wiper, 1);
        row("Down, Down from Hi Imp Pot", pot, "0", {"Down", "Down"}, wiper, 1);
        // The stored lug stays selected, out of sight, until the person chooses.
        row("stored lug, Tab and Space", lug, "FadDetCheckBox", {"Tab", "Space"}, "BF FF FF 00 FF FF FF FF", 0);
    }
    // Under 0.0.18 the lug row shows, and Down from the wiper selects it and stores 3F with byte 3
    // at 00.
    QTest::newRow("0.0.18: Down from Gnd'd Wiper") << "0.0.18" << wiper << "1" << QStringList{"Down"} << lug << 2;
}

void TestSetupHandlers::faderRowsByKeyboard()
{
    QFETCH(QString, fver);
    QFETCH(QString, start);
    QFETCH(QString, from);
    QFETCH(QStringList, keys);
    ScriptedUi scripted;
    SetupPageFixture f;
    // Focus and key presses reach the widgets only in an active window, so the test waits for
    // activation before drawing.
    f.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.page));
    drawBlock(f, start, fver, 6);
    auto *fader = f.get<PanelRadioGroup>("FadTypeRadioGroup");
    // The lug row is hidden except under 0.0.18, and the group is then 20 pixels shorter: 45
    // against 65.
    QCOMPARE(fader->button(2)->isHidden(), fver != QLatin1String("0.0.18"));
    QCOMPARE(fader->height(), fver == QLatin1String("0.0.18") ? 65 : 45);

    bool isRow = false;
    // A number in from names a row of the group; anything else names a control.
    const int row = from.toInt(&isRow);
    QWidget *focus = isRow ? fader->button(row) : f.get(qPrintable(from));
    focus->setFocus();
    // Focus changes arrive through the event loop, so QTRY_COMPARE waits for them.
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    // Each key goes to whatever holds focus at that moment, since Tab and the arrows move it.
    for (const QString &key : keys)
        press(QApplication::focusWidget(), key);
    QTEST(hex(f.state.gSetupLocal, 8), "block");
    QTEST(fader->selectedIndex(), "selected");
    QCOMPARE(scripted.beeps, 0);
}

// The lug row held the group's Tab stop (the person last focused it) when
// a radio without it is drawn: Tab still reaches the group.
void TestSetupHandlers::faderTabStopLeavesTheHiddenRow()
{
    SetupPageFixture f;
    f.page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.page));
    drawBlock(f, QStringLiteral("3F FF FF 40 FF FF FF FF"), QStringLiteral("0.0.18"), 6);
    auto *fader = f.get<PanelRadioGroup>("FadTypeRadioGroup");
    // Pressing Down on the focused wiper row under 0.0.18 moves focus to the lug row and stores
    // the lug, which sets byte 3 to 00.
    fader->button(1)->setFocus();
    press(fader->button(1), QStringLiteral("Down"));
    QTRY_COMPARE(QApplication::focusWidget(), fader->button(2));
    QCOMPARE(hex(f.state.gSetupLocal, 8), QStringLiteral("3F FF FF 00 FF FF FF FF"));

    auto *detected = f.get("FadDetCheckBox");
    detected->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), detected);
    // Redrawing the same bytes under 0.0.17 hides the lug row that last held the group's focus.
    drawBlock(f, hex(f.state.gSetupLocal, 8), QStringLiteral("0.0.17"), 6);
    press(detected, QStringLiteral("Tab"));
    // Tab from the detected box must land on row 0 rather than on the hidden row.
    QTRY_COMPARE(QApplication::focusWidget(), fader->button(0));
    press(fader->button(0), QStringLiteral("Space"));
    // Space selects Hi Imp Pot, which sets bit 7 (3F to BF), and byte 3 stays 00.
    QCOMPARE(hex(f.state.gSetupLocal, 8), QStringLiteral("BF FF FF 00 FF FF FF FF"));
}

QMX_TEST_MAIN(TestSetupHandlers)
#include "tst_setuphandlers.moc"
