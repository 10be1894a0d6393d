#include "edit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
}

void TEdit::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) resize(width(), sizeHint().height());
}
