// Keyboard focus on the pages, driven by real Tab key events: every stop
// shows that it holds the focus, and the focus field that page changes park
// the focus on is never a stop.
#include "CfgFixture.h"
#include "Controls.h"
#include "ScriptedUi.h"
#include "TestMain.h"

#include "app/ui/MainWindow.h"
#include "panels/basic/ui/Container_Basic.h"
#include "setup/ui/Container_Setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

MainWindow &window() { return MainWindow::instance(); }

QLineEdit *focusField() { return control<QLineEdit>(window().Container_Basic_Panel(), "DummyTextFocus"); }

QImage picture(QWidget *widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

QString nameOf(const QWidget *widget)
{
    QString name = widget->objectName();
    for (const QWidget *up = widget->parentWidget(); name.isEmpty() && up; up = up->parentWidget())
        name = up->objectName() + QStringLiteral(" > ") + widget->metaObject()->className();
    return name;
}

} // namespace

class TestPageFocus : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void load(const QByteArray &bytes)
    {
        const QString path = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("~QK_QMX.CFG")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        ScriptedUi quiet;
        window().OpenCFGFile(path);
        QVERIFY(quiet.shown.isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        window().show();
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    void focusFieldTakesTheFocusButNoTab()
    {
        window().SetPagePanel(MainWindow::PageBasic);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(focusField()));
        QCOMPARE(focusField()->geometry(), QRect(10, 10, 0, 0));
        QVERIFY(focusField()->isVisible());
        // Tab moves on to the field's neighbour in the page's order.
        QTest::keyClick(focusField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(window().Container_Basic_Panel(), "InfoButton1"));
    }

    void tabWalkShowsTheFocusAtEveryStop_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("reached");
        // In order: the window as it opens, then loads.
        QTest::newRow("Basic, nothing loaded") << QByteArray() << int(MainWindow::PageBasic)
                                               << QStringList{"InfoButton1", "TrebleSlider"};
        // A radio with a device name and a DAB card with stations: every
        // control that can take the focus is enabled.
        const QByteArray radio = CfgFixture::writersOwnForm().build();
        QTest::newRow("Basic") << radio << int(MainWindow::PageBasic)
                               << QStringList{"InfoButton1", "DABButton", "WPXDeviceNameText"};
        QTest::newRow("DAB") << radio << int(MainWindow::PageDAB)
                             << QStringList{"BasicButton", "DABScanListBox", "DABActiveListBox", "DABClearCheckBox"};
        QTest::newRow("Info") << radio << int(MainWindow::PageInfo) << QStringList{"BasicButton", "ManualsButton"};
        QTest::newRow("Setup") << radio << int(MainWindow::PageSetup)
                               << QStringList{"MotorizedTunerCheckBox", "Byte1TextField", "ExitButton"};
        // A DAB card that has found no stations yet: both lists are empty.
        QTest::newRow("DAB, no stations") << CfgFixture::complete().build() << int(MainWindow::PageDAB)
                                          << QStringList{"DABScanListBox", "DABActiveListBox"};
    }
    void tabWalkShowsTheFocusAtEveryStop()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, page);
        QFETCH(QStringList, reached);
        if (!file.isEmpty())
            load(file);
        window().SetPagePanel(page);
        QWidget *shown = window().PagePanel1()->currentWidget();
        // The Setup page parks the focus on a field of its own, as the chord does.
        if (page == MainWindow::PageSetup)
            window().Container_Setup_Panel()->parkFocus();
        const QWidget *parked = QApplication::focusWidget();
        QCOMPARE(parked->objectName(), QStringLiteral("DummyTextFocus"));

        QList<QWidget *> stops;
        QList<QImage> focused;
        for (int step = 0; step < 100; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *stop = QApplication::focusWidget();
            if (!stops.isEmpty()) {
                // The stop just left, now without the focus.
                const int last = int(stops.size()) - 1;
                QVERIFY2(picture(stops[last]) != focused[last], qPrintable(nameOf(stops[last])));
            }
            if (stops.contains(stop))
                break;
            QVERIFY(stop);
            QVERIFY2(stop != parked && stop != focusField(), "Tab stopped on a focus field");
            QVERIFY2(shown->isAncestorOf(stop), qPrintable(nameOf(stop)));
            QVERIFY2(stop->isVisible() && !stop->size().isEmpty(), qPrintable(nameOf(stop)));
            // The page buttons; the Setup page's Exit is an ordinary button.
            if (auto *pushButton = qobject_cast<QPushButton *>(stop); pushButton && page != MainWindow::PageSetup)
                QVERIFY2(pushButton->isDefault(), qPrintable(nameOf(stop)));
            stops << stop;
            focused << picture(stop);
        }
        for (const QString &name : reached)
            QVERIFY2(stops.contains(shown->findChild<QWidget *>(name)), qPrintable(name));
    }
};

QMX_TEST_MAIN(TestPageFocus)
#include "tst_pagefocus.moc"
