#pragma once

#include "app/App.h"

#include <QStandardPaths>
#include <QTest>

// Like QTEST_MAIN, but with the program's own application object and the
// standard locations pointed away from the real home.
#define QMX_TEST_MAIN(TestClass)                                   \
    int main(int argc, char *argv[])                               \
    {                                                              \
        QStandardPaths::setTestModeEnabled(true);                  \
        App application(argc, argv);                               \
        TestClass test;                                            \
        return QTest::qExec(&test, argc, argv);                    \
    }
