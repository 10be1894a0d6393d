// ternavel-convert: the new-number box for batch use. Reads typed numbers one
// per line (UTF-8) from the files named or standard input and writes, line for
// line, the text the box would show. Exit status 0, 1 when a line was cut or a
// file could not be read, 2 on bad usage.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "renumber/cp1252.h"
#include "renumber/origin.h"
#include "renumber/pipeline.h"

namespace {

constexpr int kTrouble = 1;
constexpr int kBadUsage = 2;
constexpr std::string_view kStandardInput = "-";

constexpr const char* kHelp =
    "Usage : ternavel-convert [--origin ile-de-france|province] [FICHIER]...\n"
    "Convertit des numéros de téléphone français de l'ancien plan "
    "(avant le\n18 octobre 1996) en numéros à composer depuis, groupés "
    "par paires.\n"
    "Lit un numéro par ligne dans les FICHIERs nommés, ou sur l'entrée "
    "standard\ns'il n'y en a pas (ou pour « - »), et écrit pour chaque "
    "ligne le texte\nque montrerait la case du nouveau numéro. Textes en UTF-8.\n\n"
    "  --origin ZONE  où se trouve un numéro à 8 chiffres : ile-de-france\n"
    "                 ou province (par défaut : province)\n"
    "  --help         affiche cette aide et quitte\n\n"
    "Une ligne de plus de 23 caractères n'est prise que pour ses 23 premiers\n"
    "caractères, comme dans la case, et est signalée sur l'erreur standard.\n"
    "Code de sortie : 0 si tout va bien, 1 si une ligne a été coupée ou si "
    "un\nfichier n'a pu être lu, 2 en cas de mauvais usage.\n";

struct Options {
    std::uint8_t origin = renumber::kProvince;
    std::vector<std::string_view> files;
    bool help = false;
};

[[noreturn]] void BadUsage(const std::string& why) {
    std::fprintf(stderr, "ternavel-convert : %s\nEssayez « ternavel-convert --help ».\n",
                 why.c_str());
    std::exit(kBadUsage);
}

std::uint8_t ParseOrigin(std::string_view name) {
    if (name == "ile-de-france") return renumber::kIleDeFrance;
    if (name == "province") return renumber::kProvince;
    BadUsage("origine inconnue « " + std::string(name) +
             " » (ile-de-france ou province attendu)");
}

Options ParseArguments(int argc, char** argv) {
    Options options;
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (onlyFiles || arg == kStandardInput || !arg.starts_with("-")) {
            options.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--origin") {
            if (++i == argc) BadUsage("--origin demande une zone (ile-de-france ou province)");
            options.origin = ParseOrigin(argv[i]);
        } else if (arg.starts_with("--origin=")) {
            options.origin = ParseOrigin(arg.substr(9));
        } else {
            BadUsage("option inconnue « " + std::string(arg) + " »");
        }
    }
    if (options.files.empty()) options.files.push_back(kStandardInput);
    return options;
}

// Converts one typed line; reports it when the box would have cut it.
bool ConvertLine(std::string_view line, std::uint8_t origin, std::string_view name,
                 std::size_t number) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string typed = renumber::Cp1252FromUtf8(line);
    const std::string shown = renumber::Utf8FromCp1252(renumber::ConvertForDisplay(typed, origin).View());
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fputc('\n', stdout);
    if (typed.size() <= renumber::kNumberTextCapacity) return true;
    std::fprintf(stderr,
                 "ternavel-convert : %.*s, ligne %zu : %zu caractères, seuls les %zu "
                 "premiers sont pris\n",
                 static_cast<int>(name.size()), name.data(), number, typed.size(),
                 renumber::kNumberTextCapacity);
    return false;
}

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != stdin) std::fclose(file);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void ReportUnreadable(std::string_view name, int error) {
    std::fprintf(stderr, "ternavel-convert : %.*s : %s\n", static_cast<int>(name.size()),
                 name.data(), std::strerror(error));
}

// Converts every line of one file; false when it could not be read whole or
// a line was cut.
bool ConvertFile(std::string_view name, std::uint8_t origin) {
    const bool standardInput = name == kStandardInput;
    const std::string path(name);
    errno = 0;
    File file(standardInput ? stdin : std::fopen(path.c_str(), "r"));
    const std::string_view shownName = standardInput ? "(entrée standard)" : name;
    if (!file) {
        ReportUnreadable(shownName, errno);
        return false;
    }
    bool clean = true;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    std::size_t number = 0;
    for (ssize_t read; (read = getline(&buffer, &capacity, file.get())) >= 0;) {
        std::string_view line(buffer, static_cast<std::size_t>(read));
        if (line.ends_with('\n')) line.remove_suffix(1);
        clean = ConvertLine(line, origin, shownName, ++number) && clean;
    }
    const int error = errno;
    std::free(buffer);
    if (std::ferror(file.get())) {
        ReportUnreadable(shownName, error);
        return false;
    }
    return clean;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArguments(argc, argv);
    if (options.help) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    bool clean = true;
    for (std::string_view name : options.files) clean = ConvertFile(name, options.origin) && clean;
    if (std::fflush(stdout) != 0) {
        ReportUnreadable("(sortie standard)", errno);
        return kTrouble;
    }
    return clean ? 0 : kTrouble;
}
