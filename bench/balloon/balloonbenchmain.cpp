/*
 * One executable plays both roles: a non-empty BenchChildName makes it a child, which returns
 * before the parent's comparisons.
 */
#include "balloonbenchmain.h"

#include "support/headlessnotices.h"
#include "support/xvfbserver.h"

int RunBalloonBench(int argc, char** argv, const TBalloonBench& bench) {
    const std::string child = BenchChildName();
    if (!child.empty()) {
        DropHeadlessNotices();
        return bench.runChild(argc, argv, child);
    }
    bench.printRatio(OffscreenEnvironment(), bench.opaque, "offscreen", "");
    bench.printRatio(OffscreenEnvironment(), bench.translucent, "offscreen, translucent", ", translucent");
    // Declared at function scope so that the server outlives the printRatio call using its
    // environment.
    const TXvfbServer x11;
    bench.printRatio(x11.Environment(), bench.opaque, "X11 (Xvfb)", " under X11");
    return 0;
}
