#pragma once
// Rows of a parameterised table carry their own name, so that a failure
// names the case rather than its index.
#include <gtest/gtest.h>

#include <string>

struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};
