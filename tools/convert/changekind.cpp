#include "changekind.h"

#include "renumber/newnumber.h"
#include "renumber/origin.h"
#include "renumber/overseastable.h"

namespace convert {
namespace {

ChangeKind KindOfNational(std::string_view digits) {
    if (renumber::LookupOverseasPrefix(digits)) return ChangeKind::ckOverseas;
    switch (digits[1]) {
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

ChangeKind KindOfNewNumber(std::string_view written) {
    // A new number holds its prefix whatever the origin.
    const renumber::NewNumber number = renumber::ReadNewNumber(written, renumber::kProvince);
    switch (number.kind) {
        case renumber::NumberKind::nkNational: return KindOfNational(number.digits.View());
        case renumber::NumberKind::nkInternational:
            if (const renumber::NumberText national = renumber::OverseasNational(number.digits); !national.Empty())
                return KindOfNational(national.View());
            return ChangeKind::ckInternational;
        case renumber::NumberKind::nkNone:
        case renumber::NumberKind::nkUnrecognised: break;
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
    return "Inconnu";
}

}  // namespace convert
