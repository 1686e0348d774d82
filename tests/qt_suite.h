// SPDX-License-Identifier: MIT
// Many Qt test classes in one program: each test source registers its class
// under the source's own name (input_test for input_test.cpp), and the
// program runs the class its first argument names, with the rest of the
// arguments as Qt Test's own. One program per folder links once, where a
// program per class would link each time.
#pragma once

#include <QApplication>
#include <QtTest>

namespace tarvex::test {

using SuiteRun = int (*)(int argc, char** argv);

// Registers run under the base name of file; returns true.
bool RegisterSuite(const char* file, SuiteRun run);

// What QTEST_MAIN does for a widget test.
template <class TestObject>
int RunWidgetTest(int argc, char** argv)
{
    QTest::Internal::callInitMain<TestObject>();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace tarvex::test

// The flag each registration sets, named apart for each use, since a unity
// build compiles several test sources as one.
#define TARVEX_SUITE_FLAG_JOIN(a, b) a##b
#define TARVEX_SUITE_FLAG(n) TARVEX_SUITE_FLAG_JOIN(kSuiteRegistered, n)

// In place of QTEST_MAIN(TestObject).
#define TARVEX_TEST_MAIN(TestObject)                                  \
    [[maybe_unused]] static const bool TARVEX_SUITE_FLAG(__COUNTER__) = \
        ::tarvex::test::RegisterSuite(__FILE__, &::tarvex::test::RunWidgetTest<TestObject>);

// For a test that sets up its application itself: run stands for main.
#define TARVEX_TEST_RUN(run)                                          \
    [[maybe_unused]] static const bool TARVEX_SUITE_FLAG(__COUNTER__) = \
        ::tarvex::test::RegisterSuite(__FILE__, run);
