#pragma once
// Every event a conversion tells, where it lies included, as text, to
// compare two runs.
#include <cstdint>
#include <string>
#include <vector>

#include "stored/observer.h"

class TellAll : public convert::Observer {
public:
    void Rewritten(const convert::Rewrite& rewrite) override;
    void Unconverted(std::uint64_t line, std::string_view text, convert::Reason why) override;
    void Converted(std::uint64_t count) override { converted += count; }
    void Cut(std::uint64_t line, std::uint64_t characters) override;

    std::vector<std::string> told;
    std::uint64_t converted = 0;
};
