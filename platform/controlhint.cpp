/*
 * Keeps both hint settings on the widget itself, so no separate table has to follow its lifetime.
 */
#include "controlhint.h"

#include <QVariant>
#include <QWidget>

#include "hintwindow.h"

namespace {
constexpr const char* kShowHint = "ShowHint";
}

QString ControlHint(const QWidget* control) { return control->toolTip(); }

void SetControlHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setAccessibleDescription(HintDisplayText(hint));
}

// Where the property was never set, the invalid QVariant reads as false.
bool ControlShowHint(const QWidget* control) { return control->property(kShowHint).toBool(); }

void SetControlShowHint(QWidget* control, bool show) { control->setProperty(kShowHint, show); }
