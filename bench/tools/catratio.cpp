/*
 * Times a command and cat in turn on the same input and reduces the pairs to medians and extremes.
 */
#include "catratio.h"

#include <algorithm>

#include "processrun.h"
#include "support/median.h"

CatRatio TimeOverCat(const std::vector<std::string>& argv, const std::string& in, const std::string& out,
                     int pairs) {
    std::vector<double> ratios;
    std::vector<double> seconds;
    std::vector<double> catSeconds;
    int status = 0;
    for (int i = 0; i < pairs; ++i) {
        const ProcessRun cat = RunProcess({"cat"}, in, out);
        const ProcessRun run = RunProcess(argv, in, out);
        // Divided within the pair, so the median ratio need not equal the ratio of the two median
        // times.
        ratios.push_back(run.seconds / cat.seconds);
        seconds.push_back(run.seconds);
        catSeconds.push_back(cat.seconds);
        status = run.status;
    }
    // Needs at least one pair.
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    return {Median(ratios), Median(seconds), Median(catSeconds), *lowest, *highest, status};
}
