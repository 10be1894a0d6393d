#include "complaint.h"

#include <clocale>
#include <cstring>

namespace convert {
namespace {

// The user's language for the system's texts, in UTF-8 as every other text
// of the program whatever the user's character set: under the "C" character
// set they would lose their accents.
locale_t MessagesLocale() {
    static const locale_t messages = [] {
        const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        if (!utf8) return locale_t{};
        const locale_t both = ::newlocale(LC_MESSAGES_MASK, "", utf8);
        if (!both) ::freelocale(utf8);
        return both;
    }();
    return messages;
}

}  // namespace

void Complain(Output& err, std::string_view message) {
    try {
        err.Write("ternavel-convert : ");
        err.Write(message);
        err.Put('\n');
        err.Flush();
    } catch (const WriteError&) {
    }
}

std::string_view SystemError(int error) {
    const locale_t messages = MessagesLocale();
    return messages ? ::strerror_l(error, messages) : std::strerror(error);
}

}  // namespace convert
