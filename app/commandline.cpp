/*
 * Answers --help or --version on the given stream, with an exit code for main to return before any
 * window starts; other arguments yield nothing.
 */
#include "commandline.h"

#include <string_view>

#include "versionnumbers.h"

namespace {

constexpr char kHelp[] =
    "Usage : ternavel [OPTION]... [FICHIER]...\n"
    "Ouvre la fenêtre de Ternavel : un numéro de téléphone français de l'ancien\n"
    "plan (avant le 18 octobre 1996), tapé dans la case, y est converti au fil de\n"
    "la frappe en numéro à composer depuis. Chaque FICHIER (carnet d'adresses\n"
    "vCard, tableau CSV ou texte) est montré converti, changement par changement ;\n"
    "rien n'y est écrit avant l'enregistrement.\n"
    "\n"
    "  --number=TEXTE  ouvre la fenêtre avec TEXTE tapé dans la case\n"
    "  --help          affiche cette aide et quitte\n"
    "  --version       affiche la version et quitte\n"
    "\n"
    "Les options communes aux programmes Qt sont acceptées, par exemple\n"
    "-platform NOM. Pour convertir des fichiers en ligne de commande :\n"
    "ternavel-convert.\n";

// Joined to its neighbours at compile time, so TERNAVEL_VERSION has to be a string literal.
constexpr char kVersion[] = "ternavel (Ternavel) " TERNAVEL_VERSION "\n";

}  // namespace

std::optional<int> AnswerCommandLine(std::span<char* const> arguments, std::FILE* out) {
    // The first argument is the program's name. An empty span has none to skip, and subspan(1) on
    // it would be out of range.
    for (const char* argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        const std::string_view option(argument);
        if (option != "--help" && option != "--version") continue;
        std::fputs(option == "--help" ? kHelp : kVersion, out);
        // Output may be buffered, so a full disk can show only at the flush; either failure gives
        // 1.
        return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
    }
    return std::nullopt;
}
