/*
 * Turns a box's UTF-16 text into a bounded UTF-8 buffer, has the library convert it and turns the
 * result back into a QString.
 */
#include "numbertext.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Writes one code point in one to four bytes and returns the place after them: U+00E9 becomes C3
// A9. The caller provides the room.
char* PutUtf8(char32_t c, char* out) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

TTypedNumber::TTypedNumber(const QString& text) {
    char* out = bytes_.data();
    // Straight from the UTF-16 text, without a copy; a lone surrogate is one
    // character the library cannot read.
    qsizetype i = 0;
    // Counts code points, not UTF-16 units: a surrogate pair advances i twice but characters once.
    // With at most four bytes each, the limit also keeps PutUtf8 inside bytes_.
    for (std::size_t characters = 0; i < text.size() && characters < TERNAVEL_NUMBER_CHARACTERS; ++i, ++characters) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (text[i].isSurrogate()) {
            c = kReplacement;
        }
        out = PutUtf8(c, out);
    }
    size_ = static_cast<std::size_t>(out - bytes_.data());
}

QString ConvertedText(const QString& typed, std::uint8_t origin, ternavel_form form) {
    const TTypedNumber number(typed);
    ternavel_result result{};
    const std::string_view utf8 = number.Utf8();
    // The view points into number, which has to outlive the call.
    if (ternavel_convert_typed(utf8.data(), utf8.size(), static_cast<ternavel_origin>(origin), form, &result) !=
        TERNAVEL_OK)
        return {};
    return QString::fromUtf8(result.text, result.length);
}
