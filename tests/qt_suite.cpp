// SPDX-License-Identifier: MIT
// The main function of a program of Qt test classes: runs the one its first
// argument names.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "qt_suite.h"

namespace tarvex::test {

namespace {

std::map<std::string, SuiteRun>& Suites()
{
    static std::map<std::string, SuiteRun> suites;
    return suites;
}

}  // namespace

bool RegisterSuite(const char* file, SuiteRun run)
{
    std::string name(file);
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    Suites()[name] = run;
    return true;
}

}  // namespace tarvex::test

int main(int argc, char* argv[])
{
    const auto& suites = tarvex::test::Suites();
    const auto found = argc > 1 ? suites.find(argv[1]) : suites.end();
    if (found == suites.end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options]\nTEST is one of:", argv[0]);
        for (const auto& [name, run] : suites) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The test sees the program's name and its own options, as if run alone.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
