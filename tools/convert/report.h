#pragma once
#include <string>

#include "observer.h"
#include "output.h"

namespace convert {

// The report the user reads, a line for each event, written to standard
// error or to the report file: « file », line, the texts and why.
class Report : public Observer {
public:
    explicit Report(Output& out) : out_(out) {}

    // Names the file of the events that follow ("entrée standard" for "-").
    void StartFile(std::string_view name);
    // Something was left unconverted or cut since the start.
    bool Troubled() const { return troubled_; }

    void Rewritten(const Rewrite& rewrite) override;
    void Unconverted(std::uint64_t line, std::string_view text, Reason why) override;
    void Cut(std::uint64_t line, std::uint64_t characters) override;

private:
    void StartLine(std::uint64_t line);
    void WriteNumber(std::uint64_t number);

    Output& out_;
    std::string file_;
    bool troubled_ = false;
};

}  // namespace convert
