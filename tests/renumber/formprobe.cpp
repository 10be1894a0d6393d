// Writes each line of standard input in the form its argument names, e164
// or international, as the engine writes it: one line out for each line in,
// empty where there is no form. Lets a test in another language hold the
// engine against another library.
#include <iostream>
#include <string>
#include <string_view>

#include "renumber/numberform.h"
#include "renumber/origin.h"

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    const renumber::NumberForm form =
        name == "international" ? renumber::NumberForm::nfInternational : renumber::NumberForm::nfE164;
    for (std::string line; std::getline(std::cin, line);)
        std::cout << renumber::ConvertToForm(line, renumber::kProvince, form).View() << '\n';
    return std::cout ? 0 : 1;
}
