#pragma once
// A control's hint and its ShowHint switch. The hint text is the widget's
// tool tip (so Qt says when it is due) and its accessible description (so a
// screen reader reads it); ShowHint is a dynamic property of the widget.
#include <QString>

class QWidget;

QString ControlHint(const QWidget* control);
void SetControlHint(QWidget* control, const QString& hint);
bool ControlShowHint(const QWidget* control);
void SetControlShowHint(QWidget* control, bool show);
