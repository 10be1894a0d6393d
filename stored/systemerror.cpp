#include "systemerror.h"

#include <clocale>
#include <cstring>

namespace convert {
namespace {

// A language for the system's texts, named as setlocale names it, in UTF-8
// as every other text of the program whatever the user's character set:
// under the "C" character set they would lose their accents.
locale_t MessagesLocale(const char* name) {
    const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (!utf8) return locale_t{};
    const locale_t both = ::newlocale(LC_MESSAGES_MASK, name, utf8);
    if (!both) ::freelocale(utf8);
    return both;
}

std::string_view ErrorText(int error, locale_t messages) {
    return messages ? ::strerror_l(error, messages) : std::strerror(error);
}

}  // namespace

std::string_view SystemError(int error) {
    static const locale_t messages = MessagesLocale("");
    return ErrorText(error, messages);
}

std::string_view FrenchSystemError(int error) {
    static const locale_t french = MessagesLocale("fr_FR.UTF-8");
    return french ? ErrorText(error, french) : SystemError(error);
}

}  // namespace convert
