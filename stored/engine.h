#pragma once
// The library as the converter asks it: every call into libternavel is made
// in engine.cpp, in the converter's words.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "observer.h"
#include "ternavel/ternavel.h"

namespace convert {

// The form numbers are written in, and the origin of plain 8-digit ones.
struct Conversion {
    ternavel_form form;
    std::uint8_t origin;
};

// A number's new text, held in place: the library writes it there.
class NewText {
public:
    std::string_view View() const { return {result_.text, result_.length}; }
    friend bool operator==(const NewText& a, std::string_view b) { return a.View() == b; }
    ternavel_result* Result() { return &result_; }

private:
    ternavel_result result_;
};

// What becomes of one number.
struct Decision {
    enum Verdict : std::uint8_t {
        vdNoNumber,  // holds no digit: nothing to say
        vdCurrent,   // already of today's plan: dialled as written, so it keeps its bytes
        vdRewrite,   // of the old plan: to be written as text
        vdLeave,     // to stay as it stands, for the reason why
    };
    Verdict verdict = vdNoNumber;
    NewText text;  // in the form, for a number of today's plan, current or rewritten; empty otherwise
    Reason why = Reason::rsNoNewForm;
};

// The typed text, of which the first 23 characters count, in the
// conversion's form. Only an old French number renumbered is written: one
// already of today's plan is dialled as it stands, and any other is left, as
// foreign when written so, as unrecognised when it came from the old plan.
Decision DecideNumber(std::string_view typed, const Conversion& conversion);

// The same for a number stored in a file, which must be made of digits and
// separators only and hold no more than the 23 characters of a number text,
// or stays as it is.
Decision DecideStoredNumber(std::string_view value, const Conversion& conversion);

// What a stored value is made of, gathered piece by piece for one too long to
// hold whole.
class StoredShape {
public:
    void Add(std::string_view bytes) { ternavel_shape_add(&shape_, bytes.data(), bytes.size()); }
    ternavel_kind Kind() const { return ternavel_shape_kind(&shape_); }

private:
    ternavel_shape shape_{};
};

// The decision on a stored value that is no number text by its shape alone:
// longer than a number text, or holding other characters, or no digit.
Decision DecideByShape(const StoredShape& shape);

// The UTF-8 character at text[i], i moved past it; a malformed byte is one
// U+FFFD, one byte long.
inline char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    return ternavel_decode_utf8(text.data(), text.size(), &i);
}

// How many characters the UTF-8 text holds, a malformed byte counting as one.
inline std::size_t CharacterCount(std::string_view text) { return ternavel_character_count(text.data(), text.size()); }

// The window's text for the UTF-8 text typed in its box, written in shown:
// its first 23 characters are read, the rest ignored.
void ShowTyped(std::string_view utf8, std::uint8_t origin, ternavel_result& shown);

// The old numbers of a piece of running text (see ternavel_find_next). An
// open edge is the cut of a longer line: what touches it is not taken.
struct Found {
    std::size_t begin;
    std::size_t end;
};

class OldNumberFinder {
public:
    OldNumberFinder(std::string_view text, bool openStart, bool openEnd);
    // The first number that begins at or after from; cheapest when from
    // never goes back.
    std::optional<Found> Next(std::size_t from);

private:
    ternavel_finder finder_;
};

// A link of a web page that dials, as it lies in a piece of text (see
// ternavel_tel_link).
struct TelLink {
    static constexpr std::size_t kBeyond = TERNAVEL_BEYOND;

    std::size_t uri;
    std::size_t numberEnd;
    std::size_t text;
    std::size_t textEnd;
};

std::optional<TelLink> FindTelLink(std::string_view text, std::size_t from);
bool EndsInLinkTag(std::string_view text);
std::size_t LinkTextEnd(std::string_view text, std::size_t from);

}  // namespace convert
