#pragma once
// What both balloon benchmarks run: in a child, the one benchmark it was
// started for; in the parent, the balloon against its yardstick on the
// surfaces a user meets, headless, headless and composited, and a real X
// server.
#include <string>

#include "support/childbench.h"

using TRunChild = int (*)(int& argc, char** argv, const std::string& name);
using TPrintRatio = void (*)(const TEnvironment& env, const std::string& family, const char* platform,
                             const char* suffix);

struct TBalloonBench {
    TRunChild runChild;
    TPrintRatio printRatio;
    std::string opaque;       // the balloon's family of benchmarks
    std::string translucent;  // the same, with the desktop compositing
};

int RunBalloonBench(int argc, char** argv, const TBalloonBench& bench);
