#pragma once
// A conversion in memory, as a file's: its bytes written, how it ended and
// what it told of numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stored/linereader.h"
#include "stored/convertstream.h"

struct LeftNumber {
    std::uint64_t line;
    std::string text;
    convert::Reason why;
    bool operator==(const LeftNumber&) const = default;
};

struct ConversionRun {
    convert::Outcome outcome;
    std::string out;
    std::vector<std::uint64_t> rewrittenLines;
    std::vector<LeftNumber> left;
};

ConversionRun RunConversion(const convert::ModeSettings& settings, std::string_view input,
                            std::size_t capacity = convert::LineReader::kCapacity);

// The same, what it told going to the observer: its bytes and how it ended.
struct Converted {
    convert::Outcome outcome;
    std::string out;
};
Converted ConvertWith(const convert::ModeSettings& settings, std::string_view input, std::size_t capacity,
                      convert::Observer& observer);

// The settings of a mode, with the origin Ile-de-France and a form.
convert::ModeSettings Settings(convert::InputMode mode, ternavel_form form, std::string column = {});
