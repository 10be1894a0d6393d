/*
 * Turns the way a conversion ended into French words for the user, with the details taken from the
 * reader: Error() for a failed read, Fault() and its offset for an encoding.
 */
#include "outcometext.h"

#include "quoted.h"

namespace convert {
namespace {

std::string EncodingFaultText(const LineReader& in) {
    // No default case, so that a compiler can warn of a fault added without its text.
    switch (in.Fault()) {
        case EncodingFault::efNone: break;
        case EncodingFault::efUtf16WithoutMark:
            return "UTF-16 sans indicateur d'ordre des octets, que ce programme ne lit pas";
        case EncodingFault::efUtf32: return "UTF-32, que ce programme ne lit pas (UTF-8 ou UTF-16 attendu)";
        case EncodingFault::efBadUtf16:
            return "UTF-16 invalide apr\u00e8s " + std::to_string(in.FaultOffset()) + " octets";
    }
    return {};
}

}  // namespace

std::string OutcomeText(Outcome outcome, const LineReader& in, const std::string& column, ErrorTexts errors) {
    switch (outcome) {
        case Outcome::ocConverted: break;
        case Outcome::ocUnreadable: return "lecture impossible : " + std::string(errors(in.Error()));
        case Outcome::ocBadEncoding: return "lecture impossible : " + EncodingFaultText(in);
        case Outcome::ocNoSuchColumn:
            return "pas de colonne " + Quoted(column) + " dans l'en-t\u00eate ; rien n'y est converti";
        case Outcome::ocColumnPastEnd:
            // Unquoted, unlike a header's name above: here column is a number.
            return "pas de colonne " + column + ", aucune ligne n'en a autant ; rien n'y est converti";
        case Outcome::ocCancelled: return "conversion interrompue";
    }
    return {};
}

}  // namespace convert
