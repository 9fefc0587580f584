/*
 * Table tests for three pure functions. placeOpeningWindow turns a saved top, left and DAB page
 * height into the opening place and DAB height for a given screen and window minimum size.
 * placePrintedPicture fits the window's picture on a page. printedPictureScale turns a placed
 * width and a printer resolution into a drawing scale.
 */
#include "TestMain.h"

#include "app/PrintPlacement.h"
#include "app/WindowPlacement.h"

#include <limits>

// Where the window opens and where its picture goes on paper.
class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void openingPlacement_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("dabHeight");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("chrome");   // menu bar height above the page area
        QTest::addColumn<int>("wantTop");
        QTest::addColumn<int>("wantLeft");
        QTest::addColumn<bool>("wantRestore");
        QTest::addColumn<int>("wantDab");
        const QSize s900(1440, 900), s1000(1600, 1000);
        // -1 marks a value never saved. The top limit on a 900-high screen is 900 - 510 = 390 and
        // the left limit is 1440 - 566 = 874.
        QTest::newRow("first run") << -1 << -1 << -1 << s900 << 0 << -1 << -1 << false << 510;
        QTest::newRow("top 0 not restored") << 0 << 10 << -1 << s900 << 0 << 0 << 10 << false << 510;
        QTest::newRow("top 1 restored") << 1 << 10 << -1 << s900 << 0 << 1 << 10 << true << 510;
        // A top beyond its limit is clamped and then not restored, while a clamped left still
        // restores.
        QTest::newRow("top clamped to limit") << 800 << 10 << -1 << s900 << 0 << 390 << 10 << false << 510;
        QTest::newRow("top just inside") << 389 << 10 << -1 << s900 << 0 << 389 << 10 << true << 510;
        QTest::newRow("left clamped") << 100 << 2000 << -1 << s900 << 0 << 100 << 874 << true << 510;
        QTest::newRow("negative left kept") << 100 << -800 << -1 << s900 << 0 << 100 << -800 << true << 510;
        // On a 1000-high screen the DAB page gets at most 1000 minus the top. 800 fits under top
        // 100 and is cut to 700 under top 300, while 400 rises to 510. A top of 900, clamped to
        // 490, leaves exactly 510.
        QTest::newRow("dab fits") << 100 << 0 << 800 << s1000 << 0 << 100 << 0 << true << 800;
        QTest::newRow("dab cut at screen") << 300 << 0 << 800 << s1000 << 0 << 300 << 0 << true << 700;
        QTest::newRow("dab below minimum") << 100 << 0 << 400 << s1000 << 0 << 100 << 0 << true << 510;
        QTest::newRow("dab uses clamped top") << 900 << 0 << 600 << s1000 << 0 << 490 << 0 << false << 510;
        // The real window is taller than its page area by the menu bar.
        QTest::newRow("menu bar lowers top limit") << 370 << 0 << -1 << s900 << 25 << 365 << 0 << false << 510;
        // With a 25 menu bar the DAB fit loses 25 as well: 1000 - 300 - 25 = 675, and 1000 - 100 -
        // 25 = 875 for any larger saved height.
        QTest::newRow("menu bar in dab fit") << 300 << 0 << 700 << s1000 << 25 << 300 << 0 << true << 675;
        QTest::newRow("huge dab height") << 100 << 0 << std::numeric_limits<int>::max() << s1000 << 25 << 100 << 0
                                         << true << 875;
    }
    void openingPlacement()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, dabHeight);
        QFETCH(QSize, screen);
        QFETCH(int, chrome);
        // The minimum size is the 566 width over the page area plus chrome.
        const WindowPlacement placement =
            placeOpeningWindow(top, left, dabHeight, screen, QSize(566, 510 + chrome), 510);
        QTEST(placement.top, "wantTop");
        QTEST(placement.left, "wantLeft");
        QTEST(placement.restore, "wantRestore");
        QTEST(placement.dabPageHeight, "wantDab");
    }

    void printPlacement_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QRectF>("want");
        const QSizeF picture(566, 510);
        // A fitting picture keeps its size at the top, centred across: (612 - 566) / 2 = 23.
        // Otherwise it is scaled by the smaller of the width and height ratios, 0.5 giving 283 x
        // 255, and centred across any spare width.
        QTest::newRow("fits: own size, centred at top")
            << QSizeF(612, 792) << picture << QRectF(23, 0, 566, 510);
        QTest::newRow("exact fit") << QSizeF(566, 510) << picture << QRectF(0, 0, 566, 510);
        QTest::newRow("too narrow: scaled by sx at top left")
            << QSizeF(283, 792) << picture << QRectF(0, 0, 283, 255);
        QTest::newRow("too short: scaled by sy, centred")
            << QSizeF(800, 255) << picture << QRectF((800 - 283) / 2.0, 0, 283, 255);
        QTest::newRow("both short and equal: at origin")
            << QSizeF(283, 255) << picture << QRectF(0, 0, 283, 255);
        QTest::newRow("both short, sy smaller")
            << QSizeF(400, 255) << picture << QRectF((400 - 283) / 2.0, 0, 283, 255);
        QTest::newRow("empty picture") << QSizeF(612, 792) << QSizeF(0, 0) << QRectF();
    }
    void printPlacement()
    {
        QFETCH(QSizeF, page);
        QFETCH(QSizeF, picture);
        QFETCH(QRectF, want);
        const QRectF got = placePrintedPicture(page, picture);
        QCOMPARE(got, want);
        // Never off the page.
        QVERIFY(got.right() <= page.width() + 1e-9);
        QVERIFY(got.bottom() <= page.height() + 1e-9 || picture.isEmpty());
    }

    void printedPictureScale_data()
    {
        QTest::addColumn<double>("placedWidth");
        QTest::addColumn<double>("printerDpi");
        QTest::addColumn<double>("want");
        // The scale is the resolution over 72, times the placed share of the 566 width, with 1200
        // dpi taken as 600 and 0 giving 1. For example, 283 at 600 dpi gives 600 / 72 / 2.
        QTest::newRow("72 dpi, own size: the window's pixels") << 566.0 << 72.0 << 1.0;
        QTest::newRow("300 dpi, own size") << 566.0 << 300.0 << 300.0 / 72;
        QTest::newRow("600 dpi, scaled to half") << 283.0 << 600.0 << 600.0 / 72 / 2;
        QTest::newRow("1200 dpi: as at 600") << 566.0 << 1200.0 << 600.0 / 72;
        QTest::newRow("no resolution") << 566.0 << 0.0 << 1.0;
    }
    void printedPictureScale()
    {
        QFETCH(double, placedWidth);
        QFETCH(double, printerDpi);
        QFETCH(double, want);
        // The leading :: calls the free function, not this slot of the same name.
        QCOMPARE(::printedPictureScale(placedWidth, 566, printerDpi), want);
    }
};

QMX_TEST_MAIN(TestPlacement)
#include "tst_placement.moc"
