#include "report.h"

#include <charconv>

#include "quoted.h"
#include "renumber/shortstring.h"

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
    }
    return {};
}

}  // namespace

void Report::StartFile(std::string_view name) {
    file_ = name == "-" ? "entr\u00e9e standard" : Quoted(name);
}

void Report::StartLine(std::uint64_t line) {
    out_.Write(file_);
    out_.Write(", ligne ");
    WriteNumber(line);
    out_.Write(" : ");
}

void Report::WriteNumber(std::uint64_t number) {
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out_.Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void Report::Rewritten(const Rewrite& rewrite) {
    StartLine(rewrite.line);
    out_.Write(Quoted(rewrite.before));
    out_.Write(" \u2192 ");
    out_.Write(Quoted(rewrite.after));
    out_.Put('\n');
}

void Report::Unconverted(std::uint64_t line, std::string_view text, Reason why) {
    troubled_ = troubled_ || why != Reason::rsForeign;
    StartLine(line);
    out_.Write(Quoted(text));
    out_.Write(" non converti : ");
    out_.Write(Why(why));
    out_.Put('\n');
}

void Report::Cut(std::uint64_t line, std::uint64_t characters) {
    troubled_ = true;
    StartLine(line);
    WriteNumber(characters);
    out_.Write(" caract\u00e8res, seuls les ");
    WriteNumber(renumber::kNumberTextCapacity);
    out_.Write(" premiers sont pris\n");
}

}  // namespace convert
