#pragma once

#include <QStringList>

// The core's test programs linked into one, each by its renamed main, with
// the test functions left out in the browser build (space-separated).
struct CoreTest
{
    const char *name;
    int (*run)(int argc, char *argv[]);
    const char *notHere;
};

extern const CoreTest coreTests[];
extern const int coreTestCount;

// The test functions the next test's qExec leaves out.
void leaveOut(const QStringList &functions);
