/*
 * Gives a reason's French text as a view of a string literal, which stays valid for the whole run.
 */
#include "reasontext.h"

namespace convert {

std::string_view ReasonText(Reason why) {
    switch (why) {
        case Reason::rsUnrecognised: return "num\u00e9ro non reconnu";
        case Reason::rsNoNewForm: return "ni num\u00e9ro \u00e0 dix chiffres, ni num\u00e9ro international";
        case Reason::rsTooLong: return "plus de 23 caract\u00e8res";
        case Reason::rsNotANumber: return "autre chose que des chiffres et des s\u00e9parateurs";
        case Reason::rsForeign: return "num\u00e9ro \u00e9tranger, laiss\u00e9 tel quel";
        case Reason::rsLinkMismatch: return "lien tel: et texte du lien non concordants";
        case Reason::rsLinkCut: return "lien tel: sur plusieurs lignes, ou dans une ligne trop longue";
    }
    // A value outside the cases gives an empty text; with no default above, compilers can warn of
    // a reason left out.
    return {};
}

}  // namespace convert
