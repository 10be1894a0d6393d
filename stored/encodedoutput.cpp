/*
 * Turns UTF-8 text with LF lines back into another encoding, piece by piece: line ends are swapped
 * first, then the piece is encoded or written as it is. Finish must follow the last Take.
 */
#include "encodedoutput.h"

#include <cstring>

namespace convert {

EncodedOutput::EncodedOutput(const TextEncoding& encoding, Output& out) : swap_(encoding.crLines), out_(out) {
    if (encoding.unicode == Unicode::uUtf8) return;
    encoder_.emplace(encoding.unicode == Unicode::uUtf16Be);
    out_.Write(ByteOrderMark(encoding.unicode));
}

void EncodedOutput::Take(std::string_view bytes) {
    while (!bytes.empty()) {
        std::string_view piece = bytes.substr(0, kPiece);
        bytes.remove_prefix(piece.size());
        if (swap_) {
            // The caller's bytes are read-only, so the swap works on a copy, which kPiece keeps
            // within swapped_.
            std::memcpy(swapped_.data(), piece.data(), piece.size());
            SwapLineEnds(swapped_.data(), piece.size());
            piece = {swapped_.data(), piece.size()};
        }
        if (encoder_)
            out_.Advance(encoder_->Encode(piece, out_.Room(Utf16Encoder::Room(piece.size()))));
        else
            out_.Write(piece);
    }
}

void EncodedOutput::Finish() {
    if (encoder_) out_.Advance(encoder_->Finish(out_.Room(Utf16Encoder::Room(0))));
}

}  // namespace convert
