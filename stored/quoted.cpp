/*
 * Wraps a text in guillemets and escapes what would not show as itself. Printable ASCII without a
 * backslash is copied whole; any other text is decoded one character at a time, and the bytes
 * behind each character are copied or replaced by an escape.
 */
#include "quoted.h"

#include <algorithm>
#include <cstdio>

#include "engine.h"

namespace convert {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

void AppendHex(std::string& out, const char* format, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

void AppendEscaped(std::string& out, char32_t c) {
    switch (c) {
        case '\n': out += "\\n"; return;
        case '\t': out += "\\t"; return;
        case '\r': out += "\\r"; return;
        case '\\': out += "\\\\"; return;
        default: AppendHex(out, c < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
    }
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::string Quoted(std::string_view text) {
    // Most texts are plain ASCII: nothing to look at more closely.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c < 0x7F && c != '\\'; });
    if (plain) return std::string("\u00AB ").append(text).append(" \u00BB");
    std::string out = "\u00AB ";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = DecodeUtf8(text, i);
        const std::string_view bytes = text.substr(start, i - start);
        // A U+FFFD that the text really holds, as EF BF BD, is copied; from other bytes it marks a
        // failed decoding, and each byte is shown in hexadecimal.
        if (c == 0xFFFD && bytes != kReplacementUtf8) {
            for (char b : bytes) AppendHex(out, "\\x%02X", static_cast<unsigned char>(b));
        } else if (IsControl(c) || c == '\\') {
            AppendEscaped(out, c);
        } else {
            out += bytes;
        }
    }
    return out + " \u00BB";
}

}  // namespace convert
