#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace renumber {

struct Found {
    std::size_t begin;
    std::size_t end;
};

// The numbers of the old plan in a piece of running text: four pairs joined
// by one separator (space, '.' or '-'), alone or after a dialling prefix of
// the time (see oldprefix.h), which is part of the number. A number is taken
// only as a word of its own (see wordedge.h), and never inside a URL or an
// e-mail address, nor right after "tel:", whose URI is its own writing. An
// open edge is the cut of a longer line: what touches it is not taken.
class OldNumberFinder {
public:
    OldNumberFinder(std::string_view text, bool openStart, bool openEnd)
        : text_(text), openStart_(openStart), openEnd_(openEnd) {}

    // The first number that begins at or after from; cheapest when from
    // never goes back.
    std::optional<Found> Next(std::size_t from);

private:
    std::optional<Found> Search(std::size_t from);
    std::size_t ShapeEnd(std::size_t at) const;
    bool Stands(std::size_t begin, std::size_t end);
    bool InAddress(std::size_t at);

    std::string_view text_;
    bool openStart_;
    bool openEnd_;
    std::size_t searchedFrom_ = std::string_view::npos;
    std::optional<Found> found_;
    // The last token (a run between spaces, quotes or angle brackets) looked at.
    std::size_t tokenBegin_ = 0;
    std::size_t tokenEnd_ = 0;
    bool tokenIsAddress_ = false;
};

}  // namespace renumber
