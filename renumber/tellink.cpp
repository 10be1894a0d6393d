#include "tellink.h"

#include "ascii/asciicase.h"

namespace renumber {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Whether the '=' at text[at] gives a value to an attribute named href.
bool GivesHref(std::string_view text, std::size_t at) {
    std::size_t name = at;
    while (name > 0 && IsSpace(text[name - 1])) --name;
    if (name < 4 || !ascii::SameWithoutCase(text, name - 4, "href")) return false;
    return name == 4 || IsSpace(text[name - 5]);
}

// The end of an attribute's value that begins at text[at] with quote (0:
// unquoted), or kNone when the piece ends first.
std::size_t ValueEnd(std::string_view text, std::size_t at, char quote) {
    if (quote != 0) return text.find(quote, at);
    while (at < text.size() && !IsSpace(text[at]) && text[at] != '>') ++at;
    return at == text.size() ? kNone : at;
}

// The '>' that closes the tag, past the quoted values of other attributes.
std::size_t TagEnd(std::string_view text, std::size_t at) {
    for (; at < text.size(); ++at) {
        if (text[at] == '>') return at;
        if (text[at] == '"' || text[at] == '\'') {
            at = text.find(text[at], at + 1);
            if (at == kNone) return kNone;
        }
    }
    return kNone;
}

TelLink Link(std::string_view text, std::size_t uri, char quote) {
    const std::size_t uriEnd = ValueEnd(text, uri, quote);
    if (uriEnd == kNone) return {uri, text.size(), TelLink::kBeyond, TelLink::kBeyond};
    const std::size_t parameters = text.find(';', uri);
    const std::size_t numberEnd = parameters < uriEnd ? parameters : uriEnd;
    const std::size_t tagEnd = TagEnd(text, uriEnd + (quote != 0 ? 1 : 0));
    if (tagEnd == kNone) return {uri, numberEnd, TelLink::kBeyond, TelLink::kBeyond};
    const std::size_t textEnd = LinkTextEnd(text, tagEnd + 1);
    if (textEnd == TelLink::kBeyond) return {uri, numberEnd, TelLink::kBeyond, TelLink::kBeyond};
    return {uri, numberEnd, tagEnd + 1, textEnd};
}

}  // namespace

std::optional<TelLink> FindTelLink(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('=', from); at != kNone; at = text.find('=', at + 1)) {
        if (!GivesHref(text, at)) continue;
        std::size_t value = at + 1;
        while (value < text.size() && IsSpace(text[value])) ++value;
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
        if (!ascii::SameWithoutCase(text, at + 1, "/a")) continue;
        if (at + 3 < text.size() && (text[at + 3] == '>' || IsSpace(text[at + 3]))) return at;
    }
    return TelLink::kBeyond;
}

}  // namespace renumber
