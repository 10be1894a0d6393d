#pragma once
// The conversion engine as the search service asks it: every call into the
// engine is made in engine.cpp, so that the service can move to another
// build of the engine by changing that one file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace search {

// Where a plain 8-digit number lies.
enum class TOrigin : std::uint8_t { orIleDeFrance, orProvince };

// What the engine reads in a number, as UTF-8: the number to dial and its
// international form, or neither when the number's zone has no new prefix.
struct TNewNumber {
    bool recognised = false;
    std::string national;       // "01 45 67 89 01"
    std::string international;  // "+33 1 45 67 89 01"

    friend bool operator==(const TNewNumber&, const TNewNumber&) = default;
};

// The French number to dial since the change of plan for number (digits,
// with a '+' before the first for an international one) read with origin;
// nothing when the engine reads no French number in it.
std::optional<TNewNumber> ConvertNumber(std::string_view number, TOrigin origin);

// How many characters the UTF-8 text holds, a malformed byte counting as one.
std::size_t CharacterCount(std::string_view text);

// Shown in place of the number of a zone that has no new prefix (UTF-8).
std::string UnrecognisedMessage();

}  // namespace search
