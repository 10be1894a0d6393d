#include "engine.h"

#include "renumber/cp1252.h"
#include "renumber/numberform.h"
#include "renumber/origin.h"
#include "renumber/pipeline.h"

namespace search {

std::optional<TNewNumber> ConvertNumber(std::string_view number, TOrigin origin) {
    const std::uint8_t area = origin == TOrigin::orIleDeFrance ? renumber::kIleDeFrance : renumber::kProvince;
    const renumber::NewNumber read = renumber::ReadNewNumber(number, area);
    if (read.kind == renumber::NumberKind::nkUnrecognised) return TNewNumber{};
    if (read.kind != renumber::NumberKind::nkNational) return std::nullopt;
    // The forms hold digits, spaces and '+' only, which UTF-8 writes as they are.
    return TNewNumber{true, std::string(renumber::FormatNewNumber(read, renumber::NumberForm::nfNational).View()),
                      std::string(renumber::FormatNewNumber(read, renumber::NumberForm::nfInternational).View())};
}

std::size_t CharacterCount(std::string_view text) { return renumber::Utf8Length(text); }

std::string UnrecognisedMessage() { return renumber::Utf8FromCp1252(renumber::kUnrecognisedMessage); }

}  // namespace search
