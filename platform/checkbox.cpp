/*
 * Passes Qt's clicked signal, which setChecked does not send, on as OnClick.
 */
#include "checkbox.h"

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::clicked, this, [this] { emit OnClick(this); });
}
