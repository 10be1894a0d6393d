// A program of a library user, in C++: one number converted, as the window does.
#include <ternavel/ternavel.h>

#include <cstdio>
#include <string_view>

int main() {
    constexpr std::string_view typed = "16 1 45 67 89 01";
    ternavel_result result;
    if (ternavel_convert_typed(typed.data(), typed.size(), TERNAVEL_PROVINCE, TERNAVEL_FORM_DISPLAY, &result) !=
        TERNAVEL_OK)
        return 1;
    std::printf("%s %d\n", result.text, result.kind);
    return 0;
}
