#pragma once
// The lists a preview shows, as models for list views: every change, each
// with its box to tick (all ticked at first), and every number left with
// why. Both read one list of changes, which grows batch by batch as the file
// is read. Each row's first cell reads out, to assistive technology, the
// whole row as a sentence.
#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "stored/changelist.h"

class TChangeModel;
class TLeftModel;

class TPreviewLists : public QObject {
    Q_OBJECT

public:
    // The lists grow by whole batches, kept as they came, so that taking one
    // costs the interface thread nothing of its size.
    using TBatch = std::shared_ptr<const convert::ChangeList>;
    template <typename Entry>
    struct TRow {
        const convert::ChangeList* list;  // which holds its texts
        const Entry* entry;
    };

    TPreviewLists();
    ~TPreviewLists() override;

    TChangeModel* Changes() const { return changes_; }
    TLeftModel* Lefts() const { return lefts_; }
    std::size_t ChangeCount() const { return changeEnds_.empty() ? 0 : changeEnds_.back(); }
    std::size_t LeftCount() const { return leftEnds_.empty() ? 0 : leftEnds_.back(); }
    TRow<convert::ChangeList::Change> ChangeRow(std::size_t row) const;
    TRow<convert::ChangeList::Left> LeftRow(std::size_t row) const;
    const std::vector<TBatch>& Batches() const { return batches_; }
    const std::vector<bool>& Ticked() const { return ticked_; }
    std::size_t TickedCount() const { return tickedCount_; }

    // Takes the batch's rows after those shown.
    void Append(TBatch batch);
    void Clear();
    void SetTicked(std::size_t row, bool ticked);

signals:
    void TicksChanged();

private:
    std::vector<TBatch> batches_;
    // How many rows the batches up to each one hold.
    std::vector<std::size_t> changeEnds_;
    std::vector<std::size_t> leftEnds_;
    std::vector<bool> ticked_;
    std::size_t tickedCount_ = 0;
    TChangeModel* changes_;
    TLeftModel* lefts_;
};

// Line, old text, new text, kind of number; the first column ticked or not.
class TChangeModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TChangeModel(TPreviewLists& lists);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    friend class TPreviewLists;
    QString Sentence(const TPreviewLists::TRow<convert::ChangeList::Change>& row, bool ticked) const;
    TPreviewLists& lists_;
};

// Line, text, why it is left.
class TLeftModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TLeftModel(TPreviewLists& lists);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    friend class TPreviewLists;
    TPreviewLists& lists_;
};
