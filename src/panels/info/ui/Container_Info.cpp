/*
 * Builds the Info page from fixed-position controls and fills it only from values passed in: the
 * loaded file's version line and path, and status texts matched to labels by object name. The
 * constructor creates the controls while it collects each one's tab place, then orders the tab
 * chain from those places and connects the two buttons. Three group boxes frame caption labels and
 * empty value labels laid over them. The Basic Settings button asks for the Basic page, and the
 * User Manuals button opens the manuals page.
 */
#include "panels/info/ui/Container_Info.h"

#include "app/ui/Ui.h"
#include "panels/ui/PanelControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

Container_Info::Container_Info(QWidget *parent) : PanelPage(parent)
{
    setMinimumSize(pages::kPageWidth, pages::kPageHeight);
    // The page itself takes no focus, so tabbing moves only among its controls.
    setFocusPolicy(Qt::NoFocus);
    std::vector<TabPlace> tabs;
    CreateControls(tabs);
    // Must follow CreateControls, because the tab places are filled only there.
    applyTabOrder(tabs);
    connect(BasicButton, &QPushButton::clicked, this, &Container_Info::BasicButton_Pressed);
    connect(ManualsButton, &QPushButton::clicked, this, &Container_Info::ManualsButton_Pressed);
    acceptCfgDrops();
}

void Container_Info::CreateControls(std::vector<TabPlace> &tabs)
{
    PageBuilder b(this, tabs);
    // Each label lies over the group box created before it.
    QWidget *box = nullptr;
    // Captures box by reference, so each label joins whichever group box was assigned last; every
    // label is 20 tall and has tab place 0 inside its box.
    auto label = [&](const char *name, const char *text, int left, int top, int width,
                     const char *tooltip = nullptr) {
        return b.label(name, text, left, top, width, 20, 0, box, tooltip);
    };

    BasicButton =
        b.button("BasicButton", "Basic Settings", 231, 10, 104, 0, "Return to Basic Settings Panel");

    InfoSpkrsBox = b.box("InfoSpkrsBox", "Speakers", 40, 290, 486, 105, 1, "Speaker Configurations");
    box = InfoSpkrsBox;
    InfoLFLabel = label("InfoLFLabel", "Left Front:", 55, 320, 75, "Left Front Speaker Connection");
    InfoLRLabel = label("InfoLRLabel", "Left Rear:", 55, 355, 75, "Left Rear Speaker Connection");
    InfoRFLabel = label("InfoRFLabel", "Right Front:", 285, 320, 75, "Right Front Speaker Connection");
    InfoRRLabel = label("InfoRRLabel", "Right Rear:", 285, 355, 75, "Right Rear Speaker Connection");
    InfoLFText = label("InfoLFText", "", 126, 320, 140);
    InfoLRText = label("InfoLRText", "", 126, 355, 140);
    InfoRFText = label("InfoRFText", "", 361, 320, 140);
    InfoRRText = label("InfoRRText", "", 361, 355, 140);

    InfoCtrlsBox = b.box("InfoCtrlsBox", "Controls/Selectors", 40, 50, 230, 225, 2,
                         "Control/Selector Configurations");
    box = InfoCtrlsBox;
    InfoToneLabel = label("InfoToneLabel", "Tone:", 55, 85, 65, "Tone Control Type");
    InfoBalLabel = label("InfoBalLabel", "Balance:", 55, 120, 65, "Balance Control Type");
    InfoFadLabel = label("InfoFadLabel", "Fader:", 55, 155, 65, "Fader Control Type");
    InfoToneText = label("InfoToneText", "", 121, 85, 135);
    InfoBalText = label("InfoBalText", "", 121, 120, 135);
    InfoFadText = label("InfoFadText", "", 121, 155, 135);
    InfoAuxLabel = label("InfoAuxLabel", "Aux Input:", 55, 190, 65, "Auxiliary Input Selector");
    InfoAuxText = label("InfoAuxText", "", 121, 190, 135);
    // A second band line, 18 pixels below InfoBandText; InfoDABText1 sits the same way under
    // InfoDABText.
    InfoBandText1 = label("InfoBandText1", "", 121, 243, 130);
    InfoBandText = label("InfoBandText", "", 121, 225, 135);
    InfoBandLabel = label("InfoBandLabel", "Band:", 55, 225, 65, "Band Switch Selector");

    InfoSelsBox = b.box("InfoSelsBox", "Specifications", 296, 50, 230, 225, 3, "QMX Radio Specifications");
    box = InfoSelsBox;
    InfoRegionLabel = label("InfoRegionLabel", "Region:", 311, 85, 50, "Operating Region Bands");
    InfoRegionText = label("InfoRegionText", "", 362, 85, 155);
    InfoAMLabel = label("InfoAMLabel", "AM:", 311, 120, 35, "Operating Region Bands");
    InfoFMLabel = label("InfoFMLabel", "FM:", 311, 155, 35, "Operating Region Bands");
    InfoDABLabel = label("InfoDABLabel", "", 311, 190, 35, "Operating Region Bands");
    InfoAMText = label("InfoAMText", "", 347, 120, 165);
    InfoFMText = label("InfoFMText", "", 347, 155, 165);
    InfoDABText = label("InfoDABText", "", 347, 190, 165);
    InfoDABText1 = label("InfoDABText1", "", 347, 208, 145);

    // Not tied to a box: the path line, the version line and the manuals button follow the boxes
    // in tab places 4 to 6.
    PathLabel = b.label("PathLabel", "No .CFG file loaded", 20, 481, 526, 18, 4);
    setInfoLineStyle(PathLabel);
    Versions = b.label("Versions", "", 58, 463, 450, 18, 5);

    ManualsButton =
        b.button("ManualsButton", "User Manuals", 223, 423, 120, 6, "Link to User Manuals on Website");
}

void Container_Info::showFileLines(const QString &versionLine, const QString &path)
{
    // The style is set again on each call; the path is shortened in the middle to the label's
    // width, and the whole path is kept in its tooltip.
    setInfoLineStyle(Versions);
    Versions->setText(versionLine);
    showPath(PathLabel, path);
}

void Container_Info::showStatus(const std::vector<setup::Shown<QString>> &texts)
{
    // A text whose control names no child label is skipped without notice.
    for (const auto &shown : texts)
        if (auto *label = findChild<QLabel *>(QString::fromLatin1(shown.control)))
            label->setText(shown.value);
}

void Container_Info::BasicButton_Pressed() { emit pageRequested(pages::PageBasic); }

// Whether a browser opens or not, the program carries on.
void Container_Info::ManualsButton_Pressed()
{
    ui().openUrl(QUrl(QString::fromLatin1(kUserManualsUrl)));
}
