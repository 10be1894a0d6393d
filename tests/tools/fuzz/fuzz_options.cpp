// Any command line read as the converter's options: the parser never
// crashes, and either says what is wrong in one clear line or gives options
// that hold together.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/options.h"
#include "renumber/cp1252.h"

namespace {

constexpr std::size_t kMostArguments = 64;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
}

// One line of UTF-8 and no control character: nothing in it can move the
// terminal's cursor or pass for another text.
bool IsClear(std::string_view message) {
    for (std::size_t i = 0; i < message.size();) {
        const std::size_t start = i;
        const char32_t c = renumber::DecodeUtf8(message, i);
        if (c == 0xFFFD && message.substr(start, i - start) != kReplacementUtf8) return false;
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    }
    return !message.empty();
}

void CheckTogether(const convert::Options& options) {
    const convert::ModeSettings& settings = options.settings;
    Require(!options.files.empty(), "standard input when no file is named");
    for (const std::string& file : options.files)
        Require(!options.inPlace || file != "-", "in place only for files named");
    Require(settings.form || settings.mode == convert::InputMode::imLines, "the window's text only in lines");
    Require(settings.mode == convert::InputMode::imCsv || settings.delimiter == 0, "a delimiter only for CSV");
    Require(settings.mode != convert::InputMode::imCsv || !settings.column.empty(), "CSV has its column");
    Require(!options.verbose || options.report.empty(), "the report goes to one place");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The arguments, separated by NUL as the kernel hands them over.
    std::vector<std::string> arguments{"ternavel-convert"};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at <= bytes.size() && arguments.size() <= kMostArguments;) {
        const std::size_t end = std::min(bytes.find('\0', at), bytes.size());
        arguments.emplace_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const convert::ParsedOptions parsed = convert::ParseOptions(static_cast<int>(arguments.size()), argv.data());
    if (parsed.error.empty())
        CheckTogether(parsed.options);
    else
        Require(IsClear(parsed.error), "a clear message");
    return 0;
}
