#include "vcardproperty.h"

#include <algorithm>

namespace convert {
namespace {

constexpr std::string_view kTel = "TEL";
constexpr std::string_view kValueUri = "VALUE=URI";

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsWithoutCase(std::string_view text, std::string_view upper) {
    return std::equal(text.begin(), text.end(), upper.begin(), upper.end(),
                      [](char a, char b) { return Upper(a) == b; });
}

// The name without its group ("item1.TEL"), compared without case.
bool NamesTel(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name.remove_prefix(dot + 1);
    return EqualsWithoutCase(name, kTel);
}

// The parameters (";TYPE=home;VALUE=uri") hold VALUE=uri, outside quotes.
bool SaysUri(std::string_view parameters) {
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= parameters.size(); ++i) {
        if (i < parameters.size() && parameters[i] == '"') quoted = !quoted;
        if (i < parameters.size() && (parameters[i] != ';' || quoted)) continue;
        if (EqualsWithoutCase(parameters.substr(start, i - start), kValueUri)) return true;
        start = i + 1;
    }
    return false;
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
    const std::size_t nameEnd = std::min(line.find_first_of(";:"), line.size());
    if (nameEnd == line.size()) return true;
    if (!(property.tel = NamesTel(line.substr(0, nameEnd)))) return true;
    bool quoted = false;
    for (std::size_t i = nameEnd; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ':' && !quoted) {
            property.hasValue = true;
            property.uri = SaysUri(line.substr(nameEnd, i - nameEnd));
            property.valueAt = i + 1;
            property.value = line.substr(i + 1);
            return true;
        }
    }
    return true;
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
    const auto end = std::find_if(firstLine.begin(), firstLine.end(),
                                  [](char c) { return !IsNameCharacter(c) && c != '.'; });
    const std::string_view name(firstLine.begin(), end);
    if (end == firstLine.end() || *end == '\r' || *end == '\n') return !name.empty();
    return (*end == ';' || *end == ':') && NamesTel(name);
}

}  // namespace convert
