#include "tellink.h"

#include "ascii/asciicase.h"

namespace renumber {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// A link is read within the line of its href: whole lines are read apart,
// so one that runs on must read the same wherever the blocks end.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; }
bool IsSpace(char c) { return IsBlank(c) || c == '\n'; }

// Past the '\n' that ends the line holding text[at], or the text's end.
std::size_t LineEnd(std::string_view text, std::size_t at) {
    const std::size_t newline = text.find('\n', at);
    return newline == kNone ? text.size() : newline + 1;
}

// Whether the '=' at text[at] gives a value to an attribute named href.
bool GivesHref(std::string_view text, std::size_t at) {
    std::size_t name = at;
    while (name > 0 && IsBlank(text[name - 1])) --name;
    if (name < 4 || !ascii::SameWithoutCase(text, name - 4, "href")) return false;
    return name == 4 || IsSpace(text[name - 5]);
}

// The end of an attribute's value that begins at text[at] with quote (0:
// unquoted), or kNone when its line ends first.
std::size_t ValueEnd(std::string_view text, std::size_t at, char quote) {
    if (quote != 0) {
        const std::size_t end = text.find_first_of(std::string_view(quote == '"' ? "\"\n" : "'\n"), at);
        return end != kNone && text[end] == quote ? end : kNone;
    }
    while (at < text.size() && !IsSpace(text[at]) && text[at] != '>') ++at;
    return at == text.size() ? kNone : at;
}

// The '>' that closes the tag, past the quoted values of other attributes,
// or kNone when its line ends first.
std::size_t TagEnd(std::string_view text, std::size_t at) {
    for (; at < text.size() && text[at] != '\n'; ++at) {
        if (text[at] == '>') return at;
        if (text[at] == '"' || text[at] == '\'') {
            at = ValueEnd(text, at + 1, text[at]);
            if (at == kNone) return kNone;
        }
    }
    return kNone;
}

// Whether the '<' at text[at] begins a "</a".
bool EndsLink(std::string_view text, std::size_t at) {
    if (!ascii::SameWithoutCase(text, at + 1, "/a")) return false;
    return at + 3 < text.size() && (text[at + 3] == '>' || IsSpace(text[at + 3]));
}

TelLink Link(std::string_view text, std::size_t uri, char quote) {
    const std::size_t uriEnd = ValueEnd(text, uri, quote);
    if (uriEnd == kNone) return {uri, LineEnd(text, uri), TelLink::kBeyond, TelLink::kBeyond};
    const std::size_t parameters = text.find(';', uri);
    const std::size_t numberEnd = parameters < uriEnd ? parameters : uriEnd;
    const std::size_t tagEnd = TagEnd(text, uriEnd + (quote != 0 ? 1 : 0));
    if (tagEnd == kNone) return {uri, numberEnd, TelLink::kBeyond, TelLink::kBeyond};
    for (std::size_t at = text.find_first_of("<\n", tagEnd + 1); at != kNone && text[at] != '\n';
         at = text.find_first_of("<\n", at + 1)) {
        if (EndsLink(text, at)) return {uri, numberEnd, tagEnd + 1, at};
    }
    return {uri, numberEnd, TelLink::kBeyond, TelLink::kBeyond};
}

}  // namespace

std::optional<TelLink> FindTelLink(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('=', from); at != kNone; at = text.find('=', at + 1)) {
        if (!GivesHref(text, at)) continue;
        std::size_t value = at + 1;
        while (value < text.size() && IsBlank(text[value])) ++value;
        const char quote = value < text.size() && (text[value] == '"' || text[value] == '\'') ? text[value] : 0;
        const std::size_t uri = value + (quote != 0 ? 1 : 0);
        if (ascii::SameWithoutCase(text, uri, "tel:")) return Link(text, uri, quote);
    }
    return std::nullopt;
}

bool EndsInLinkTag(std::string_view text) {
    const std::size_t open = text.rfind('<');
    if (open == kNone || text.find('>', open) != kNone) return false;
    const std::string_view tag = text.substr(open + 1);
    return tag.empty() || ((tag[0] | 0x20) == 'a' && (tag.size() == 1 || IsSpace(tag[1])));
}

std::size_t LinkTextEnd(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('<', from); at != kNone; at = text.find('<', at + 1)) {
        if (EndsLink(text, at)) return at;
    }
    return TelLink::kBeyond;
}

}  // namespace renumber
