// The C interface on a file of numbers, one a line: the median time of a
// conversion of them all, in nanoseconds a number, printed alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ternavel/ternavel.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ifstream in(argv[1]);
    std::vector<std::string> numbers;
    for (std::string line; std::getline(in, line);) numbers.push_back(line);
    if (numbers.empty()) return 1;
    std::vector<double> runs;
    std::size_t written = 0;
    for (int run = 0; run < 7; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& number : numbers) {
            ternavel_result result;
            ternavel_convert(number.data(), number.size(), TERNAVEL_PROVINCE, TERNAVEL_FORM_NATIONAL, &result);
            written += result.length;
        }
        runs.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    std::printf("%.1f\n", runs[runs.size() / 2] / static_cast<double>(numbers.size()));
    return written == 0;
}
