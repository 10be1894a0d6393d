/*
 * Serves two flat tables, changes and numbers left, out of batches that stay as they arrived
 * rather than being copied into one list. Running totals per batch turn a table row into a batch
 * and a place in it, and both models look their rows up that way on each request for a cell. The
 * batches are shared by the two models, so Append and Clear announce the update of both before
 * touching the data and close it afterwards. Ticks live beside the batches, one per change row,
 * with their number kept in step.
 */
#include "previewlists.h"

#include <algorithm>

#include "stored/changekind.h"
#include "stored/reasontext.h"

namespace {

// The length goes along with the pointer because a string_view need not end in a null character.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Qt counts model rows in int, so a larger count is cut to INT_MAX instead of wrapping to a
// negative one.
int Rows(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, INT_MAX)); }

// Told by its digits when shown, so that reading a file costs it nothing.
QString Kind(const TPreviewLists::TRow<convert::ChangeList::Change>& change) {
    return Utf8(convert::ChangeKindText(convert::KindOfNewNumber(change.list->After(*change.entry))));
}

QVariant Header(int section, Qt::Orientation orientation, int role, const QStringList& names) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= names.size()) return {};
    return names.at(section);
}

}  // namespace

// Each model keeps a reference to these lists and becomes their child, so Qt deletes it with them
// and no delete is written here.
TPreviewLists::TPreviewLists() : changes_(new TChangeModel(*this)), lefts_(new TLeftModel(*this)) {
    changes_->setParent(this);
    lefts_->setParent(this);
}

TPreviewLists::~TPreviewLists() = default;

namespace {

// The batch that holds the row, by the counts up to each batch, and the
// row's place in it.
std::pair<std::size_t, std::size_t> Place(const std::vector<std::size_t>& ends, std::size_t row) {
    // The first total greater than the row marks its batch. With totals 3, 3, 5, row 3 skips the
    // second batch, which adds no rows, and gives batch 2, place 3 - 3 = 0. The row must be below
    // the last total: nothing here checks it, and a larger one would index past the batches.
    const auto batch = static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), row) - ends.begin());
    return {batch, row - (batch == 0 ? 0 : ends[batch - 1])};
}

}  // namespace

TPreviewLists::TRow<convert::ChangeList::Change> TPreviewLists::ChangeRow(std::size_t row) const {
    const auto [batch, index] = Place(changeEnds_, row);
    return {batches_[batch].get(), &batches_[batch]->ChangeAt(index)};
}

TPreviewLists::TRow<convert::ChangeList::Left> TPreviewLists::LeftRow(std::size_t row) const {
    const auto [batch, index] = Place(leftEnds_, row);
    return {batches_[batch].get(), &batches_[batch]->LeftAt(index)};
}

// Both totals get an entry even when the batch has no rows of that sort, so one index serves
// batches_, changeEnds_ and leftEnds_ alike.
void TPreviewLists::Append(TBatch batch) {
    const int changes = Rows(ChangeCount());
    const int lefts = Rows(LeftCount());
    const int newChanges = Rows(batch->Changes());
    const int newLefts = Rows(batch->Lefts());
    // The first rows of an empty table go in as a model reset, later ones as an insertion whose
    // last row is inclusive: 2 rows after 3 are announced as 3 to 4. A table that gains nothing is
    // told nothing.
    const bool resetChanges = changes == 0 && newChanges > 0;
    const bool resetLefts = lefts == 0 && newLefts > 0;
    if (resetChanges) changes_->beginResetModel();
    else if (newChanges > 0) changes_->beginInsertRows({}, changes, changes + newChanges - 1);
    if (resetLefts) lefts_->beginResetModel();
    else if (newLefts > 0) lefts_->beginInsertRows({}, lefts, lefts + newLefts - 1);
    // ChangeCount() is still the old total here, as it reads the last entry before the new one is
    // pushed.
    changeEnds_.push_back(ChangeCount() + batch->Changes());
    leftEnds_.push_back(LeftCount() + batch->Lefts());
    batches_.push_back(std::move(batch));
    // This must follow the push above, since ChangeCount() now includes the new rows. Growing the
    // vector leaves the user's earlier choices alone and ticks just the added rows.
    ticked_.resize(ChangeCount(), true);
    tickedCount_ += static_cast<std::size_t>(newChanges);
    if (resetLefts) lefts_->endResetModel();
    else if (newLefts > 0) lefts_->endInsertRows();
    if (resetChanges) changes_->endResetModel();
    else if (newChanges > 0) changes_->endInsertRows();
    // Sent once both models are consistent again, so a slot may read the counts and rows at once.
    if (newChanges > 0) emit TicksChanged();
}

// Both models are reset together because they read the same batches; a view must not ask for a row
// between the clearing and the end of the reset.
void TPreviewLists::Clear() {
    changes_->beginResetModel();
    lefts_->beginResetModel();
    batches_.clear();
    changeEnds_.clear();
    leftEnds_.clear();
    ticked_.clear();
    tickedCount_ = 0;
    lefts_->endResetModel();
    changes_->endResetModel();
    emit TicksChanged();
}

void TPreviewLists::SetTicked(std::size_t row, bool ticked) {
    // A row past the end or a tick that would not change stops here, which keeps tickedCount_
    // equal to the number of true entries and sends no needless signal.
    if (row >= ticked_.size() || ticked_[row] == ticked) return;
    ticked_[row] = ticked;
    tickedCount_ = ticked ? tickedCount_ + 1 : tickedCount_ - 1;
    const int at = static_cast<int>(row);
    // The first column alone is refreshed: it holds the box and the spoken sentence, the two
    // things that depend on the tick.
    emit changes_->dataChanged(changes_->index(at, 0), changes_->index(at, 0));
    emit TicksChanged();
}

TChangeModel::TChangeModel(TPreviewLists& lists) : lists_(lists) {}

// A valid parent is a cell of the table, which has no children, hence 0 rows; the same goes for
// columns.
int TChangeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows(lists_.ChangeCount()); }

int TChangeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant TChangeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const TPreviewLists::TRow<convert::ChangeList::Change> change = lists_.ChangeRow(row);
    const bool ticked = lists_.Ticked()[row];
    // The box and the spoken sentence are answered before the test for the display role, which
    // would otherwise turn them away.
    if (role == Qt::CheckStateRole && index.column() == 0) return ticked ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::AccessibleTextRole && index.column() == 0) return Sentence(change, ticked);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0: return QString::number(change.entry->line);
        case 1: return Utf8(change.list->Before(*change.entry));
        case 2: return Utf8(change.list->After(*change.entry));
        case 3: return Kind(change);
    }
    return {};
}

// The line number is filled in first, then the four texts in a single arg call, so that a "%3"
// inside a text from the file is not taken for a place to fill.
QString TChangeModel::Sentence(const TPreviewLists::TRow<convert::ChangeList::Change>& change, bool ticked) const {
    return QStringLiteral("Ligne %1 : %2 devient %3, %4, %5")
        .arg(change.entry->line)
        .arg(Utf8(change.list->Before(*change.entry)), Utf8(change.list->After(*change.entry)), Kind(change),
             ticked ? QStringLiteral("coch\u00e9") : QStringLiteral("non coch\u00e9"));
}

// Any value other than Qt::Checked, a partial check included, unticks the row. Returns true even
// when the tick already had that value.
bool TChangeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole) return false;
    lists_.SetTicked(static_cast<std::size_t>(index.row()), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags TChangeModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant TChangeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList names{QStringLiteral("Ligne"), QStringLiteral("Ancien texte"),
                                   QStringLiteral("Nouveau texte"), QStringLiteral("Genre")};
    return Header(section, orientation, role, names);
}

TLeftModel::TLeftModel(TPreviewLists& lists) : lists_(lists) {}

int TLeftModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows(lists_.LeftCount()); }

int TLeftModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

// Rows here come from the same batches as the changes but through their own totals, so a row
// number of one table means nothing in the other.
QVariant TLeftModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TPreviewLists::TRow<convert::ChangeList::Left> left = lists_.LeftRow(static_cast<std::size_t>(index.row()));
    const QString text = Utf8(left.list->TextOf(*left.entry));
    const QString why = Utf8(convert::ReasonText(left.entry->why));
    if (role == Qt::AccessibleTextRole && index.column() == 0)
        return QStringLiteral("Ligne %1 : %2, %3").arg(left.entry->line).arg(text, why);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0: return QString::number(left.entry->line);
        case 1: return text;
        case 2: return why;
    }
    return {};
}

QVariant TLeftModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList names{QStringLiteral("Ligne"), QStringLiteral("Texte"), QStringLiteral("Raison")};
    return Header(section, orientation, role, names);
}
