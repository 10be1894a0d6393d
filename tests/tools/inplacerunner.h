#pragma once
// Who runs the converter in the in-place tests: the test's own user, and,
// when that is root (as in CI), a user who is not, for whom the kernel
// enforces the folder's permissions, the owners and the special bits.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>

#include "toolrun.h"

struct Runner {
    const char* name;
    bool other;  // nobody, through setpriv
};

inline constexpr Runner kOwnUser{"OwnUser", false};
inline constexpr Runner kOtherUser{"OtherUser", true};

// Only root can become another user.
bool Runnable(const Runner& runner);
#define SKIP_UNLESS_RUNNABLE(runner) \
    if (!Runnable(runner)) GTEST_SKIP() << "only root can run as another user"

// The script with $U standing for what runs a command as the runner, the
// folder's files handed to the runner first.
ToolRun RunAs(const Runner& runner, const ToolFolder& folder, std::string_view script);

// The runner's user and group numbers.
unsigned RunnerUid(const Runner& runner);
unsigned RunnerGid(const Runner& runner);

// The names in the folder but the test's own, hidden ones included, as
// `ls -A` gives them, each followed by a space.
std::string Listing(const ToolFolder& folder);

// Names a row of a table crossed with the runners.
struct RunnerRowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<std::tuple<Runner, Row>>& info) const {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    }
};
