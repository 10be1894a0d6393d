#include "edit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
}

void TEdit::SetText(const QString& text) {
    setText(text);
    // Qt leaves the cursor at the end, which scrolls a long text's start away.
    setCursorPosition(0);
}

void TEdit::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) resize(width(), sizeHint().height());
}
