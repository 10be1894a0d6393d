#pragma once
// Which class a form description's class name makes. The standard controls
// are known from the start; other components (non-visual ones included) are
// registered by their module's start-up. A factory makes the object with the
// given parent: the containing control, or the form for a non-visual one.
#include <QString>

class QObject;
class QWidget;

using TComponentFactory = QObject* (*)(QWidget* parent);

void RegisterComponentClass(const QString& className, TComponentFactory factory);
// Null for an unknown class name.
TComponentFactory FindComponentClass(const QString& className);
