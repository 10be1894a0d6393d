#include "numberform.h"

#include "countrycodes.h"
#include "groupnumber.h"
#include "nationalgrouping.h"
#include "overseastable.h"

namespace renumber {
namespace {

// A number as dialled from abroad: its country code and the national
// significant number after it.
struct Dialled {
    std::string_view countryCode;
    std::string_view significant;
};

Dialled DialledFromAbroad(const NewNumber& number) {
    const std::string_view digits = number.digits.View();
    if (number.kind == NumberKind::nkInternational) {
        const std::size_t code = CountryCodeLength(digits);
        return {digits.substr(0, code), digits.substr(code)};
    }
    if (const OverseasPrefix* row = LookupOverseasPrefix(digits)) return {row->countryCode, digits.substr(row->dropped)};
    return {"33", digits.substr(1)};
}

// The country code, then the national significant number in the groups of
// its code's convention, or in one block where none is known.
FormattedNumber Grouped(const Dialled& dialled, char separator) {
    FormattedNumber grouped(dialled.countryCode);
    grouped.Append(separator);
    const std::string_view sizes = GroupingFor(dialled.countryCode, dialled.significant.size()).sizes;
    if (sizes.empty()) return grouped.Append(dialled.significant);
    std::string_view rest = dialled.significant;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) grouped.Append(separator);
        const std::size_t size = static_cast<std::size_t>(sizes[i] - '0');
        grouped.Append(rest.substr(0, size));
        rest.remove_prefix(size);
    }
    return grouped;
}

FormattedNumber E164(const Dialled& dialled) {
    return FormattedNumber("+").Append(dialled.countryCode).Append(dialled.significant);
}

// As dialled from France: an international number after 00.
FormattedNumber National(const NewNumber& number, const Dialled& dialled) {
    if (number.kind == NumberKind::nkNational) return GroupNumber(number.digits, ' ');
    return FormattedNumber("00 ") + Grouped(dialled, ' ');
}

}  // namespace

FormattedNumber FormatNewNumber(const NewNumber& number, NumberForm form) {
    if (number.kind != NumberKind::nkNational && number.kind != NumberKind::nkInternational) return {};
    const Dialled dialled = DialledFromAbroad(number);
    switch (form) {
        case NumberForm::nfNational: return National(number, dialled);
        case NumberForm::nfE164: return E164(dialled);
        case NumberForm::nfInternational: return FormattedNumber("+") + Grouped(dialled, ' ');
        case NumberForm::nfTel: return FormattedNumber("tel:+") + Grouped(dialled, '-');
    }
    return {};
}

FormattedNumber ConvertToForm(std::string_view typed, std::uint8_t origin, NumberForm form) {
    return FormatNewNumber(ReadNewNumber(typed, origin), form);
}

}  // namespace renumber
