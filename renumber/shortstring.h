#pragma once
// A text of at most Capacity single-byte characters, held in place. Every way
// of making, assigning or extending it cuts silently at the capacity, so no
// caller has to remember the limit. Positions passed to Copy count from 1.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace renumber {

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
    // Characters within the length, by index from 0 and by position from 1.
    constexpr char operator[](std::size_t index) const { return chars_[index]; }
    constexpr char At(std::size_t position) const { return chars_[position - 1]; }

    constexpr ShortString& Append(std::string_view text) {
        const std::size_t room = Capacity - length_;
        const std::size_t taken = std::min(room, text.size());
        std::copy_n(text.data(), taken, chars_.data() + length_);
        length_ = static_cast<std::uint8_t>(length_ + taken);
        return *this;
    }
    constexpr ShortString& Append(char c) {
        if (length_ < Capacity) chars_[length_++] = c;
        return *this;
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
