#pragma once
// Reads a form description (Qt Designer's .ui vocabulary) onto a form.
//
// The root <widget> names the form's class; nested <widget class= name=>
// elements make controls, <object class= name=> non-visual components owned
// by the form, each from the component registry, in document order, and each
// is stored in the form's published field (Q_PROPERTY) of the same name.
// <property> elements are applied in document order: <number>, <string>,
// <bool>, <enum>, <set>, <rect> (geometry), <stringlist>, <font>, <pixmap>
// (a bitmap's resource path, read with its versions: LoadPicture), <cstring>
// (a component of the form, resolved once all exist) and <slot> (an event
// bound to the form's handler of that name, a slot taking the sender). A <font> (family, height, color, bold, italic,
// underline, strikeout) is a TFont, copied by a component's Font property.
// Positions, sizes and the pixel heights of controls' fonts are scaled from
// the design resolution to the form's. TabOrder values order the focus chain.
// An enumerated property takes only one of its values (<enum> by name or
// number, <number>), and a number must fit a property narrower than int: the
// description is refused otherwise, naming the value and the property.
#include <QString>

class TForm;

// The empty text on success, otherwise what is wrong and where.
QString ReadForm(TForm& form, const QString& resourcePath);
