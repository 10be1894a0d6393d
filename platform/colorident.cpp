/*
 * Turns a colour's name, or a decimal number standing for it, into a TColor.
 */
#include "colorident.h"

#include <QString>
#include <array>
#include <utility>

namespace {

// The size must match the entries: spare ones would have null names, which an empty ident would
// match.
constexpr std::array<std::pair<const char*, TColor>, 21> kColorIdents{{
    {"clBlack", clBlack},   {"clMaroon", clMaroon},   {"clGreen", clGreen},
    {"clOlive", clOlive},   {"clNavy", clNavy},       {"clPurple", clPurple},
    {"clTeal", clTeal},     {"clGray", clGray},       {"clSilver", clSilver},
    {"clRed", clRed},       {"clLime", clLime},       {"clYellow", clYellow},
    {"clBlue", clBlue},     {"clFuchsia", clFuchsia}, {"clAqua", clAqua},
    {"clWhite", clWhite},   {"clWindowFrame", clWindowFrame},
    {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace},
    {"clInfoText", clInfoText}, {"clInfoBk", clInfoBk},
}};

}  // namespace

// Names are compared with case, so "clblack" is not found. Text that is no name is read as a
// decimal: "-16" gives clBtnFace, while empty text gives nullopt.
std::optional<TColor> ColorFromIdent(QStringView ident) {
    for (const auto& [name, color] : kColorIdents)
        if (ident == QLatin1String(name)) return color;
    bool ok = false;
    const int value = ident.toInt(&ok);
    if (ok) return value;
    return std::nullopt;
}
