/*
 * Qt Test cases for the Info page. A fresh Container_Info is checked for the order in which it
 * creates its widget children, and for each control's geometry, caption, tooltip, bold font and
 * enabled state. The shared MainWindow singleton is then driven under ScriptedUi to check that the
 * page buttons switch the stacked pages and resize the page area, and that the manuals button
 * opens the user-manuals address without leaving the page. Page-switching tests set a known page
 * before and after, because every test shares one window.
 */
#include "Controls.h"
#include "TestMain.h"

#include "PanelCaptions.h"
#include "ScriptedUi.h"
#include "app/ui/MainWindow.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

class TestInfoPage : public QObject {
    Q_OBJECT
private slots:
    void createsTheControlsInOrder()
    {
        // A page built on the stack has no window around it, so its direct children are exactly
        // what its constructor creates.
        Container_Info page;
        QStringList names;
        // QObject children that are not widgets are skipped, so only the creation order of widgets
        // is compared; adding, removing or reordering any widget fails this test.
        for (QObject *child : page.children())
            if (child->isWidgetType())
                names << child->objectName();
        const QStringList expected = {
            "BasicButton", "InfoSpkrsBox", "InfoLFLabel", "InfoLRLabel", "InfoRFLabel", "InfoRRLabel",
            "InfoLFText", "InfoLRText", "InfoRFText", "InfoRRText", "InfoCtrlsBox", "InfoToneLabel",
            "InfoBalLabel", "InfoFadLabel", "InfoToneText", "InfoBalText", "InfoFadText", "InfoAuxLabel",
            "InfoAuxText", "InfoBandText1", "InfoBandText", "InfoBandLabel", "InfoSelsBox", "InfoRegionLabel",
            "InfoRegionText", "InfoAMLabel", "InfoFMLabel", "InfoDABLabel", "InfoAMText", "InfoFMText",
            "InfoDABText", "InfoDABText1", "PathLabel", "Versions", "ManualsButton"};
        QCOMPARE(names, expected);
    }

    void placesEachControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        // The row tag doubles as the objectName that placesEachControl looks up, so each name must
        // be unique within the table.
        auto row = [](const char *name, QRect geometry, const char *caption, const char *tooltip) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromLatin1(caption)
                                << QString::fromLatin1(tooltip);
        };
        row("BasicButton", {231, 10, 104, 20}, "Basic Settings", "Return to Basic Settings Panel");
        row("InfoCtrlsBox", {40, 50, 230, 225}, "Controls/Selectors", "Control/Selector Configurations");
        row("InfoSelsBox", {296, 50, 230, 225}, "Specifications", "QMX Radio Specifications");
        row("InfoSpkrsBox", {40, 290, 486, 105}, "Speakers", "Speaker Configurations");
        row("ManualsButton", {223, 423, 120, 20}, "User Manuals", "Link to User Manuals on Website");
        // On a fresh page the version line is blank and the path label shows its no-file text,
        // since nothing has been loaded.
        row("Versions", {58, 463, 450, 18}, "", "");
        row("PathLabel", {20, 481, 526, 18}, "No .CFG file loaded", "");
        row("InfoToneLabel", {55, 85, 65, 20}, "Tone:", "Tone Control Type");
        row("InfoToneText", {121, 85, 135, 20}, "", "");
        row("InfoBalLabel", {55, 120, 65, 20}, "Balance:", "Balance Control Type");
        row("InfoBalText", {121, 120, 135, 20}, "", "");
        row("InfoFadLabel", {55, 155, 65, 20}, "Fader:", "Fader Control Type");
        row("InfoFadText", {121, 155, 135, 20}, "", "");
        row("InfoAuxLabel", {55, 190, 65, 20}, "Aux Input:", "Auxiliary Input Selector");
        row("InfoAuxText", {121, 190, 135, 20}, "", "");
        row("InfoBandLabel", {55, 225, 65, 20}, "Band:", "Band Switch Selector");
        row("InfoBandText", {121, 225, 135, 20}, "", "");
        row("InfoBandText1", {121, 243, 130, 20}, "", "");
        row("InfoRegionLabel", {311, 85, 50, 20}, "Region:", "Operating Region Bands");
        row("InfoRegionText", {362, 85, 155, 20}, "", "");
        row("InfoAMLabel", {311, 120, 35, 20}, "AM:", "Operating Region Bands");
        row("InfoAMText", {347, 120, 165, 20}, "", "");
        row("InfoFMLabel", {311, 155, 35, 20}, "FM:", "Operating Region Bands");
        row("InfoFMText", {347, 155, 165, 20}, "", "");
        row("InfoDABLabel", {311, 190, 35, 20}, "", "Operating Region Bands");
        row("InfoDABText", {347, 190, 165, 20}, "", "");
        row("InfoDABText1", {347, 208, 145, 20}, "", "");
        row("InfoLFLabel", {55, 320, 75, 20}, "Left Front:", "Left Front Speaker Connection");
        row("InfoLFText", {126, 320, 140, 20}, "", "");
        row("InfoRFLabel", {285, 320, 75, 20}, "Right Front:", "Right Front Speaker Connection");
        row("InfoRFText", {361, 320, 140, 20}, "", "");
        row("InfoLRLabel", {55, 355, 75, 20}, "Left Rear:", "Left Rear Speaker Connection");
        row("InfoLRText", {126, 355, 140, 20}, "", "");
        row("InfoRRLabel", {285, 355, 75, 20}, "Right Rear:", "Right Rear Speaker Connection");
        row("InfoRRText", {361, 355, 140, 20}, "", "");
    }
    void placesEachControl()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        Container_Info page;
        // findChild searches recursively, so a control parented inside a group box would still be
        // found here, but createsTheControlsInOrder would then miss it.
        auto *control = page.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        // captionOf comes from the PanelCaptions helper, which reads the text of whichever control
        // type it gets; labels that are filled in at run time are expected to be empty here.
        QCOMPARE(captionOf(control), caption);
        QCOMPARE(control->toolTip(), tooltip);
        // Group boxes must be bold and every other control must not be, so a font change on any
        // single control shows up as a failure here.
        QCOMPARE(control->font().bold(), qobject_cast<QGroupBox *>(control) != nullptr);
        QVERIFY(control->isEnabled());
    }

    void buttonsSwitchPages()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        // The window page area takes its DAB height from this value, so the check after the DAB
        // click expects exactly 640, while the Info page uses a fixed 510.
        app().gDABWindowSize = 640;   // after opening, which takes it from the preferences
        Container_Basic *basic = window.Container_Basic_Panel();
        window.SetPagePanel(MainWindow::PageBasic);

        control<QPushButton>(basic, "InfoButton1")->click();
        QCOMPARE(window.PagePanel1()->currentIndex(), int(MainWindow::PageInfo));
        QCOMPARE(window.pageAreaHeight(), 510);
        control<QPushButton>(window.Container_Info_Panel(), "BasicButton")->click();
        QCOMPARE(window.PagePanel1()->currentIndex(), int(MainWindow::PageBasic));
        // The DAB button is shown before it is clicked, so the click reaches the DAB page whatever
        // the basic page's starting visibility is.
        control<QPushButton>(basic, "DABButton")->show();
        control<QPushButton>(basic, "DABButton")->click();
        QCOMPARE(window.PagePanel1()->currentIndex(), int(MainWindow::PageDAB));
        QCOMPARE(window.pageAreaHeight(), 640);
        // Leaves the shared window on the Basic page so that later tests start from a known page.
        window.SetPagePanel(MainWindow::PageBasic);
    }

    void manualsButtonOpensTheManualsPage()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(MainWindow::PageInfo);
        control<QPushButton>(window.Container_Info_Panel(), "ManualsButton")->click();
        // ScriptedUi records each opened URL instead of launching a browser; exactly one is
        // expected, equal to kUserManualsUrl.
        QCOMPARE(scripted.openedUrls, QList<QUrl>{QUrl(QString::fromLatin1(kUserManualsUrl))});
        // Opening the manuals leaves the Info page showing.
        QCOMPARE(window.PagePanel1()->currentIndex(), int(MainWindow::PageInfo));
    }
};

QMX_TEST_MAIN(TestInfoPage)
#include "tst_infopage.moc"
