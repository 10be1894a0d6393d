/*
 * Runs a conversion from one string to another for the tests. ConvertWith sets a LineReader and an
 * Output around ConvertStream and reports to the observer it is given. RunConversion passes it a
 * Recorder, which notes rewritten lines and unconverted numbers in the ConversionRun while the
 * conversion is running.
 */
#include "conversionrun.h"

#include "stored/output.h"

namespace {

// Holds only a reference, so the run must outlive it.
class Recorder : public convert::Observer {
public:
    explicit Recorder(ConversionRun& run) : run_(run) {}
    void Rewritten(const convert::Rewrite& rewrite) override { run_.rewrittenLines.push_back(rewrite.line); }
    void Unconverted(std::uint64_t line, std::string_view text, convert::Reason why) override {
        // The text is copied, since a view need not stay valid after the call.
        run_.left.push_back({line, std::string(text), why});
    }
    void Cut(std::uint64_t, std::uint64_t) override {}

private:
    ConversionRun& run_;
};

}  // namespace

ConversionRun RunConversion(const convert::ModeSettings& settings, std::string_view input, std::size_t capacity) {
    ConversionRun run{};
    Recorder recorder(run);
    Converted converted = ConvertWith(settings, input, capacity, recorder);
    run.outcome = converted.outcome;
    run.out = std::move(converted.out);
    return run;
}

Converted ConvertWith(const convert::ModeSettings& settings, std::string_view input, std::size_t capacity,
                      convert::Observer& observer) {
    Converted converted{};
    convert::LineReader in(input, capacity);
    convert::Output out(converted.out);
    converted.outcome = convert::ConvertStream(settings, in, out, observer);
    // Before the return, so that no bytes stay behind in the output.
    out.Flush();
    return converted;
}

convert::ModeSettings Settings(convert::InputMode mode, ternavel_form form, std::string column) {
    convert::ModeSettings settings;
    settings.mode = mode;
    settings.form = form;
    settings.origin = TERNAVEL_ILE_DE_FRANCE;
    settings.column = std::move(column);
    return settings;
}
