/*
 * Turns the command line into Options, or into a French message saying why it cannot be used.
 * Parser walks the arguments once, storing each value as it comes, and then checks the combination
 * as a whole, so the order of options does not matter to those checks. Any failure is thrown as
 * BadUsage and turned into the returned error by ParseOptions, so callers see no exception for bad
 * usage.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "stored/quoted.h"

namespace convert {
namespace {

constexpr std::string_view kStandardInput = "-";

struct BadUsage {
    std::string why;
};

std::uint8_t ParseOrigin(std::string_view name) {
    if (name == "ile-de-france") return TERNAVEL_ILE_DE_FRANCE;
    if (name == "province") return TERNAVEL_PROVINCE;
    throw BadUsage{"origine inconnue " + Quoted(name) + " (ile-de-france ou province attendu)"};
}

// No form: the window's text.
std::optional<ternavel_form> ParseForm(std::string_view name) {
    // An empty result is a valid choice here, not a failure; an unknown name throws.
    if (name == "display") return std::nullopt;
    if (name == "national") return TERNAVEL_FORM_NATIONAL;
    if (name == "e164") return TERNAVEL_FORM_E164;
    if (name == "international") return TERNAVEL_FORM_INTERNATIONAL;
    if (name == "tel") return TERNAVEL_FORM_TEL;
    throw BadUsage{"forme inconnue " + Quoted(name) +
                   " (display, national, e164, international ou tel attendu)"};
}

char ParseDelimiter(std::string_view text) {
    if (text.size() != 1 || text == "\"" || text == "\n" || text == "\r")
        throw BadUsage{"--delimiter demande un seul caract\u00e8re, autre qu'un guillemet ou une fin de ligne"};
    return text[0];
}

// A column named by its number counts from 1, and must fit in the count of
// a file's columns; any other text is a header.
void CheckColumn(std::string_view column) {
    // "3" is a column number and "tel2" a header; "", "0" and "000" are refused with this message.
    const BadUsage none{"--csv demande une colonne : son en-t\u00eate, ou son num\u00e9ro \u00e0 partir de 1"};
    if (column.empty()) throw none;
    if (!std::all_of(column.begin(), column.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
    std::size_t number = 0;
    // With nothing but digits in the text, overflow is the one way this can fail. The number is
    // just checked here; the settings keep the column as text.
    if (std::from_chars(column.data(), column.data() + column.size(), number).ec == std::errc::result_out_of_range)
        throw BadUsage{"--csv : num\u00e9ro de colonne trop grand " + Quoted(column)};
    if (number == 0) throw none;
}

// Used for one Parse call. i_ is a member because Value moves it past an argument taken as an
// option's value.
class Parser {
public:
    Parser(int argc, char** argv) : argc_(argc), argv_(argv) {}

    Options Parse() {
        bool onlyFiles = false;
        for (i_ = 1; i_ < argc_; ++i_) {
            const std::string_view arg = argv_[i_];
            // A lone "-" is a file, not an option. After "--" everything is a file, so one named
            // "--csv" can still be given.
            if (onlyFiles || arg == kStandardInput || !arg.starts_with("-"))
                options_.files.emplace_back(arg);
            else if (arg == "--")
                onlyFiles = true;
            else
                Option(arg);
        }
        // Runs even when --help or --version was seen, so a bad combination beside them is still
        // an error.
        Check();
        return options_;
    }

private:
    void Option(std::string_view arg) {
        // Splits at the first '=', so "--csv=a=b" gives the value "a=b".
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        attached_ = equals == std::string_view::npos ? std::nullopt : std::optional(arg.substr(equals + 1));
        ModeSettings& settings = options_.settings;
        if (name == "--help" || name == "-h") {
            options_.help = Flag(name);
        } else if (name == "--version") {
            options_.version = Flag(name);
        } else if (name == "--lines" || name == "--vcard" || name == "--text") {
            // Called for its refusal of an attached value, as in "--lines=x"; the result is not
            // needed.
            Flag(name);
            Mode(name);
        } else if (name == "--csv") {
            settings.column = Value(name, "une colonne");
            Mode(name);
        } else if (name == "--origin") {
            settings.origin = ParseOrigin(Value(name, "une zone (ile-de-france ou province)"));
        } else if (name == "--format") {
            form_ = ParseForm(Value(name, "une forme"));
            // form_ is empty both for "display" and when no --format was given; this flag tells
            // Check which it was.
            formGiven_ = true;
        } else if (name == "--delimiter") {
            settings.delimiter = ParseDelimiter(Value(name, "un caract\u00e8re"));
        } else if (name == "--verbose") {
            options_.verbose = Flag(name);
        } else if (name == "--report") {
            options_.report = Value(name, "un fichier");
            // An empty name would otherwise pass for no report file at all.
            if (options_.report.empty()) throw BadUsage{"--report demande un fichier"};
        } else if (name == "--in-place") {
            options_.inPlace = true;
            // The suffix is read only when attached: "--in-place=.bak" sets it, while "--in-place
            // .bak" leaves ".bak" to be taken as a file.
            options_.backupSuffix = attached_.value_or("");
        } else {
            throw BadUsage{"option inconnue " + Quoted(arg)};
        }
    }

    bool Flag(std::string_view name) const {
        if (attached_) throw BadUsage{std::string(name) + " ne prend pas de valeur"};
        return true;
    }

    // Takes the attached value, even an empty one, or else the next argument whatever it looks
    // like: "--csv --text" asks for a column named "--text".
    std::string Value(std::string_view name, std::string_view what) {
        if (attached_) return std::string(*attached_);
        if (i_ + 1 == argc_) throw BadUsage{std::string(name) + " demande " + std::string(what)};
        return argv_[++i_];
    }

    void Mode(std::string_view name) {
        // Repeating the same mode is accepted; for --csv the last column given then stands.
        if (modeName_ && *modeName_ != name)
            throw BadUsage{"un seul mode parmi --lines, --vcard, --csv et --text"};
        modeName_ = name;
        options_.settings.mode = name == "--vcard" ? InputMode::imVcard
                                 : name == "--csv" ? InputMode::imCsv
                                 : name == "--text" ? InputMode::imText
                                                    : InputMode::imLines;
    }

    void Check() {
        ModeSettings& settings = options_.settings;
        const bool lines = settings.mode == InputMode::imLines;
        // Without --format, lines get the display text and the other modes the national form.
        if (!formGiven_) form_ = lines ? std::nullopt : std::optional(TERNAVEL_FORM_NATIONAL);
        if (!lines && !form_)
            throw BadUsage{"--format display ne sert qu'avec --lines : le message de la fen\u00eatre "
                           "n'a pas sa place dans un fichier"};
        settings.form = form_;
        if (settings.mode == InputMode::imCsv) CheckColumn(settings.column);
        if (settings.delimiter != 0 && settings.mode != InputMode::imCsv)
            throw BadUsage{"--delimiter ne sert qu'avec --csv"};
        if (options_.verbose && !options_.report.empty())
            throw BadUsage{"--verbose et --report : le compte rendu va sur l'erreur standard ou dans un fichier, "
                           "pas les deux"};
        // Must precede the --in-place check, so that --in-place without any file is refused as
        // standard input.
        if (options_.files.empty()) options_.files.emplace_back(kStandardInput);
        if (!options_.inPlace) return;
        for (const std::string& file : options_.files)
            if (file == kStandardInput)
                throw BadUsage{"--in-place demande des fichiers nomm\u00e9s, pas l'entr\u00e9e standard"};
    }

    int argc_;
    char** argv_;
    int i_ = 1;
    std::optional<std::string_view> attached_;
    std::optional<std::string_view> modeName_;
    std::optional<ternavel_form> form_;
    bool formGiven_ = false;
    Options options_;
};

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
    try {
        return {Parser(argc, argv).Parse(), {}};
    } catch (const BadUsage& bad) {
        // Each BadUsage carries a text, so an empty error means success. The options returned
        // beside an error are mere defaults.
        return {{}, bad.why};
    }
}

}  // namespace convert
