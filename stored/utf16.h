#pragma once
#include <cstddef>
#include <string_view>

namespace convert {

// UTF-16 bytes in one byte order to UTF-8, a piece at a time.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}

    struct Decoded {
        std::size_t taken;    // bytes of the input decoded
        std::size_t written;  // bytes of UTF-8 written
        bool bad;             // the input holds a surrogate without its pair at taken
    };
    // Decodes the input into out, which has room bytes, until the room is
    // full or the input holds no whole character more. A character whose
    // UTF-8 does not fit whole is finished by the next call.
    Decoded Decode(std::string_view in, char* out, std::size_t room);

private:
    bool bigEndian_;
    char pending_[4] = {};
    std::size_t pendingBegin_ = 0;
    std::size_t pendingEnd_ = 0;
};

// UTF-8 to UTF-16 bytes in one byte order, a piece at a time.
class Utf16Encoder {
public:
    explicit Utf16Encoder(bool bigEndian) : bigEndian_(bigEndian) {}

    // Room that Encode needs for a piece of so many bytes.
    static constexpr std::size_t Room(std::size_t bytes) { return 2 * (bytes + kLongestCut); }
    // Writes the UTF-16 of the piece at out and returns the end of what it
    // wrote. A sequence cut at the piece's end waits for the next piece; a
    // malformed byte becomes U+FFFD.
    char* Encode(std::string_view utf8, char* out);
    // The end of the text: what a cut sequence left becomes U+FFFD.
    char* Finish(char* out);

private:
    static constexpr std::size_t kLongestCut = 3;

    char* Put(std::string_view whole, char* out) const;

    bool bigEndian_;
    char carry_[4] = {};
    std::size_t carried_ = 0;
};

}  // namespace convert
