#pragma once
// The lists a preview shows, as models for list views: every change, each
// with its box to tick (all ticked at first), and every number left with
// why. Both read one list of changes, which grows batch by batch as the file
// is read. Each row's first cell reads out, to assistive technology, the
// whole row as a sentence.
#include <QAbstractTableModel>
#include <vector>

#include "convert/changelist.h"

class TChangeModel;
class TLeftModel;

class TPreviewLists : public QObject {
    Q_OBJECT

public:
    TPreviewLists();
    ~TPreviewLists() override;

    TChangeModel* Changes() const { return changes_; }
    TLeftModel* Lefts() const { return lefts_; }
    const convert::ChangeList& List() const { return list_; }
    const std::vector<bool>& Ticked() const { return ticked_; }
    std::size_t TickedCount() const { return tickedCount_; }

    // Takes the batch's rows after those shown, and leaves the batch empty.
    void Append(convert::ChangeList& batch);
    void Clear();
    void SetTicked(std::size_t row, bool ticked);

signals:
    void TicksChanged();

private:
    convert::ChangeList list_;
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
    QString Sentence(const convert::ChangeList::Change& change, bool ticked) const;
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
