#pragma once
#include <string>
#include <vector>

#include "stored/modesettings.h"

namespace convert {

struct Options {
    ModeSettings settings;
    bool inPlace = false;
    std::string backupSuffix;
    std::string report;  // empty: standard error with verbose, else nowhere
    bool verbose = false;
    std::vector<std::string> files;
    bool help = false;
    bool version = false;
};

// The options, or what makes the command line bad usage, in French.
struct ParsedOptions {
    Options options;
    std::string error;
};

ParsedOptions ParseOptions(int argc, char** argv);

}  // namespace convert
