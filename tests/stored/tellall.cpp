/*
 * Turns each rewritten, unconverted or cut event into one string appended to told, so that two
 * runs are compared by comparing their lists, order included; a reason is written as its number.
 */
#include "tellall.h"

void TellAll::Rewritten(const convert::Rewrite& r) {
    told.push_back(std::to_string(r.line) + ":" + std::to_string(r.column) + " " + std::to_string(r.offset) + " " +
                   std::to_string(r.length) + " " +
                   std::string(r.before) + "|" + std::string(r.after) + "|" + std::string(r.written));
}

void TellAll::Unconverted(std::uint64_t line, std::string_view text, convert::Reason why) {
    told.push_back(std::to_string(line) + " " + std::string(text) + " " + std::to_string(int(why)));
}

void TellAll::Cut(std::uint64_t line, std::uint64_t characters) {
    told.push_back(std::to_string(line) + " cut " + std::to_string(characters));
}
