#pragma once
#include "linereader.h"
#include "modesettings.h"
#include "observer.h"
#include "output.h"

namespace convert {

// RFC 4180 CSV: the values of one column, named by its header or numbered
// from 1, are written anew; every other byte is copied as it is. The
// delimiter is ',' or ';', given or found in the first line. Blocks of
// records are read by as many as `workers` threads, and written in order.
Outcome ConvertCsv(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer,
                   unsigned workers);

}  // namespace convert
