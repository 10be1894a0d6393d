#pragma once
// main for a Qt Test class that needs the application object: the object is
// made first, as the program makes it, then the units the test names start
// (the statements after TestClass, none if none), and the application
// outlives the test.
#include <QTest>

#include "platform/application.h"
#include "platform/exitprocs.h"

#define TERNAVEL_APPLICATION_TEST_MAIN(TestClass, ...)        \
    int main(int argc, char** argv) {                         \
        TApplication application(argc, argv);                 \
        __VA_ARGS__;                                          \
        TestClass test;                                       \
        const int failures = QTest::qExec(&test, argc, argv); \
        RunExitProcs();                                       \
        return failures;                                      \
    }
