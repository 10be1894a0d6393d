#pragma once
#include <cstdint>
#include <string>

#include "stored/observer.h"
#include "stored/output.h"

namespace convert {

// The report the user reads, a line for each event, written to standard
// error or to the report file: « file », line, the texts and why; and the
// counts of the run's summary.
class Report : public Observer {
public:
    // With no output, the events are only counted.
    explicit Report(Output* out) : out_(out) {}

    // Names the file of the events that follow ("entrée standard" for "-").
    void StartFile(std::string_view name);
    // The file's new contents were not put in its place: its numbers count
    // for nothing.
    void FileLeft() { file_ = {}; }
    // Something was left unconverted, other than a foreign number, or cut
    // since the start.
    bool Troubled() const { return troubled_; }
    // "12 numéros convertis, 1 laissé tel quel, 0 illisible": the numbers
    // written anew; those left as they stood (not recognised, foreign, with
    // no new form); the values that are no number text (other characters
    // than digits and separators, or too long); and the lines cut, if any.
    std::string Summary() const;

    void Rewritten(const Rewrite& rewrite) override;
    void Unconverted(std::uint64_t line, std::string_view text, Reason why) override;
    void Converted(std::uint64_t count) override { file_.converted += count; }
    void Cut(std::uint64_t line, std::uint64_t characters) override;

private:
    struct Counts {
        std::uint64_t converted = 0;
        std::uint64_t left = 0;
        std::uint64_t unreadable = 0;
        std::uint64_t cut = 0;
        Counts operator+(const Counts& more) const;
    };

    void StartLine(std::uint64_t line);
    void WriteNumber(std::uint64_t number);

    Output* out_;
    std::string name_;
    Counts file_;
    Counts done_;  // of the files before
    bool troubled_ = false;
};

}  // namespace convert
