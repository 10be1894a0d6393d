#pragma once
// A list of rows in columns, read from a model (a report view): every row
// one line of one height, so that hundreds of thousands come and scroll at
// once; a row is chosen whole, the arrow, page and Home/End keys move
// through them, Tab leaves the list, and Space ticks or unticks a row's box
// where the model gives one. The column headers are the model's; the last
// column takes the room left. A list without the focus reads as well as one
// with it, whatever the style greys.
#include <QTableView>

class TListView : public QTableView {
    Q_OBJECT

public:
    explicit TListView(QWidget* parent);

    // The widths of the columns, at the form's design resolution.
    void SetColumnWidths(std::initializer_list<int> widths);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KeepInactiveTextReadable();
};
