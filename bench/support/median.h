#pragma once
// The middle figure of a set, the mean of the two middle ones for an even
// count: what a burst of load on a shared machine moves least.
#include <algorithm>
#include <vector>

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
