/*
 * Turns the converter's events into French report lines and running counts. StartFile must come
 * before a file's events: it moves the previous file's counts into done_ and sets the name that
 * StartLine puts at the head of each line. The event handlers count first and return early when
 * there is no output, so Summary and Troubled answer the same with or without a report.
 */
#include "report.h"

#include <charconv>
#include <string>

#include "quoted.h"
#include "ternavel/ternavel.h"

namespace convert {
namespace {

std::string_view Why(Reason why) {
    switch (why) {
        case Reason::rsUnrecognised: return "num\u00e9ro non reconnu";
        case Reason::rsNoNewForm: return "ni num\u00e9ro \u00e0 dix chiffres, ni num\u00e9ro international";
        case Reason::rsTooLong: return "plus de 23 caract\u00e8res";
        case Reason::rsNotANumber: return "autre chose que des chiffres et des s\u00e9parateurs";
        case Reason::rsForeign: return "num\u00e9ro \u00e9tranger, laiss\u00e9 tel quel";
        case Reason::rsLinkMismatch: return "lien tel: et texte du lien non concordants";
        case Reason::rsLinkCut: return "lien tel: sur plusieurs lignes, ou dans une ligne trop longue";
    }
    return {};
}

// French takes the plural only from two on: 0 gives "0 illisible", 2 gives "2 illisibles".
std::string Counted(std::uint64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count > 1 ? many : one);
}

}  // namespace

Report::Counts Report::Counts::operator+(const Counts& more) const {
    // Filled by position, so the order here must follow the declaration of the fields in Counts.
    return {converted + more.converted, left + more.left, unreadable + more.unreadable, cut + more.cut};
}

void Report::StartFile(std::string_view name) {
    // The last file's counts become final only here; until then FileLeft can still clear them from
    // file_.
    done_ = done_ + file_;
    file_ = {};
    name_ = name == "-" ? "entr\u00e9e standard" : Quoted(name);
}

std::string Report::Summary() const {
    // The current file is not in done_ yet, so it is added without ending it.
    const Counts all = done_ + file_;
    std::string summary = Counted(all.converted, "num\u00e9ro converti", "num\u00e9ros convertis") + ", " +
                          Counted(all.left, "laiss\u00e9 tel quel", "laiss\u00e9s tels quels") + ", " +
                          Counted(all.unreadable, "illisible", "illisibles");
    if (all.cut > 0) summary += ", " + Counted(all.cut, "ligne coup\u00e9e", "lignes coup\u00e9es");
    return summary;
}

void Report::StartLine(std::uint64_t line) {
    out_->Write(name_);
    out_->Write(", ligne ");
    WriteNumber(line);
    out_->Write(" : ");
}

void Report::WriteNumber(std::uint64_t number) {
    // Room for the largest 64-bit value, 18446744073709551615, which has 20 digits. to_chars adds
    // no terminating null, so the length comes from its end pointer.
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out_->Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void Report::Rewritten(const Rewrite& rewrite) {
    ++file_.converted;
    if (!out_) return;
    StartLine(rewrite.line);
    out_->Write(Quoted(rewrite.before));
    out_->Write(" \u2192 ");
    out_->Write(Quoted(rewrite.after));
    out_->Put('\n');
}

void Report::Unconverted(std::uint64_t line, std::string_view text, Reason why) {
    const bool unreadable = why == Reason::rsNotANumber || why == Reason::rsTooLong;
    // The conditional yields the counter itself, not a copy, so ++ changes the field.
    ++(unreadable ? file_.unreadable : file_.left);
    // A foreign number has nothing to convert, like one of today's plan.
    troubled_ = troubled_ || why != Reason::rsForeign;
    if (!out_) return;
    StartLine(line);
    out_->Write(Quoted(text));
    out_->Write(" non converti : ");
    out_->Write(Why(why));
    out_->Put('\n');
}

void Report::Cut(std::uint64_t line, std::uint64_t characters) {
    ++file_.cut;
    troubled_ = true;
    if (!out_) return;
    StartLine(line);
    WriteNumber(characters);
    out_->Write(" caract\u00e8res, seuls les ");
    WriteNumber(TERNAVEL_NUMBER_CHARACTERS);
    out_->Write(" premiers sont pris\n");
}

}  // namespace convert
