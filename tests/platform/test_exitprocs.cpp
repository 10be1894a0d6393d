// Exit procedures: each runs once, the last registered first, and a second
// RunExitProcs finds nothing left to run.
#include <gtest/gtest.h>

#include <string>

#include "platform/exitprocs.h"

namespace {

std::string ran;

TEST(ExitProcs, RunOnceInReverseOrderOfRegistration) {
    ran.clear();
    AddExitProc([] { ran += "first "; });
    AddExitProc([] { ran += "second "; });
    AddExitProc([] { ran += "third "; });
    RunExitProcs();
    EXPECT_EQ(ran, "third second first ");

    RunExitProcs();
    EXPECT_EQ(ran, "third second first ");
}

}  // namespace
