// Any bytes read as running text: see rewriteoracle.h.
#include "rewriteoracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRewrites(convert::InputMode::imText, data, size);
    return 0;
}
