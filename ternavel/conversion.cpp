// One number: the engine's Windows-1252 reading behind a UTF-8 interface.
#include <array>

#include "renumber/cp1252.h"
#include "renumber/decision.h"
#include "renumber/pipeline.h"
#include "ternavel.h"

namespace {

using renumber::Verdict;

// Write casts the engine's verdict straight to the public kind, so the two lists must keep equal
// numbers; a verdict added to one needs its twin in the other.
static_assert(static_cast<int>(Verdict::vdNoNumber) == TERNAVEL_NO_NUMBER &&
              static_cast<int>(Verdict::vdConverted) == TERNAVEL_CONVERTED &&
              static_cast<int>(Verdict::vdCurrent) == TERNAVEL_CURRENT &&
              static_cast<int>(Verdict::vdForeign) == TERNAVEL_FOREIGN &&
              static_cast<int>(Verdict::vdUnrecognised) == TERNAVEL_UNRECOGNISED &&
              static_cast<int>(Verdict::vdNoNewForm) == TERNAVEL_NO_NEW_FORM &&
              static_cast<int>(Verdict::vdTooLong) == TERNAVEL_TOO_LONG &&
              static_cast<int>(Verdict::vdNotANumber) == TERNAVEL_NOT_A_NUMBER &&
              static_cast<int>(Verdict::vdUncertain) == TERNAVEL_UNCERTAIN);
static_assert(renumber::kNumberTextCapacity == TERNAVEL_NUMBER_CHARACTERS);
// A shown number is at most 23 digits and a separator between each pair.
static_assert(2 * renumber::kNumberTextCapacity < TERNAVEL_TEXT_CAPACITY);

// The accented letter takes two bytes, so this is 30 bytes for 29 characters. The strict bound
// below leaves room for the NUL that Write adds.
constexpr std::string_view kUnrecognisedUtf8 = "Le num\u00e9ro n'est pas reconnu !";
static_assert(kUnrecognisedUtf8.size() < TERNAVEL_TEXT_CAPACITY);

// Both conversions call this before touching the result, which a refused call leaves as it was. A
// null text is accepted only with length 0, and reads as empty. The result is tested first, then
// the origin, then the form, so a call wrong in several ways reports the first of these.
ternavel_status Check(const char* text, std::size_t length, ternavel_origin origin, ternavel_form form,
                      const ternavel_result* result) {
    if (result == nullptr || (text == nullptr && length != 0)) return TERNAVEL_BAD_ARGUMENT;
    if (origin != TERNAVEL_ILE_DE_FRANCE && origin != TERNAVEL_PROVINCE) return TERNAVEL_BAD_ORIGIN;
    // A range test: it relies on the display form having the lowest number and the tel form the
    // highest.
    if (form < TERNAVEL_FORM_DISPLAY || form > TERNAVEL_FORM_TEL) return TERNAVEL_BAD_FORM;
    return TERNAVEL_OK;
}

// The display form is handled before this is called, and Check has refused numbers out of range,
// so the default serves the forms not named here.
renumber::NumberForm FormOf(ternavel_form form) {
    switch (form) {
        case TERNAVEL_FORM_E164: return renumber::NumberForm::nfE164;
        case TERNAVEL_FORM_INTERNATIONAL: return renumber::NumberForm::nfInternational;
        case TERNAVEL_FORM_TEL: return renumber::NumberForm::nfTel;
        default: return renumber::NumberForm::nfNational;
    }
}

// The engine's texts hold ASCII only, but for the window's message.
ternavel_status Write(Verdict verdict, std::string_view text, std::string_view taken, ternavel_result* result) {
    result->kind = static_cast<std::uint8_t>(verdict);
    // Compared byte for byte with the input actually read, so a mere difference in spacing counts
    // as a change.
    result->changed = text != taken;
    // The length leaves out the closing NUL, which is written at text[length].
    result->length = static_cast<std::uint8_t>(text.size());
    result->reserved = 0;
    result->taken = static_cast<std::uint32_t>(taken.size());
    renumber::CopyChars(text.data(), text.size(), result->text);
    result->text[text.size()] = '\0';
    return TERNAVEL_OK;
}

// The typed text is what the engine reads, while taken is the caller's own UTF-8 for the same
// characters; they differ in bytes once a letter is accented. An unrecognised number gets the
// UTF-8 message here in place of the engine's shown text.
ternavel_status Display(std::string_view typed, std::uint8_t origin, std::string_view taken, ternavel_result* result) {
    const renumber::Display display = renumber::ReadForDisplay(typed, origin);
    const Verdict verdict = renumber::DecideDisplay(display);
    return Write(verdict, verdict == Verdict::vdUnrecognised ? kUnrecognisedUtf8 : display.shown.View(), taken, result);
}

ternavel_status Decided(const renumber::Decision& decision, std::string_view taken, ternavel_result* result) {
    return Write(decision.verdict, decision.text.View(), taken, result);
}

}  // namespace

ternavel_status ternavel_convert(const char* text, std::size_t length, ternavel_origin origin, ternavel_form form,
                                 ternavel_result* result) noexcept {
    // Any status but TERNAVEL_OK, which is zero, ends the call here.
    if (const ternavel_status status = Check(text, length, origin, form, result)) return status;
    const std::string_view value(text, length);
    if (form != TERNAVEL_FORM_DISPLAY)
        return Decided(renumber::DecideStoredNumber(value, {FormOf(form), static_cast<std::uint8_t>(origin)}), value,
                       result);
    // Only the display form needs this test here: text left by its shape gets its verdict with an
    // empty text, and is not read for display.
    if (const std::optional<Verdict> left = renumber::LeftByShape(value)) return Write(*left, {}, value, result);
    return Display(value, static_cast<std::uint8_t>(origin), value, result);
}

// Reads like a box of limited size: only the characters that fit are converted, and result->taken
// tells how many UTF-8 bytes they used. An accented letter fills one byte of the box but counts
// two in taken. Unlike ternavel_convert, this makes no test by shape first.
ternavel_status ternavel_convert_typed(const char* text, std::size_t length, ternavel_origin origin,
                                       ternavel_form form, ternavel_result* result) noexcept {
    if (const ternavel_status status = Check(text, length, origin, form, result)) return status;
    std::array<char, renumber::kNumberTextCapacity> box;
    const std::string_view utf8(text, length);
    const renumber::Utf8Prefix prefix = renumber::Cp1252FromUtf8Prefix(utf8, box.data(), box.size());
    // Only the bytes written are viewed, as the rest of the box is uninitialised. The view ends
    // with this call, so Write copies the answer into the result.
    const std::string_view typed(box.data(), prefix.written);
    const std::string_view taken = utf8.substr(0, prefix.read);
    const auto area = static_cast<std::uint8_t>(origin);
    if (form == TERNAVEL_FORM_DISPLAY) return Display(typed, area, taken, result);
    return Decided(renumber::DecideNumber(typed, {FormOf(form), area}), taken, result);
}

// The pointer is to a literal, so it is NUL-terminated, stays valid and must not be freed.
const char* ternavel_unrecognised_message() noexcept { return kUnrecognisedUtf8.data(); }

std::size_t ternavel_character_count(const char* text, std::size_t length) noexcept {
    return text == nullptr ? 0 : renumber::Utf8Length({text, length});
}

// Returns 0 without moving *at when there is nothing to read. A NUL byte in the text also decodes
// to 0, so a loop should end on *at reaching length, not on the value.
std::uint32_t ternavel_decode_utf8(const char* text, std::size_t length, std::size_t* at) noexcept {
    if (text == nullptr || at == nullptr || *at >= length) return 0;
    return renumber::DecodeUtf8({text, length}, *at);
}
