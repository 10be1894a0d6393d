#include "listview.h"

#include <QHeaderView>

#include "form.h"

TListView::TListView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
}

void TListView::SetColumnWidths(std::initializer_list<int> widths) {
    const auto* form = qobject_cast<const TForm*>(window());
    int column = 0;
    for (const int width : widths) setColumnWidth(column++, form ? form->Scaling().Scale(width) : width);
}
