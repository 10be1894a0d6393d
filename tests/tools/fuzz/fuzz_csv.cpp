// Any bytes read as a CSV file: see rewriteoracle.h.
#include "rewriteoracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRewrites(convert::InputMode::imCsv, data, size);
    return 0;
}
