#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "blockrecord.h"

namespace convert {

// What a conversion told, kept to be told again later, in the same order:
// a worker's, for the writer to tell once the blocks before are written.
class RecordedEvents : public BlockRecord {
public:
    void Rewritten(const Rewrite& rewrite) override;
    void Unconverted(std::uint64_t line, std::string_view text, Reason why) override;
    void Converted(std::uint64_t count) override { converted_ += count; }
    void Cut(std::uint64_t line, std::uint64_t characters) override;

    void Tell(Observer& observer) const;
    void Clear() override;

private:
    enum Kind : std::uint8_t { evRewritten, evUnconverted, evCut };
    // The texts lie one after another in texts_.
    struct Event {
        Kind kind;
        Reason why;
        std::uint64_t line;
        std::uint64_t column;      // of a rewrite
        std::uint64_t offset;      // of a rewrite; the characters of a cut
        std::size_t length;
        std::size_t texts[3];      // the lengths of before, after and written
    };

    std::size_t Keep(std::string_view text);

    std::vector<Event> events_;
    std::string texts_;
    std::uint64_t converted_ = 0;
};

}  // namespace convert
