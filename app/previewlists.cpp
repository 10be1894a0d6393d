#include "previewlists.h"

#include "convert/reasontext.h"

namespace {

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int Rows(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, INT_MAX)); }

QVariant Header(int section, Qt::Orientation orientation, int role, const QStringList& names) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= names.size()) return {};
    return names.at(section);
}

}  // namespace

TPreviewLists::TPreviewLists() : changes_(new TChangeModel(*this)), lefts_(new TLeftModel(*this)) {
    changes_->setParent(this);
    lefts_->setParent(this);
}

TPreviewLists::~TPreviewLists() = default;

void TPreviewLists::Append(convert::ChangeList& batch) {
    const int changes = Rows(list_.Changes());
    const int lefts = Rows(list_.Lefts());
    const int newChanges = Rows(batch.Changes());
    const int newLefts = Rows(batch.Lefts());
    if (newChanges > 0) changes_->beginInsertRows({}, changes, changes + newChanges - 1);
    if (newLefts > 0) lefts_->beginInsertRows({}, lefts, lefts + newLefts - 1);
    list_.Append(batch);
    ticked_.resize(list_.Changes(), true);
    tickedCount_ += static_cast<std::size_t>(newChanges);
    if (newLefts > 0) lefts_->endInsertRows();
    if (newChanges > 0) changes_->endInsertRows();
    if (newChanges > 0) emit TicksChanged();
}

void TPreviewLists::Clear() {
    changes_->beginResetModel();
    lefts_->beginResetModel();
    list_.Clear();
    ticked_.clear();
    tickedCount_ = 0;
    lefts_->endResetModel();
    changes_->endResetModel();
    emit TicksChanged();
}

void TPreviewLists::SetTicked(std::size_t row, bool ticked) {
    if (row >= ticked_.size() || ticked_[row] == ticked) return;
    ticked_[row] = ticked;
    tickedCount_ = ticked ? tickedCount_ + 1 : tickedCount_ - 1;
    const int at = static_cast<int>(row);
    emit changes_->dataChanged(changes_->index(at, 0), changes_->index(at, 0));
    emit TicksChanged();
}

TChangeModel::TChangeModel(TPreviewLists& lists) : lists_(lists) {}

int TChangeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows(lists_.List().Changes());
}

int TChangeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant TChangeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const convert::ChangeList& list = lists_.List();
    const convert::ChangeList::Change& change = list.ChangeAt(row);
    const bool ticked = lists_.Ticked()[row];
    if (role == Qt::CheckStateRole && index.column() == 0) return ticked ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::AccessibleTextRole && index.column() == 0) return Sentence(change, ticked);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0: return QString::number(change.line);
        case 1: return Utf8(list.Before(change));
        case 2: return Utf8(list.After(change));
        case 3: return Utf8(convert::ChangeKindText(change.kind));
    }
    return {};
}

QString TChangeModel::Sentence(const convert::ChangeList::Change& change, bool ticked) const {
    const convert::ChangeList& list = lists_.List();
    return QStringLiteral("Ligne %1 : %2 devient %3, %4, %5")
        .arg(change.line)
        .arg(Utf8(list.Before(change)), Utf8(list.After(change)), Utf8(convert::ChangeKindText(change.kind)),
             ticked ? QStringLiteral("coch\u00e9") : QStringLiteral("non coch\u00e9"));
}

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

int TLeftModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows(lists_.List().Lefts()); }

int TLeftModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant TLeftModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const convert::ChangeList& list = lists_.List();
    const convert::ChangeList::Left& left = list.LeftAt(static_cast<std::size_t>(index.row()));
    const QString text = Utf8(list.TextOf(left));
    const QString why = Utf8(convert::ReasonText(left.why));
    if (role == Qt::AccessibleTextRole && index.column() == 0)
        return QStringLiteral("Ligne %1 : %2, %3").arg(left.line).arg(text, why);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0: return QString::number(left.line);
        case 1: return text;
        case 2: return why;
    }
    return {};
}

QVariant TLeftModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList names{QStringLiteral("Ligne"), QStringLiteral("Texte"), QStringLiteral("Raison")};
    return Header(section, orientation, role, names);
}
