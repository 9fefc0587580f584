/*
 * Checks the main window's stack of four pages, with Basic, DAB, Setup and Info at indexes 0 to 3.
 * It tests which page shows, the page area's height and maximum, the fixed 566 width, the tooltips
 * and the Setup page's Exit button. gDABWindowSize is set before each page switch because the DAB
 * page takes its height from it, capped at 1024, while the other pages stay at 510.
 */
#include "Controls.h"
#include "TestMain.h"

#include "ScriptedUi.h"
#include "app/ui/MainWindow.h"
#include "panels/basic/ui/Container_Basic.h"
#include "panels/info/ui/Container_Info.h"
#include "dab/ui/Container_DAB.h"
#include "setup/ui/Container_Setup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <limits>

class TestPageSwitch : public QObject {
    Q_OBJECT
private slots:
    void switchesPagesAndHeights_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("dabSize");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("maximum");
        QTest::newRow("basic") << 0 << 700 << 510 << 510;
        QTest::newRow("dab") << 1 << 700 << 700 << 1024;
        // INT_MAX as the saved DAB height is held to the 1024 maximum.
        QTest::newRow("dab above maximum") << 1 << std::numeric_limits<int>::max() << 1024 << 1024;
        QTest::newRow("setup") << 2 << 700 << 510 << 510;
        QTest::newRow("info") << 3 << 700 << 510 << 510;
    }
    void switchesPagesAndHeights()
    {
        QFETCH(int, page);
        QFETCH(int, height);
        QFETCH(int, maximum);
        QFETCH(int, dabSize);
        ScriptedUi scripted;
        app().gDABWindowSize = dabSize;
        MainWindow &window = MainWindow::instance();
        window.SetPagePanel(page);
        QCOMPARE(window.PagePanel1()->currentIndex(), page);
        QCOMPARE(window.pageAreaHeight(), height);
        // Taking the chrome, the height outside the page area, off the window's maximum leaves the
        // page area's maximum: 510 on fixed pages, 1024 on DAB.
        QCOMPARE(window.maximumHeight() - (window.height() - window.pageAreaHeight()), maximum);
        QCOMPARE(window.width(), 566);
        // Whatever page shows, the focus rests on the Basic page's focus field.
        QCOMPARE(window.focusWidget(), control<QLineEdit>(window.Container_Basic_Panel(), "DummyTextFocus"));
    }

    void pagesInPlace()
    {
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        QCOMPARE(window.windowTitle(), QStringLiteral("Zantor Design QMX Configurator"));
        QStackedWidget *pages = window.PagePanel1();
        QCOMPARE(pages->count(), 4);
        QCOMPARE(pages->widget(0), static_cast<QWidget *>(window.Container_Basic_Panel()));
        QCOMPARE(pages->widget(1), static_cast<QWidget *>(window.Container_DAB_Panel()));
        QCOMPARE(pages->widget(2), static_cast<QWidget *>(window.Container_Setup_Panel()));
        QCOMPARE(pages->widget(3), static_cast<QWidget *>(window.Container_Info_Panel()));
        QCOMPARE(window.Container_Basic_Panel()->toolTip(), QStringLiteral("Basic QMX radio settings"));
        QCOMPARE(window.Container_DAB_Panel()->toolTip(), QStringLiteral("DAB/DAB+ radio station selector"));
        QCOMPARE(window.Container_Setup_Panel()->toolTip(), QStringLiteral("QMX Setup settings"));
        QCOMPARE(window.Container_Info_Panel()->toolTip(), QString());

        Container_Setup *setup = window.Container_Setup_Panel();
        QCOMPARE(control<QPushButton>(setup, "ExitButton")->text(), QStringLiteral("Exit"));
        QCOMPARE(control<QPushButton>(setup, "ExitButton")->toolTip(), QStringLiteral("Return to last Panel"));
        QCOMPARE(control<QPushButton>(setup, "ExitButton")->geometry(), QRect(245, 10, 75, 20));
        // The focus field has zero size and no frame, so it can hold focus without showing.
        QCOMPARE(control<QLineEdit>(setup, "DummyTextFocus")->geometry(), QRect(4, 10, 0, 0));
        QVERIFY(!control<QLineEdit>(setup, "DummyTextFocus")->hasFrame());
    }

    void exitButtonReturnsToLastPage_data()
    {
        QTest::addColumn<int>("lastPanel");
        QTest::addColumn<int>("height");
        QTest::newRow("Basic") << 0 << 510;
        QTest::newRow("DAB, with its height") << 1 << 700;
        QTest::newRow("Info") << 3 << 510;
    }
    // With gLastPanel set and the Setup page showing, Exit must go back to that page at its own
    // height, 700 for DAB, without showing any message.
    void exitButtonReturnsToLastPage()
    {
        QFETCH(int, lastPanel);
        ScriptedUi scripted;
        MainWindow &window = MainWindow::instance();
        // Set after the window exists but before Setup is shown, so the switch back reads these
        // values.
        app().gDABWindowSize = 700;
        app().gLastPanel = lastPanel;
        window.SetPagePanel(MainWindow::PageSetup);
        QTest::mouseClick(control<QPushButton>(window.Container_Setup_Panel(), "ExitButton"), Qt::LeftButton);
        QCOMPARE(window.PagePanel1()->currentIndex(), lastPanel);
        QTEST(window.pageAreaHeight(), "height");
        QVERIFY(scripted.shown.isEmpty());
    }
};

QMX_TEST_MAIN(TestPageSwitch)
#include "tst_pageswitch.moc"
