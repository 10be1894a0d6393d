#pragma once
#include <cstdint>
#include <string_view>

namespace convert {

// What kind of line a new number dials, told by its prefix.
enum class ChangeKind : std::uint8_t {
    ckIleDeFrance,     // 01
    ckProvince,        // 02 to 05
    ckMobile,          // 06 and 07
    ckService,         // 08
    ckNonGeographic,   // 09
    ckOverseas,        // an overseas prefix, dialled under a country code of its own
    ckInternational,   // another country's
    ckUnknown,         // no number of today's plan
};

// The kind of the number written in any of the forms, as its digits read.
ChangeKind KindOfNewNumber(std::string_view written);

// Its name, in French, as a list of changes shows it: "Ile-de-France".
std::string_view ChangeKindText(ChangeKind kind);

}  // namespace convert
