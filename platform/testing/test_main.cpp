// The main of every test executable: a headless application whose user folders all lie in a
// temporary directory, so no test reads or writes the user's own settings or files.

#include "platform/testing/heap_tls.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (home.isValid()) {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, (home.path() + u'/' + QString::fromLatin1(name)).toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();

    // The leak check at exit would fail on such a library in some build folders and not in
    // others; failing here every time names it (cmake/StaticTls.cmake loads it at start).
    for (const std::string& library : platform::testing::libraries_with_heap_tls()) {
        std::fprintf(stderr,
                     "%s: loaded at run time with thread-local storage; add it to "
                     "cmake/StaticTls.cmake so that sanitized programs load it at start\n",
                     library.c_str());
        result = 1;
    }
    return result;
}
