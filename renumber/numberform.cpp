#include "numberform.h"

#include "groupnumber.h"
#include "overseastable.h"

namespace renumber {
namespace {

// Overseas, the last six digits are read in pairs: "12 34 56", the last
// eight characters of the grouped national number.
constexpr std::size_t kOverseasPaired = 6;
constexpr std::size_t kOverseasPairsText = 8;

// The international prefix for the national digits, and where the digits
// that follow the country code begin.
struct Dialled {
    std::string_view countryCode;
    std::size_t subscriber;  // index in the national number
    bool overseas;
};

Dialled DialledFromAbroad(const NumberText& national) {
    if (const OverseasPrefix* row = LookupOverseasPrefix(national.View()))
        return {row->countryCode, row->dropped, true};
    return {"33", 1, false};
}

FormattedNumber E164(const NewNumber& number) {
    FormattedNumber e164("+");
    if (number.kind == NumberKind::nkInternational) return e164.Append(number.digits.View());
    const Dialled dialled = DialledFromAbroad(number.digits);
    return e164.Append(dialled.countryCode).Append(number.digits.View().substr(dialled.subscriber));
}

// "+33 1 45 67 89 01": after the country code, the pairs of the national
// number without its 0; overseas, the zone digits stand before three pairs.
FormattedNumber Spaced(const NewNumber& number, char separator) {
    FormattedNumber spaced("+");
    if (number.kind == NumberKind::nkInternational) {
        const NumberText grouped = GroupNumber(NumberText("00") + number.digits, separator);
        const bool apart = grouped.Length() > 3 && grouped[2] == separator;
        return spaced.Append(apart ? grouped.View().substr(3) : number.digits.View());
    }
    const NumberText& national = number.digits;
    const NumberText pairs = GroupNumber(national, separator);  // "0d dd dd dd dd"
    const Dialled dialled = DialledFromAbroad(national);
    spaced.Append(dialled.countryCode).Append(separator);
    if (!dialled.overseas) return spaced.Append(pairs.View().substr(1));
    const std::size_t zone = national.Length() - dialled.subscriber - kOverseasPaired;
    if (zone > 0) spaced.Append(national.View().substr(dialled.subscriber, zone)).Append(separator);
    return spaced.Append(pairs.View().substr(pairs.Length() - kOverseasPairsText));
}

FormattedNumber National(const NewNumber& number) {
    if (number.kind == NumberKind::nkNational) return GroupNumber(number.digits, ' ');
    return GroupNumber(NumberText("00") + number.digits, ' ');
}

}  // namespace

FormattedNumber FormatNewNumber(const NewNumber& number, NumberForm form) {
    if (number.kind != NumberKind::nkNational && number.kind != NumberKind::nkInternational) return {};
    switch (form) {
        case NumberForm::nfNational: return National(number);
        case NumberForm::nfE164: return E164(number);
        case NumberForm::nfInternational: return Spaced(number, ' ');
        case NumberForm::nfTel: return FormattedNumber("tel:") + Spaced(number, '-');
    }
    return {};
}

FormattedNumber ConvertToForm(std::string_view typed, std::uint8_t origin, NumberForm form) {
    return FormatNewNumber(ReadNewNumber(typed, origin), form);
}

}  // namespace renumber
