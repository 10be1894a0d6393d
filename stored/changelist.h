#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunkedentries.h"
#include "observer.h"

namespace convert {

// The numbers a conversion would write anew and those it would leave, with
// their texts, held compactly so that the list of a file's hundreds of
// thousands stays small and its entries are never copied as it grows: the
// texts lie one after another in blocks of a shared store, an entry's in
// one block.
class ChangeList {
public:
    struct Change {
        std::uint64_t line;
        std::uint64_t offset;  // where its bytes lie in the text the modes read
        std::uint64_t texts;   // where its texts begin in the store
        std::uint32_t column;
        std::uint32_t length;
        std::uint16_t beforeSize;
        std::uint16_t afterSize;
        std::uint16_t writtenSize;  // 0: what is written is the new text
    };
    struct Left {
        std::uint64_t line;
        std::uint64_t text;
        std::uint16_t size;
        Reason why;
    };

    void AddChange(const Rewrite& rewrite);
    void AddLeft(std::uint64_t line, std::string_view text, Reason why);
    // Adds more's numbers after these, in their order; an rvalue's texts
    // are taken rather than copied.
    void Append(const ChangeList& more);
    void Append(ChangeList&& more);
    void Clear();

    std::size_t Changes() const { return changes_.size(); }
    std::size_t Lefts() const { return lefts_.size(); }
    const Change& ChangeAt(std::size_t index) const { return changes_[index]; }
    const Left& LeftAt(std::size_t index) const { return lefts_[index]; }

    std::string_view Before(const Change& change) const { return Text(change.texts, change.beforeSize); }
    std::string_view After(const Change& change) const {
        return Text(change.texts + change.beforeSize, change.afterSize);
    }
    std::string_view Written(const Change& change) const;
    std::string_view TextOf(const Left& left) const { return Text(left.text, left.size); }

private:
    static constexpr std::size_t kBlock = 64 * 1024;

    std::string_view Text(std::uint64_t at, std::size_t size) const {
        return std::string_view(blocks_[at / kBlock]).substr(at % kBlock, size);
    }
    // Where texts of so many bytes in all go, in one block.
    std::uint64_t Room(std::size_t size);
    std::uint16_t Store(std::string_view text);
    // more's entries, their texts now shift bytes further in the store.
    void AppendEntries(const ChangeList& more, std::uint64_t shift);

    ChunkedEntries<Change> changes_;
    ChunkedEntries<Left> lefts_;
    std::vector<std::string> blocks_;
};

}  // namespace convert
