#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine.h"
#include "linereader.h"
#include "modesettings.h"
#include "observer.h"
#include "output.h"

namespace convert {

// A line as the box takes it: what the window shows for its first
// characters, the UTF-8 bytes they came from, and how many characters
// followed.
class TypedLine {
public:
    // The line's first piece, without the line end, shown with the origin;
    // Raw() refers to it until Keep() copies what it needs.
    void Take(std::string_view utf8, std::uint8_t origin);
    void Keep();
    // A later piece.
    void Count(std::string_view utf8);

    const ternavel_result& Shown() const { return shown_; }
    std::string_view Raw() const { return raw_; }
    std::uint64_t Beyond() const { return beyond_; }
    // Of the whole line.
    std::uint64_t Characters() const { return CharacterCount(raw_) + beyond_; }

private:
    static constexpr std::size_t kLongestUtf8Character = 4;

    // Initialised once, so that its text's bytes past the end are too.
    ternavel_result shown_{};
    std::array<char, TERNAVEL_NUMBER_CHARACTERS * kLongestUtf8Character> kept_;
    std::string_view raw_;
    std::uint64_t beyond_ = 0;
};

std::string_view WithoutLineEnd(std::string_view bytes);

// Writes the line as the window shows it, with a '\n'; tells the observer of
// an unrecognised number and of a cut, and returns whether the line was
// converted, which the caller counts.
bool WriteDisplayLine(const TypedLine& line, std::uint64_t number, Output& out, Observer& observer);

// Every line of a block of whole lines, the first numbered firstLine, as the
// window shows it or, with a form, as a stored number: a line not converted
// is written as it came, and the observer told why.
void ConvertBlock(std::string_view block, std::uint64_t firstLine, const ModeSettings& settings, Output& out,
                  Observer& observer);

}  // namespace convert
