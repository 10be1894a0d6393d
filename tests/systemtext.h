#pragma once
// The C library's own text for an error number, as the programs show it:
// in UTF-8, in the language of a locale.
#include <locale.h>
#include <string.h>

#include <string>

// Empty where the locale is not installed.
inline std::string SystemText(int error, const char* locale) {
    const locale_t chosen = ::newlocale(LC_ALL_MASK, locale, locale_t{});
    if (!chosen) return {};
    std::string text = ::strerror_l(error, chosen);
    ::freelocale(chosen);
    return text;
}

// Empty where the system has no French for it, so that a test expecting it
// fails rather than takes the English text for French.
inline std::string FrenchSystemText(int error) {
    const std::string french = SystemText(error, "fr_FR.UTF-8");
    return french == SystemText(error, "C") ? std::string() : french;
}
