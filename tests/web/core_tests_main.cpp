// Runs the core's tests linked into this one program, under node:
//   node run-wasm.js mirubena_core_tests.js [NAME] [Qt Test options]
// With a name, that test class alone; without, every one in turn. Ends with
// the sum of their failures, as each test program's own main would.
#include "CoreTestTable.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    const char *wanted = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    int failures = 0;
    int ran = 0;
    for (int i = 0; i < coreTestCount; ++i) {
        if (wanted && std::strcmp(wanted, coreTests[i].name) != 0)
            continue;
        // The test's own argv: its name, then the options after ours.
        std::vector<char *> args{const_cast<char *>(coreTests[i].name)};
        for (int a = wanted ? 2 : 1; a < argc; ++a)
            args.push_back(argv[a]);
        args.push_back(nullptr);
        leaveOut(QString::fromLatin1(coreTests[i].notHere).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        failures += coreTests[i].run(int(args.size()) - 1, args.data());
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "No core test named %s\n", wanted);
        return 1;
    }
    std::printf("%d core test program(s), %d failure(s)\n", ran, failures);
    return failures > 0 ? 1 : 0;
}
