#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace TestSupport {

// Points HOME and the XDG folders at a fresh temporary folder for this test process,
// so no test ever reads or writes the real known-hosts file, data folder or caches.
// Returns the temporary home; it lives until the process ends.
QString isolateHome();

} // namespace TestSupport

// Like QTEST_MAIN, with an isolated home and the program's application name.
#define VELMO_TEST_MAIN(TestClass)                                              \
    int main(int argc, char *argv[])                                            \
    {                                                                           \
        TestSupport::isolateHome();                                             \
        QApplication app(argc, argv);                                           \
        QCoreApplication::setApplicationName(QStringLiteral("VelmoShell"));     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                \
        TestClass tc;                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                              \
        return QTest::qExec(&tc, argc, argv);                                   \
    }
