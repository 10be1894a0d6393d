/*
 * Keeps entries of fixed size whose texts sit in shared blocks; an entry's position counts kBlock
 * for each block before its own. Adding asks Room for a place first, then stores the texts back to
 * back as before, after, written, the order the accessors count on. Joining lists shifts the
 * other's positions by whole blocks. Views handed out point into the blocks, so adding to or
 * clearing the list can invalidate them.
 */
#include "changelist.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace convert {
namespace {

template <typename Narrow>
Narrow Saturated(std::uint64_t value) {
    return static_cast<Narrow>(std::min<std::uint64_t>(value, std::numeric_limits<Narrow>::max()));
}

}  // namespace

// With two blocks, the last holding 100 bytes, 50 more go at 65536 + 100 = 65636; had it held
// 65500, a third block would open and the place be 131072.
std::uint64_t ChangeList::Room(std::size_t size) {
    // Each grows as it fills: a worker's list of a few numbers stays small
    // when it joins another.
    if (blocks_.empty() || blocks_.back().size() + size > kBlock) blocks_.emplace_back();
    return (blocks_.size() - 1) * kBlock + blocks_.back().size();
}

// A number's texts are a few dozen bytes; the longest a mode tells is a
// vCard property's value, of a few kilobytes.
std::uint16_t ChangeList::Store(std::string_view text) {
    // A text of 70000 bytes keeps its first 65535, so the size returned matches what was appended.
    const auto size = Saturated<std::uint16_t>(text.size());
    blocks_.back().append(text.substr(0, size));
    return size;
}

void ChangeList::AddChange(const Rewrite& rewrite) {
    const std::size_t written = rewrite.written == rewrite.after ? 0 : rewrite.written.size();
    const std::uint64_t at = Room(std::min<std::size_t>(rewrite.before.size() + rewrite.after.size() + written, kBlock));
    Change change{rewrite.line, rewrite.offset, at, Saturated<std::uint32_t>(rewrite.column),
                  Saturated<std::uint32_t>(rewrite.length), 0, 0, 0};
    change.beforeSize = Store(rewrite.before);
    change.afterSize = Store(rewrite.after);
    if (rewrite.written != rewrite.after) change.writtenSize = Store(rewrite.written);
    changes_.push_back(change);
}

std::string_view ChangeList::Written(const Change& change) const {
    if (change.writtenSize == 0) return After(change);
    return Text(change.texts + change.beforeSize + change.afterSize, change.writtenSize);
}

void ChangeList::AddLeft(std::uint64_t line, std::string_view text, Reason why) {
    const std::uint64_t at = Room(std::min(text.size(), kBlock));
    lefts_.push_back({line, at, Store(text), why});
}

void ChangeList::Append(const ChangeList& more) {
    // Must be taken before the insert: with two blocks here it is 131072, and more's text at 10 is
    // then found at 131082.
    const std::uint64_t shift = blocks_.size() * kBlock;
    blocks_.insert(blocks_.end(), more.blocks_.begin(), more.blocks_.end());
    AppendEntries(more, shift);
}

void ChangeList::Append(ChangeList&& more) {
    const std::uint64_t shift = blocks_.size() * kBlock;
    blocks_.insert(blocks_.end(), std::make_move_iterator(more.blocks_.begin()),
                   std::make_move_iterator(more.blocks_.end()));
    AppendEntries(more, shift);
    // The strings were moved from, so more's entries no longer have their texts and go too.
    more.Clear();
}

void ChangeList::AppendEntries(const ChangeList& more, std::uint64_t shift) {
    more.changes_.ForEach([&](Change change) {
        change.texts += shift;
        changes_.push_back(change);
    });
    more.lefts_.ForEach([&](Left left) {
        left.text += shift;
        lefts_.push_back(left);
    });
}

void ChangeList::Clear() {
    changes_.clear();
    lefts_.clear();
    blocks_.clear();
}

}  // namespace convert
