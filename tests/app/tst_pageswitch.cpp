#include "TestMain.h"

#include "ScriptedUi.h"
#include "app/MainWindow.h"
#include "panels/basic/Container_Basic.h"

#include <QLineEdit>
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
        QCOMPARE(window.maximumHeight() - (window.height() - window.pageAreaHeight()), maximum);
        QCOMPARE(window.width(), 566);
    }
};

QMX_TEST_MAIN(TestPageSwitch)
#include "tst_pageswitch.moc"
