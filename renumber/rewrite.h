#pragma once
// A rule's effect on a number, as data: what it puts in front, and from where
// it keeps the number's own characters.
#include <array>
#include <cstddef>
#include <string_view>

namespace renumber {

// The fixed text a rule puts in front: at most eight characters, held in
// place so that it is written with one move.
struct Head {
    std::array<char, 8> chars{};
    std::size_t length = 0;

    constexpr Head() = default;
    constexpr Head(std::string_view text) : length(text.size()) {
        for (std::size_t i = 0; i < length; ++i) chars[i] = text[i];
    }
    constexpr Head(const char* text) : Head(std::string_view(text)) {}
    friend constexpr bool operator==(const Head&, const Head&) = default;
};

// What a rule makes of s: its head followed by the characters of s from
// index kept on. Nested forms compose their rules, so the new number is
// written once, at the end.
struct Rewrite {
    Head head;
    std::size_t kept = 0;
    friend constexpr bool operator==(const Rewrite&, const Rewrite&) = default;
};

constexpr Rewrite kUnchanged = {};

}  // namespace renumber
