#include "numberform.h"

#include <algorithm>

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

// The head, the country code, then the national significant number in the
// groups of its code's convention, or in one block where none is known;
// written in one pass. Digits no number text could hold have no form.
FormattedNumber Grouped(std::string_view head, const Dialled& dialled, char separator) {
    const std::string_view code = dialled.countryCode;
    const std::string_view significant = dialled.significant;
    const std::string_view sizes = GroupingFor(code, significant.size()).sizes;
    const std::size_t groups = sizes.empty() ? 1 : sizes.size();
    const std::size_t length = head.size() + code.size() + groups + significant.size();
    if (length > FormattedNumber::capacity) return {};
    return FormattedNumber::Written(length, [&](char* out) {
        out = std::copy(head.begin(), head.end(), out);
        out = std::copy(code.begin(), code.end(), out);
        const char* next = significant.data();
        for (std::size_t i = 0; i < groups; ++i) {
            *out++ = separator;
            const std::size_t size = sizes.empty() ? significant.size() : static_cast<std::size_t>(sizes[i] - '0');
            out = std::copy_n(next, size, out);
            next += size;
        }
    });
}

FormattedNumber E164(const Dialled& dialled) {
    if (1 + dialled.countryCode.size() + dialled.significant.size() > FormattedNumber::capacity) return {};
    return FormattedNumber("+").Append(dialled.countryCode).Append(dialled.significant);
}

}  // namespace

FormattedNumber FormatNewNumber(const NewNumber& number, NumberForm form) {
    if (number.kind != NumberKind::nkNational && number.kind != NumberKind::nkInternational) return {};
    // A French number written from France needs no country code.
    if (form == NumberForm::nfNational && number.kind == NumberKind::nkNational) return GroupNumber(number.digits, ' ');
    const Dialled dialled = DialledFromAbroad(number);
    switch (form) {
        // An international number as dialled from France.
        case NumberForm::nfNational: return Grouped("00 ", dialled, ' ');
        case NumberForm::nfE164: return E164(dialled);
        case NumberForm::nfInternational: return Grouped("+", dialled, ' ');
        case NumberForm::nfTel: return Grouped("tel:+", dialled, '-');
    }
    return {};
}

FormattedNumber ConvertToForm(std::string_view typed, std::uint8_t origin, NumberForm form) {
    return FormatNewNumber(ReadNewNumber(typed, origin), form);
}

}  // namespace renumber
