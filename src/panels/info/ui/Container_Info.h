#pragma once

#include "panels/ui/PanelControls.h"
#include "panels/ui/PanelPage.h"
#include "setup/SetupView.h"

#include <QWidget>

#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

// The maker's user-manuals page, opened from the Info page.
inline constexpr const char *kUserManualsUrl = "https://www.zantordesign.com/user-manuals";

// The read-only summary of the radio, shown from values the window hands it
// (the loaded file's lines, the radio's status texts); group boxes hold no
// children, their members lie over them.
class Container_Info : public PanelPage {
    Q_OBJECT
public:
    explicit Container_Info(QWidget *parent = nullptr);

    void showFileLines(const QString &versionLine, const QString &path);
    // The radio's status texts, each by the object name of its label.
    void showStatus(const std::vector<setup::Shown<QString>> &texts);

private:
    // Controls in creation order.
    QPushButton *BasicButton = nullptr;
    QGroupBox *InfoSpkrsBox = nullptr;
    QLabel *InfoLFLabel = nullptr;
    QLabel *InfoLRLabel = nullptr;
    QLabel *InfoRFLabel = nullptr;
    QLabel *InfoRRLabel = nullptr;
    QLabel *InfoLFText = nullptr;
    QLabel *InfoLRText = nullptr;
    QLabel *InfoRFText = nullptr;
    QLabel *InfoRRText = nullptr;
    QGroupBox *InfoCtrlsBox = nullptr;
    QLabel *InfoToneLabel = nullptr;
    QLabel *InfoBalLabel = nullptr;
    QLabel *InfoFadLabel = nullptr;
    QLabel *InfoToneText = nullptr;
    QLabel *InfoBalText = nullptr;
    QLabel *InfoFadText = nullptr;
    QLabel *InfoAuxLabel = nullptr;
    QLabel *InfoAuxText = nullptr;
    QLabel *InfoBandText1 = nullptr;
    QLabel *InfoBandText = nullptr;
    QLabel *InfoBandLabel = nullptr;
    QGroupBox *InfoSelsBox = nullptr;
    QLabel *InfoRegionLabel = nullptr;
    QLabel *InfoRegionText = nullptr;
    QLabel *InfoAMLabel = nullptr;
    QLabel *InfoFMLabel = nullptr;
    QLabel *InfoDABLabel = nullptr;
    QLabel *InfoAMText = nullptr;
    QLabel *InfoFMText = nullptr;
    QLabel *InfoDABText = nullptr;
    QLabel *InfoDABText1 = nullptr;
    QLabel *PathLabel = nullptr;
    QLabel *Versions = nullptr;
    QPushButton *ManualsButton = nullptr;

    void BasicButton_Pressed();
    void ManualsButton_Pressed();
    void CreateControls(std::vector<TabPlace> &tabs);
};
