#pragma once
// A text of at most Capacity single-byte characters, held in place. Every way
// of making, assigning or extending it cuts silently at the capacity, so no
// caller has to remember the limit. Positions passed to Copy count from 1.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace renumber {

// Copies count characters with a few fixed-size moves, which may overlap:
// texts here are short, and a copy of unknown length would otherwise start a
// string instruction that costs more than the whole text.
constexpr void CopyChars(const char* from, std::size_t count, char* to) {
    if (std::is_constant_evaluated()) {
        std::copy_n(from, count, to);
    } else if (count >= 16) {
        for (std::size_t i = 0; i + 16 < count; i += 16) std::memcpy(to + i, from + i, 16);
        std::memcpy(to + count - 16, from + count - 16, 16);
    } else if (count >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + count - 4, from + count - 4, 4);
    } else if (count > 0) {
        to[0] = from[0];
        to[count / 2] = from[count / 2];
        to[count - 1] = from[count - 1];
    }
}

template <std::size_t Capacity>
class ShortString {
    static_assert(Capacity > 0 && Capacity <= 255);

public:
    static constexpr std::size_t capacity = Capacity;

    constexpr ShortString() = default;
    constexpr ShortString(std::string_view text) { Append(text); }
    constexpr ShortString(const char* text) : ShortString(std::string_view(text)) {}
    template <std::size_t Other>
    constexpr ShortString(const ShortString<Other>& other) : ShortString(other.View()) {}

    constexpr std::size_t Length() const { return length_; }
    constexpr bool Empty() const { return length_ == 0; }
    constexpr std::string_view View() const { return {chars_.data(), length_}; }
    // Read as text wherever a view is asked for, as a std::string is.
    constexpr operator std::string_view() const { return View(); }
    // Characters within the length, by index from 0 and by position from 1.
    constexpr char operator[](std::size_t index) const { return chars_[index]; }
    constexpr char At(std::size_t position) const { return chars_[position - 1]; }

    constexpr ShortString& Append(std::string_view text) {
        const std::size_t room = Capacity - length_;
        const std::size_t taken = std::min(room, text.size());
        CopyChars(text.data(), taken, chars_.data() + length_);
        length_ = static_cast<std::uint8_t>(length_ + taken);
        return *this;
    }
    constexpr ShortString& Append(char c) {
        if (length_ < Capacity) chars_[length_++] = c;
        return *this;
    }

    // The characters of text for which keep holds, in order, up to the
    // capacity. Each one is written at the next free place and counted only
    // if kept: no branch per character, and the place never passes the
    // character read.
    template <typename Keep>
    static ShortString Kept(std::string_view text, Keep keep) {
        ShortString kept;
        const char* next = text.data();
        const char* const end = next + std::min(text.size(), Capacity);
        char* const out = kept.chars_.data();
        std::size_t count = 0;
        const auto take = [&](char c) {
            out[count] = c;
            count += keep(c);
        };
        // Four at a time: the count is the only chain from one to the next.
        for (; end - next >= 4; next += 4) {
            take(next[0]);
            take(next[1]);
            take(next[2]);
            take(next[3]);
        }
        for (; next != end; ++next) take(*next);
        kept.length_ = static_cast<std::uint8_t>(count);
        return kept;
    }

    // A text of length characters (at most the capacity), which write(chars)
    // puts in place, every one of them.
    template <typename Write>
    static ShortString Written(std::size_t length, Write write) {
        ShortString written;
        write(written.chars_.data());
        written.length_ = static_cast<std::uint8_t>(length);
        return written;
    }

    // Up to count characters from position (counted from 1); what lies
    // beyond the end is simply not there.
    constexpr ShortString Copy(std::size_t position, std::size_t count = Capacity) const {
        if (position < 1 || position > length_) return {};
        return ShortString(View().substr(position - 1, count));
    }
    // Characters from position to the end.
    constexpr ShortString From(std::size_t position) const { return Copy(position); }

    constexpr bool StartsWith(std::string_view prefix) const { return View().starts_with(prefix); }
    // A literal's length is known here, so the comparison needs no call.
    template <std::size_t N>
    constexpr bool StartsWith(const char (&prefix)[N]) const {
        return length_ >= N - 1 && std::string_view(chars_.data(), N - 1) == std::string_view(prefix, N - 1);
    }

    friend constexpr bool operator==(const ShortString& a, const ShortString& b) {
        return a.View() == b.View();
    }
    friend constexpr bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }
    friend constexpr bool operator==(const ShortString& a, const char* b) {
        return a.View() == std::string_view(b);
    }

private:
    // Only the first length_ characters are ever read; the rest is left
    // unwritten, which spares clearing 255 bytes per general short string.
    std::array<char, Capacity> chars_;
    std::uint8_t length_ = 0;
};

template <std::size_t A, std::size_t B>
constexpr ShortString<A> operator+(ShortString<A> left, const ShortString<B>& right) {
    return left.Append(right.View());
}
template <std::size_t A>
constexpr ShortString<A> operator+(ShortString<A> left, std::string_view right) {
    return left.Append(right);
}

// A general short string, and the number text that subsystem-wide is capped at
// the 23 characters of the old-number box.
using ShortText = ShortString<255>;
constexpr std::size_t kNumberTextCapacity = 23;
using NumberText = ShortString<kNumberTextCapacity>;

}  // namespace renumber
