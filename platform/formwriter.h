#pragma once
// Writes the form description of a component: a <widget> or, for a component
// that is no control, an <object> element with its class and name, then its
// properties (those it adds to QObject) in declaration order, each left out
// when it holds its form default. Values are written as <number>, <bool>,
// <enum> (by the enumeration's value name) or <font>. A class names a
// property's form default with Q_CLASSINFO("FormDefault:<property>", text),
// the text as written: a number, "true"/"false" or a value name.
#include <QString>

class QObject;
class QXmlStreamWriter;

QString WriteComponent(const QObject& component);
void WriteComponent(QXmlStreamWriter& writer, const QObject& component);
