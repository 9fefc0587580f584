#pragma once

#include "app/ui/App.h"
#include "app/ui/MainWindow.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Like QTEST_MAIN, but with the program's own application object and the
// standard locations pointed away from the real home: each test process gets
// a home of its own, so parallel tests never share a preferences file.
// The window's timers wait for a test to start them.
#define QMX_TEST_MAIN(TestClass)                                   \
    int main(int argc, char *argv[])                               \
    {                                                              \
        QTemporaryDir testHome;                                    \
        if (testHome.isValid())                                    \
            qputenv("HOME", testHome.path().toLocal8Bit());        \
        QStandardPaths::setTestModeEnabled(true);                  \
        MainWindow::setTimersStartWithWindow(false);               \
        App application(argc, argv);                               \
        TestClass test;                                            \
        return QTest::qExec(&test, argc, argv);                    \
    }
