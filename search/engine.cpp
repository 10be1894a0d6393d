/*
 * Wraps the C calls of ternavel in C++ types. ConvertNumber asks for the national form first and
 * lets its kind decide the outcome; only a number that can be dialled costs a second conversion,
 * for the international form.
 */
#include "engine.h"

#include "ternavel/ternavel.h"

namespace search {
namespace {

ternavel_result Converted(std::string_view number, TOrigin origin, ternavel_form form) {
    const ternavel_origin area = origin == TOrigin::orIleDeFrance ? TERNAVEL_ILE_DE_FRANCE : TERNAVEL_PROVINCE;
    ternavel_result result{};
    ternavel_convert_typed(number.data(), number.size(), area, form, &result);
    return result;
}

}  // namespace

std::optional<TNewNumber> ConvertNumber(std::string_view number, TOrigin origin) {
    const ternavel_result national = Converted(number, origin, TERNAVEL_FORM_NATIONAL);
    const auto kind = static_cast<ternavel_kind>(national.kind);
    // Not the same as nullopt below: an empty TNewNumber tells the caller that the number was read
    // but has no new prefix, nullopt that there is nothing to show.
    if (kind == TERNAVEL_UNRECOGNISED) return TNewNumber{};
    if (kind != TERNAVEL_CONVERTED && kind != TERNAVEL_CURRENT) return std::nullopt;
    // The forms hold digits, spaces and '+' only, which UTF-8 writes as they are.
    const ternavel_result international = Converted(number, origin, TERNAVEL_FORM_INTERNATIONAL);
    return TNewNumber{true, std::string(national.text, national.length),
                      std::string(international.text, international.length)};
}

std::size_t CharacterCount(std::string_view text) { return ternavel_character_count(text.data(), text.size()); }

std::string UnrecognisedMessage() { return ternavel_unrecognised_message(); }

}  // namespace search
