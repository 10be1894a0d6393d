#pragma once
// A titled group of radio buttons, one per item, laid out in Columns columns
// filled top to bottom. ItemIndex is the selected item (-1: none). OnClick
// fires when the selection changes, by mouse, arrow keys or the program;
// choosing the item already selected fires nothing. Only the selected button
// is a tab stop; the arrow keys move the selection, wrapping round. The
// caption's & marks the letter that, with Alt, takes the focus to the
// selected item; assistive technology is told the caption without the
// spaces around it.
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ title WRITE SetCaption)
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TRadioGroup(QWidget* parent);

    void SetCaption(const QString& caption);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    QRadioButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

signals:
    void OnClick(QObject* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeButtons();
    void UpdateButtons();
    void MoveSelection(int step);

    QStringList items_;
    std::vector<QRadioButton*> buttons_;
    int columns_ = 1;
    int itemIndex_ = -1;
};
