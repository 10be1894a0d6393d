#include "changelist.h"

#include <algorithm>
#include <limits>

namespace convert {
namespace {

template <typename Narrow>
Narrow Saturated(std::uint64_t value) {
    return static_cast<Narrow>(std::min<std::uint64_t>(value, std::numeric_limits<Narrow>::max()));
}

}  // namespace

// A number's texts are a few dozen bytes; the longest a mode tells is a
// vCard property's value, of a few kilobytes.
std::uint16_t ChangeList::Store(std::string_view text) {
    const auto size = Saturated<std::uint16_t>(text.size());
    texts_.append(text.substr(0, size));
    return size;
}

void ChangeList::AddChange(const Rewrite& rewrite) {
    Change change{rewrite.line, rewrite.offset, texts_.size(), Saturated<std::uint32_t>(rewrite.column),
                  Saturated<std::uint32_t>(rewrite.length), 0, 0, 0, KindOfNewNumber(rewrite.after)};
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
    const std::uint64_t at = texts_.size();
    lefts_.push_back({line, at, Store(text), why});
}

void ChangeList::Append(ChangeList& more) {
    const std::uint64_t shift = texts_.size();
    texts_ += more.texts_;
    for (Change change : more.changes_) {
        change.texts += shift;
        changes_.push_back(change);
    }
    for (Left left : more.lefts_) {
        left.text += shift;
        lefts_.push_back(left);
    }
    more.Clear();
}

void ChangeList::Clear() {
    changes_.clear();
    lefts_.clear();
    texts_.clear();
}

}  // namespace convert
