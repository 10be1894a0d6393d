/*
 * Sets up a table as a list of whole rows and adds three things: unfocused text kept readable,
 * column widths scaled to the form, and Space as the key for a row's box. The text colour is
 * corrected at construction and again after each palette change.
 */
#include "listview.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "contrast.h"
#include "form.h"

TListView::TListView(QWidget* parent) : QTableView(parent) {
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    KeepInactiveTextReadable();
}

void TListView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) KeepInactiveTextReadable();
}

// Dark styles grey an unfocused list's text to under a reading contrast.
void TListView::KeepInactiveTextReadable() {
    QPalette shown = palette();
    const QColor readable = ReadableColor(shown.color(QPalette::Inactive, QPalette::Text),
                                          shown.color(QPalette::Inactive, QPalette::Base),
                                          shown.color(QPalette::Active, QPalette::Text));
    shown.setColor(QPalette::Inactive, QPalette::Text, readable);
    // setPalette sends a PaletteChange, which leads back here through changeEvent; setting only a
    // palette that differs ends the loop.
    if (shown != palette()) setPalette(shown);
}

void TListView::SetColumnWidths(std::initializer_list<int> widths) {
    const auto* form = qobject_cast<const TForm*>(window());
    int column = 0;
    // Widths go to the columns from 0 on; they stay unscaled if the list's window is not a TForm.
    for (const int width : widths) setColumnWidth(column++, form ? form->Scaling().Scale(width) : width);
}

// Whichever cell of the row is current.
void TListView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex box = currentIndex().siblingAtColumn(0);
    const bool space = event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
    // The index is tested before model() is used, since a list without a model has no valid
    // current index.
    if (!space || !box.isValid() || !(model()->flags(box) & Qt::ItemIsUserCheckable))
        return QTableView::keyPressEvent(event);
    const bool ticked = box.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    // A partially checked box counts as not ticked, and so becomes checked.
    model()->setData(box, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    event->accept();
}
