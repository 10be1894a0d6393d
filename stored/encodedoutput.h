#pragma once
#include <array>
#include <optional>

#include "output.h"
#include "textencoding.h"
#include "utf16.h"

namespace convert {

// Takes the modes' UTF-8 text with LF lines and writes it to out in an
// input's own encoding and line ends, its byte order mark first: the bytes
// the modes copied come out as they were read.
class EncodedOutput : public ByteSink {
public:
    EncodedOutput(const TextEncoding& encoding, Output& out);

    void Take(std::string_view bytes) override;
    // The text has ended.
    void Finish();

private:
    static constexpr std::size_t kPiece = 4096;

    const bool swap_;
    Output& out_;
    std::optional<Utf16Encoder> encoder_;
    std::array<char, kPiece> swapped_;
};

}  // namespace convert
