// The conversion of one typed number, as the window runs it on every
// keystroke, against libphonenumber parsing and formatting the same new
// numbers. Ends with the two figures followed from version to version.
#include <benchmark/benchmark.h>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "allocationcounter.h"
#include "renumber/origin.h"
#include "renumber/pipeline.h"
#include "support/timesreporter.h"

namespace {

using renumber::kIleDeFrance;
using renumber::kProvince;

// The text is a view, which owns nothing; the corpus points it at string literals, which live as
// long as the program.
struct Typed {
    std::string_view text;  // Windows-1252, as the box hands it over
    std::uint8_t origin;
};

// Every rule at least once, written as users type them.
const std::vector<Typed> kCorpus = {
    {"11", kProvince}, {"16", kIleDeFrance}, {"19", kProvince}, {"17", kProvince},
    {"45 67 89 01", kIleDeFrance}, {"45 67 89 01", kProvince}, {"20.12.34.56", kProvince},
    {"20 12 34 56", kIleDeFrance}, {"52 12 34 56", kProvince}, {"07 12 34 56", kIleDeFrance},
    {"05 12 34 56", kProvince}, {"36 12 34 56", kIleDeFrance}, {"36 32 12 34", kProvince},
    {"36 33 12 34", kIleDeFrance}, {"36 63 12 34", kProvince}, {"51 01 23 45", kIleDeFrance},
    {"49 97 12 34", kIleDeFrance}, {"58 11 23 45", kProvince}, {"40 10 12 34", kProvince},
    {"72 03 12 34", kProvince}, {"79 97 12 34", kProvince}, {"83 03 12 34", kProvince},
    {"88 77 12 34", kProvince}, {"89 99 12 34", kProvince}, {"91 01 12 34", kProvince},
    {"91 36 12 34", kProvince}, {"57 90 12 34", kProvince}, {"1 45 67 89 01", kProvince},
    {"16 20 12 34 56", kIleDeFrance}, {"16 1 45 67 89 01", kProvince},
    {"01 45 67 89 01", kProvince}, {"19 590 12 34 56", kProvince},
    {"19 44 12 34 56 78 9", kIleDeFrance}, {"+33 4 56 78 90 1", kIleDeFrance},
    {"33 20 12 34 56", kProvince}, {"33 1 45 67 89 01", kProvince},
    {"33 2 45 67 89 00", kProvince}, {"t\xE9l. 02-35-12-34-56", kProvince},
};

// Each iteration converts one entry and moves to the next, so the reported time is an average over
// the mix of the corpus, not the cost of one kind of number.
void Pipeline(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const Typed& typed = kCorpus[i];
        // Without this the compiler could drop a conversion whose result nobody reads.
        benchmark::DoNotOptimize(renumber::ConvertForDisplay(typed.text, typed.origin));
        // Wraps by comparison, which keeps a division out of the timed loop: with 38 entries, i
        // goes from 0 to 37 and back to 0.
        i = i + 1 == kCorpus.size() ? 0 : i + 1;
    }
}

// The new numbers of the corpus, for libphonenumber to read back.
std::vector<std::string> NewNumbers() {
    std::vector<std::string> numbers;
    for (const Typed& typed : kCorpus) {
        const renumber::ShortText shown = renumber::ConvertForDisplay(typed.text, typed.origin);
        // Entries answered with the message are left out, so the list can be shorter than the
        // corpus. The text is copied into a string because shown ends with this turn of the loop.
        if (shown != renumber::kUnrecognisedMessage) numbers.emplace_back(shown.View());
    }
    return numbers;
}

void LibPhoneNumber(benchmark::State& state) {
    using i18n::phonenumbers::PhoneNumberUtil;
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    // Built before the timed loop, so that the conversions are not charged to libphonenumber. The
    // loop reads numbers[0] at once and therefore needs at least one recognised entry.
    const std::vector<std::string> numbers = NewNumbers();
    std::size_t i = 0;
    for (auto _ : state) {
        // Both objects are new in each iteration, so the time includes making and destroying them.
        i18n::phonenumbers::PhoneNumber parsed;
        std::string formatted;
        // "FR" is the region assumed for a number written without an international prefix.
        util.Parse(numbers[i], "FR", &parsed);
        util.Format(parsed, PhoneNumberUtil::NATIONAL, &formatted);
        benchmark::DoNotOptimize(formatted);
        i = i + 1 == numbers.size() ? 0 : i + 1;
    }
}

BENCHMARK(Pipeline);
BENCHMARK(LibPhoneNumber);

// Takes the difference of two readings of the counter, so allocations made earlier do not matter.
// 1000 rounds of 38 entries make 38,000 conversions: one allocation in each would give 1, while a
// single one on first use would give about 0.00003.
double AllocationsPerConversion() {
    constexpr int kRounds = 1000;
    const std::size_t before = HeapAllocations();
    for (int round = 0; round < kRounds; ++round)
        for (const Typed& typed : kCorpus)
            benchmark::DoNotOptimize(renumber::ConvertForDisplay(typed.text, typed.origin));
    return static_cast<double>(HeapAllocations() - before) /
           static_cast<double>(kRounds * kCorpus.size());
}

}  // namespace

int main(int argc, char** argv) {
    TTimesReporter reporter;
    // Must come before the calls to Time, which find only what the reporter has recorded. A
    // benchmark left out by the command line's filter reads as 0.
    RunBenchmarks(argc, argv, reporter);
    const double ours = reporter.Time("Pipeline");
    const double theirs = reporter.Time("LibPhoneNumber");
    std::printf("pipeline: %.1f ns per number\n", ours);
    std::printf("libphonenumber parse and format: %.1f ns per number\n", theirs);
    // Above 1 the pipeline is the faster: 50 ns against 1000 ns prints 20. The test avoids
    // dividing by zero when Pipeline was not run.
    std::printf("speed ratio over libphonenumber: %.0f\n", ours > 0 ? theirs / ours : 0.0);
    // Measured here, outside the benchmark library, so the figure does not depend on which
    // benchmarks were selected.
    std::printf("heap allocations per conversion: %g\n", AllocationsPerConversion());
    return 0;
}
