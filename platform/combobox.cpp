/*
 * Remembers the chosen index, because Qt sends activated even when the user picks the current item
 * again; only a different index becomes OnChange. Changes made by the program update the
 * remembered index silently.
 */
#include "combobox.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == chosen_) return;
        chosen_ = index;
        emit OnChange(this);
    });
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items.append(itemText(i));
    return items;
}

void TComboBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
    // Qt makes the first item added to an empty box current, so this is normally 0, or -1 for an
    // empty list.
    chosen_ = currentIndex();
}

void TComboBox::SetItemIndex(int index) {
    setCurrentIndex(index);
    // Read back rather than copied from index, since Qt turns an index out of range into -1.
    chosen_ = currentIndex();
}
