/*
 * Sorts a new number by having the engine write it in E.164 and looking at what follows the plus
 * sign. One form to examine means that blanks, separators and the way the number was typed need no
 * handling here. Whatever the engine refuses, or gives no listed kind for, ends as unknown.
 */
#include "changekind.h"

#include "ternavel/ternavel.h"

namespace convert {
namespace {

constexpr std::string_view kFrance = "+33";

// Takes the digit after +33, which is the second of the national prefix: '4' stands for 04. A '0'
// or a character that is no digit is unknown.
ChangeKind KindOfPrefix(char digit) {
    switch (digit) {
        case '1': return ChangeKind::ckIleDeFrance;
        case '2':
        case '3':
        case '4':
        case '5': return ChangeKind::ckProvince;
        case '6':
        case '7': return ChangeKind::ckMobile;
        case '8': return ChangeKind::ckService;
        case '9': return ChangeKind::ckNonGeographic;
    }
    return ChangeKind::ckUnknown;
}

}  // namespace

// In E.164 a French number dials +33 and its prefix without the 0, but for
// the overseas prefixes, which dial a country code of their own.
ChangeKind KindOfNewNumber(std::string_view written) {
    ternavel_result result;
    if (ternavel_convert_typed(written.data(), written.size(), TERNAVEL_PROVINCE, TERNAVEL_FORM_E164, &result) !=
        TERNAVEL_OK)
        return ChangeKind::ckUnknown;
    const std::string_view e164(result.text, result.length);
    switch (result.kind) {
        case TERNAVEL_FOREIGN: return ChangeKind::ckInternational;
        case TERNAVEL_CONVERTED:
        case TERNAVEL_CURRENT:
            // "+33123456789" passes this test, and its character at index 3, '1', makes it
            // Ile-de-France. A converted or current number with another country code is an
            // overseas one.
            if (!e164.starts_with(kFrance)) return ChangeKind::ckOverseas;
            // The size is checked first because nothing may follow the country code, and the index
            // would then lie past the end.
            return e164.size() > kFrance.size() ? KindOfPrefix(e164[kFrance.size()]) : ChangeKind::ckUnknown;
    }
    return ChangeKind::ckUnknown;
}

std::string_view ChangeKindText(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::ckIleDeFrance: return "Ile-de-France";
        case ChangeKind::ckProvince: return "Province";
        case ChangeKind::ckMobile: return "Mobile";
        case ChangeKind::ckService: return "Service";
        case ChangeKind::ckNonGeographic: return "Non g\u00e9ographique";
        case ChangeKind::ckOverseas: return "Outre-mer";
        case ChangeKind::ckInternational: return "International";
        case ChangeKind::ckUnknown: break;
    }
    // Reached by ckUnknown, and by a value outside the enumeration, so there is a text to show in
    // each case.
    return "Inconnu";
}

}  // namespace convert
