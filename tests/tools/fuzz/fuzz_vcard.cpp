// Any bytes read as a vCard address book: see rewriteoracle.h.
#include "rewriteoracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRewrites(convert::InputMode::imVcard, data, size);
    return 0;
}
