#pragma once
#include <string>

#include "options.h"
#include "report.h"
#include "stored/output.h"

namespace convert {

enum class FileResult : std::uint8_t {
    frConverted,  // read whole and written
    frTrouble,    // could not be read whole, or its CSV column is missing: said on err
    frStop,       // its new contents could not be written in its place: said on err
};

// Converts the file named on the command line ("-": standard input) to out,
// or in its place with --in-place. A write error on out or on the report
// throws WriteError.
FileResult ConvertNamedFile(const std::string& name, const Options& options, Output& out,
                            Report& report, Output& err);

}  // namespace convert
