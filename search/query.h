#pragma once
// What the desktop's search asks of the service: a typed text that may be a
// number of the old plan, and the results it is shown. Without Qt, so that
// the whole path from the typed bytes can be fuzzed.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"

namespace search {

// Terms longer than this, in characters, give no result whatever they hold.
constexpr std::size_t kLongestQuery = 200;

// The origin a result was converted with; roEither when both gave it.
enum class TResultOrigin : char { roIleDeFrance = '0', roProvince = '1', roEither = '-' };

// One result, in UTF-8.
struct TSearchResult {
    std::string id;           // the origin, ':' and the old number: all that a later call needs
    std::string oldNumber;    // as typed, each run of blanks made one space
    TResultOrigin origin;
    TNewNumber number;
    std::string name;         // the new number, or the message for a zone without one
    std::string description;  // where the number lies, and the old number

    friend bool operator==(const TSearchResult&, const TSearchResult&) = default;
};

// The results for a typed text (UTF-8): none unless it is a number of the
// old plan written with digits, blanks and the separators . - / ( ) and a
// leading +. When the new number depends on where the number lies, as for
// 8 digits, Ile-de-France's result comes first, then Province's; when it
// does not, as for the prefixed forms, there is one.
std::vector<TSearchResult> ReadQuery(std::string_view text);

// The result an id names, as ReadQuery gave it; nothing for an id that
// ReadQuery could not have given.
std::optional<TSearchResult> ResultForId(std::string_view id);

}  // namespace search
