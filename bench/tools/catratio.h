#pragma once
// A run of the converter set against cat copying the same file to the same
// place: the two in turn, pair after pair, so that a burst of load on the
// shared machine moves a pair rather than one side.
#include <string>
#include <vector>

struct CatRatio {
    double ratio;       // the median of the pairs' converter time over cat's
    double seconds;     // the converter's median time
    double catSeconds;  // cat's
    double lowest;      // the pairs' smallest and largest ratios, for the noise
    double highest;
    int status;         // the converter's last exit status
};

// argv reads standard input, as cat does: in is given to both, and their
// output goes to out (empty: /dev/null).
CatRatio TimeOverCat(const std::vector<std::string>& argv, const std::string& in, const std::string& out,
                     int pairs);
