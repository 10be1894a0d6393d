#pragma once
// A control's hint and its ShowHint switch. The hint text is the widget's
// tool tip (so Qt says when it is due) and, with its line breaks as a screen
// reader knows them, its accessible description; ShowHint is a dynamic
// property of the widget.
#include <QString>

class QWidget;

QString ControlHint(const QWidget* control);
void SetControlHint(QWidget* control, const QString& hint);
bool ControlShowHint(const QWidget* control);
void SetControlShowHint(QWidget* control, bool show);
