#include "vcardproperty.h"

#include <algorithm>
#include <array>

#include "ascii/asciicase.h"
#include "eitherbyte.h"

namespace convert {
namespace {

constexpr std::string_view kTel = "tel";
constexpr std::string_view kValueUri = "value=uri";

// The characters of a name and its group: letters, digits, '-' and the
// group's '.', found by one load each, for every line of a card is read.
constexpr std::array<bool, 256> kInName = [] {
    std::array<bool, 256> inName{};
    for (int c = 0; c < 256; ++c)
        inName[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    return inName;
}();

bool EqualsWithoutCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && ascii::SameWithoutCase(text, 0, lower);
}

// The name without its group ("item1.TEL"), compared without case.
bool NamesTel(std::string_view name) {
    if (name.size() < kTel.size()) return false;
    const std::size_t group = name.size() - kTel.size();
    return ascii::SameWithoutCase(name, group, kTel) && (group == 0 || name[group - 1] == '.');
}

// The parameters (";TYPE=home;VALUE=uri") hold VALUE=uri, outside quotes.
bool SaysUri(std::string_view parameters) {
    // Most hold no "value=uri" at all, quoted or not: one look at each '='.
    bool written = false;
    for (std::size_t at = parameters.find('='); at != std::string_view::npos && !written; at = parameters.find('=', at + 1))
        written = at >= 5 && ascii::SameWithoutCase(parameters, at - 5, kValueUri);
    if (!written) return false;
    for (std::size_t start = 0, at = 0;;) {
        at = std::min(FindEither(parameters, at, ';', '"'), parameters.size());
        if (at < parameters.size() && parameters[at] == '"') {
            at = std::min(parameters.find('"', at + 1), parameters.size());
            at += at < parameters.size();
            continue;
        }
        if (EqualsWithoutCase(parameters.substr(start, at - start), kValueUri)) return true;
        if (at == parameters.size()) return false;
        start = ++at;
    }
}

// A line end followed by the space or tab of a fold: its length, or 0.
std::size_t FoldAt(std::string_view line, std::size_t i) {
    const std::size_t end = line.compare(i, 2, "\r\n") == 0 ? 2 : line[i] == '\n' ? 1 : 0;
    if (end == 0 || i + end >= line.size()) return 0;
    return line[i + end] == ' ' || line[i + end] == '\t' ? end + 1 : 0;
}

// The usual content line, on one physical line: its parts are where they
// stand. False when folds call for the general reading.
bool ReadUnfolded(std::string_view line, VcardProperty& property) {
    if (line.find('\n') != std::string_view::npos) return false;
    const std::size_t nameEnd = std::min(FindEither(line, 0, ';', ':'), line.size());
    if (nameEnd == line.size()) return true;
    if (!(property.tel = NamesTel(line.substr(0, nameEnd)))) return true;
    for (std::size_t at = nameEnd;;) {
        at = FindEither(line, at, ':', '"');
        if (at == std::string_view::npos) return true;
        if (line[at] == ':') {
            property.hasValue = true;
            property.uri = SaysUri(line.substr(nameEnd, at - nameEnd));
            property.valueAt = at + 1;
            property.value = line.substr(at + 1);
            return true;
        }
        // A quoted parameter value, whose ':' is its own.
        at = line.find('"', at + 1);
        if (at == std::string_view::npos) return true;
        ++at;
    }
}

}  // namespace

VcardProperty ReadVcardProperty(std::string_view line) {
    VcardProperty property;
    if (ReadUnfolded(line, property)) return property;
    std::string name;
    std::string parameters;
    bool inName = true;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size();) {
        if (const std::size_t fold = FoldAt(line, i)) {
            i += fold;
            continue;
        }
        const char c = line[i++];
        if (property.hasValue) {
            property.value += c;
        } else if (inName && c != ';' && c != ':') {
            name += c;
        } else {
            if (inName && !(property.tel = NamesTel(name))) return property;
            inName = false;
            if (c == '"') quoted = !quoted;
            if (c == ':' && !quoted) {
                property.hasValue = true;
                property.uri = SaysUri(parameters);
                property.valueAt = i;
            } else {
                parameters += c;
            }
        }
    }
    return property;
}

bool MayNameTel(std::string_view firstLine) {
    std::size_t end = 0;
    while (end < firstLine.size() && kInName[static_cast<unsigned char>(firstLine[end])]) ++end;
    const std::string_view name = firstLine.substr(0, end);
    if (end == firstLine.size() || firstLine[end] == '\r' || firstLine[end] == '\n') return !name.empty();
    return (firstLine[end] == ';' || firstLine[end] == ':') && NamesTel(name);
}

}  // namespace convert
