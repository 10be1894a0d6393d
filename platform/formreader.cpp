/*
 * Builds a form from XML in one forward pass, then finishes what had to wait. ReadBody and
 * ReadComponent call each other to follow the nesting, and ReadValue turns an element into a
 * TValue that Apply either writes at once or puts aside. References, handlers and tab stops
 * collect in lists that Read works through after the last element, since they depend on components
 * that may come later in the text. The first error is kept in error_ and also raised on the XML
 * reader, which ends the nested loops.
 */
#include "formreader.h"

#include <QFile>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QRect>
#include <QXmlStreamReader>
#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "colorident.h"
#include "componentregistry.h"
#include "controlfont.h"
#include "controlhint.h"
#include "font.h"
#include "form.h"
#include "picture.h"

namespace {

enum class TValueKind { Plain, Reference, Handler };

struct TValue {
    QVariant value;
    TValueKind kind = TValueKind::Plain;
};

// A link to make later. For a reference, property is the property to set and name the component it
// points to; for a handler, property is the signal and name the form's slot.
struct TPending {
    QObject* object;
    QString property;
    QString name;
};

struct TTabStop {
    QWidget* control;
    int order;
};

bool IsLength(const QString& name) { return name == u"ClientWidth" || name == u"ClientHeight"; }

// An enumerated property takes one of its values, by name or by number; Qt
// would store any number. Sets of flags are left to Qt.
bool IsValueOf(const QMetaProperty& property, const QVariant& value) {
    if (!property.isEnumType() || property.isFlagType()) return true;
    const QMetaEnum enumeration = property.enumerator();
    bool isNumber = false;
    // The number test also covers text: for BorderStyle, 2 and "2" both find the key bsDialog,
    // while 3 finds none and is refused. "bsDialog" is no number, so it is looked up by name
    // below.
    const int number = value.toInt(&isNumber);
    if (isNumber) return enumeration.valueToKey(number) != nullptr;
    bool known = false;
    enumeration.keyToValue(value.toString().toLatin1().constData(), &known);
    return known;
}

// A number for an integer narrower than int must fit it; Qt would wrap it.
bool FitsNarrowInteger(const QMetaProperty& property, const QVariant& value) {
    switch (property.metaType().id()) {
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort: break;
        default: return true;
    }
    // The round trip shows a loss: 300 for a UChar converts to 44, which is not 300, so it is
    // refused, while 200 comes back as 200 and passes. Text that does not convert fails at once.
    QVariant narrowed = value;
    return narrowed.convert(property.metaType()) && narrowed.toLongLong() == value.toLongLong();
}

// What makes value wrong for property, naming both; empty when nothing does.
QString ValueComplaint(const QMetaProperty& property, const QVariant& value) {
    const char* fault = !IsValueOf(property, value)           ? "is not a value of"
                        : !FitsNarrowInteger(property, value) ? "does not fit"
                                                              : nullptr;
    if (!fault) return {};
    return QStringLiteral("%1 %2 %3").arg(value.toString(), QLatin1String(fault), QLatin1String(property.name()));
}

// Stores a pointer to object in a property typed as a pointer to a QObject
// class, if object is of that class.
bool WritePointer(QObject* target, const QMetaProperty& property, QObject* object) {
    const QMetaObject* pointee = property.metaType().metaObject();
    if (!pointee || !(property.metaType().flags() & QMetaType::PointerToQObject)) return false;
    // This test must come before the write, because the variant below takes the raw pointer under
    // the property's own type without checking the object's class.
    if (!object->metaObject()->inherits(pointee)) return false;
    return property.write(target, QVariant(property.metaType(), &object));
}

class TFormReader {
public:
    TFormReader(TForm& form, QIODevice& device) : form_(form), xml_(&device) {}

    QString Read() {
        if (!xml_.readNextStartElement() || xml_.name() != u"ui") return Fail("not a form description");
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"widget") {
                if (Attribute("class") != QLatin1String(form_.metaObject()->className()))
                    return Fail("the form is of another class");
                form_.setObjectName(Attribute("name"));
                ReadBody(&form_);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // Malformed XML ends the loops without passing through Fail, so the parser's own message
        // is picked up here.
        if (xml_.hasError() && error_.isEmpty()) Fail(xml_.errorString());
        if (error_.isEmpty()) ResolvePending();
        if (error_.isEmpty()) ChainTabOrder(&form_);
        return error_;
    }

private:
    QString Attribute(const char* name) const { return xml_.attributes().value(QLatin1String(name)).toString(); }

    // The first call wins; later ones leave error_ as it is. Raising the error on the parser makes
    // readNextStartElement return false from then on, so the callers need no result to check.
    QString Fail(const QString& what) {
        if (error_.isEmpty()) error_ = QStringLiteral("line %1: %2").arg(xml_.lineNumber()).arg(what);
        xml_.raiseError(what);
        return error_;
    }

    void ReadBody(QObject* object) {
        while (error_.isEmpty() && xml_.readNextStartElement()) {
            if (xml_.name() == u"property") {
                // The attribute must be read before ReadValue moves the parser on to the value
                // element.
                const QString name = Attribute("name");
                const TValue value = ReadValue();
                Apply(object, name, value);
            } else if (xml_.name() == u"widget" || xml_.name() == u"object") {
                ReadComponent(object);
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    void ReadComponent(QObject* container) {
        const QString className = Attribute("class");
        const QString name = Attribute("name");
        const TComponentFactory factory = FindComponentClass(className);
        if (!factory) {
            Fail(QStringLiteral("unknown class %1").arg(className));
            return;
        }
        // A control is created inside the element around it, while a non-visual component gets the
        // form as parent however deeply it is nested. The parser still stands on the start tag
        // here, which ReadBody will leave.
        auto* parent = xml_.name() == u"widget" ? qobject_cast<QWidget*>(container) : &form_;
        QObject* component = factory(parent);
        component->setObjectName(name);
        const QMetaObject* meta = form_.metaObject();
        const int field = meta->indexOfProperty(name.toLatin1().constData());
        // The field is set before the body is read, so the component can already be reached
        // through the form while its properties and children are made. Without a fitting field it
        // is deleted, so that it does not stay behind on the form.
        if (field < 0 || !WritePointer(&form_, meta->property(field), component)) {
            delete component;
            Fail(QStringLiteral("no field %1 of class %2").arg(name, className));
            return;
        }
        ReadBody(component);
    }

    // Leaves the parser at the end of the property element, where ReadBody goes on to the next
    // sibling. Both branches stop at the end of the value element, and the skip at the bottom
    // consumes the rest.
    TValue ReadValue() {
        TValue result;
        if (!xml_.readNextStartElement()) {
            Fail("property without a value");
            return result;
        }
        const QString type = xml_.name().toString();
        if (type == u"rect" || type == u"font" || type == u"stringlist") {
            result.value = ReadCompound(type);
        } else {
            const QString text = xml_.readElementText();
            if (type == u"number") result.value = text.toInt();
            else if (type == u"bool") result.value = text == u"true";
            else if (type == u"pixmap") result.value = QVariant::fromValue(LoadPicture(text));
            else result.value = text;
            if (type == u"cstring") result.kind = TValueKind::Reference;
            if (type == u"slot") result.kind = TValueKind::Handler;
        }
        xml_.skipCurrentElement();  // the end of <property>
        return result;
    }

    QVariant ReadCompound(const QString& type) {
        if (type == u"rect") return ReadRect();
        if (type == u"font") return QVariant::fromValue(ReadFont());
        QStringList list;
        while (xml_.readNextStartElement()) list.append(xml_.readElementText());
        return list;
    }

    QRect ReadRect() {
        QRect rect;
        while (xml_.readNextStartElement()) {
            const QString part = xml_.name().toString();
            const int number = xml_.readElementText().toInt();
            // Moving an edge keeps the size and setting a size keeps the edge, so the parts may
            // come in any order: width 75 and then x 10 gives left 10 and width 75. With setLeft
            // the width would shrink to 65. A part left out stays 0.
            if (part == u"x") rect.moveLeft(number);
            else if (part == u"y") rect.moveTop(number);
            else if (part == u"width") rect.setWidth(number);
            else if (part == u"height") rect.setHeight(number);
        }
        return rect;
    }

    // The font lives as long as the reader; a Font property copies it.
    TFont* ReadFont() {
        // The vector holds pointers, so its growth does not move a font whose address a value
        // already carries.
        auto* font = fonts_.emplace_back(std::make_unique<TFont>()).get();
        TFontStyles style = 0;
        while (xml_.readNextStartElement()) {
            const QString part = xml_.name().toString();
            const QString text = xml_.readElementText();
            // This is zero for an element that is no style, so an unknown one holding "true"
            // changes nothing.
            const TFontStyles flag = part == u"bold"        ? fsBold
                                     : part == u"italic"    ? fsItalic
                                     : part == u"underline" ? fsUnderline
                                     : part == u"strikeout" ? fsStrikeOut
                                                            : 0u;
            if (part == u"family") font->SetName(text);
            else if (part == u"height") font->SetHeight(text.toInt());
            else if (part == u"color") font->SetColor(ColorFromIdent(text).value_or(clWindowText));
            else if (text == u"true") style |= flag;
        }
        font->SetStyle(style);
        return font;
    }

    // Tries postponed links first, then the properties common to controls, then a property
    // declared by the class. The common ones must precede the lookup, since QWidget declares a
    // geometry of its own that would take the rectangle unscaled.
    void Apply(QObject* object, const QString& name, const TValue& value) {
        if (value.kind != TValueKind::Plain) {
            (value.kind == TValueKind::Reference ? references_ : handlers_)
                .push_back({object, name, value.value.toString()});
            return;
        }
        auto* control = qobject_cast<QWidget*>(object);
        if (control && ApplyControlProperty(control, name, value.value)) return;
        const QMetaObject* meta = object->metaObject();
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        if (index < 0) {
            Fail(QStringLiteral("%1 has no property %2").arg(QLatin1String(meta->className()), name));
            return;
        }
        const QMetaProperty property = meta->property(index);
        if (const QString complaint = ValueComplaint(property, value.value); !complaint.isEmpty()) {
            Fail(complaint);
            return;
        }
        const QVariant written = IsLength(name) ? QVariant(form_.Scaling().Scale(value.value.toInt())) : value.value;
        if (!property.write(object, written)) Fail(QStringLiteral("bad value for %1").arg(name));
    }

    // The properties every control has, whatever its class.
    bool ApplyControlProperty(QWidget* control, const QString& name, const QVariant& value) {
        const TScaling& scaling = form_.Scaling();
        if (name == u"geometry") {
            const QRect r = value.toRect();
            control->setGeometry(scaling.Scale(r.x()), scaling.Scale(r.y()), scaling.Scale(r.width()),
                                 scaling.Scale(r.height()));
        } else if (name == u"Font") {
            SetControlFont(control, *value.value<TFont*>(), scaling);
        } else if (name == u"Hint") {
            SetControlHint(control, value.toString());
        } else if (name == u"ShowHint") {
            SetControlShowHint(control, value.toBool());
        } else if (name == u"ParentShowHint" || name == u"ParentFont") {
            // On a class that declares no such property, setProperty stores a dynamic one instead
            // of failing.
            control->setProperty(name.toLatin1().constData(), value.toBool());
        } else if (name == u"Enabled") {
            control->setEnabled(value.toBool());
        } else if (name == u"TabOrder") {
            tabStops_.push_back({control, value.toInt()});
        } else {
            return false;
        }
        return true;
    }

    // Handlers are connected after properties and references have been set, so signals sent while
    // loading do not reach them. A failed link does not stop the loops, but the first message is
    // the one kept.
    void ResolvePending() {
        for (const TPending& reference : references_) {
            const QMetaObject* meta = reference.object->metaObject();
            const int index = meta->indexOfProperty(reference.property.toLatin1().constData());
            QObject* target = form_.findChild<QObject*>(reference.name);
            if (index < 0 || !target || !WritePointer(reference.object, meta->property(index), target))
                Fail(QStringLiteral("cannot set %1 to %2").arg(reference.property, reference.name));
        }
        for (const TPending& handler : handlers_) {
            // OnClick with the handler Button1Click is looked up as OnClick(QObject*) and
            // Button1Click(QObject*), so a handler with other parameters is not found.
            const QByteArray signal = QMetaObject::normalizedSignature(qPrintable(handler.property + "(QObject*)"));
            const QByteArray slot = QMetaObject::normalizedSignature(qPrintable(handler.name + "(QObject*)"));
            const int signalIndex = handler.object->metaObject()->indexOfSignal(signal.constData());
            const int slotIndex = form_.metaObject()->indexOfMethod(slot.constData());
            if (signalIndex < 0 || slotIndex < 0 ||
                !QMetaObject::connect(handler.object, signalIndex, &form_, slotIndex))
                Fail(QStringLiteral("cannot bind %1 to %2").arg(handler.property, handler.name));
        }
    }

    int TabOrderOf(const QWidget* control) const {
        const auto found = std::find_if(tabStops_.begin(), tabStops_.end(),
                                        [control](const TTabStop& stop) { return stop.control == control; });
        // A control without a TabOrder sorts behind its numbered siblings.
        return found == tabStops_.end() ? INT_MAX : found->order;
    }

    // Focusable controls in tab order, descending into containers.
    void CollectTabStops(QWidget* parent, QList<QWidget*>& chain) const {
        // Numbers count among siblings. A panel that takes no focus, at 0, holding A at 1 and B at
        // 0, beside a button C at 1, gives B, A, C. The stable sort keeps equal numbers in child
        // order.
        QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        std::stable_sort(children.begin(), children.end(),
                         [this](QWidget* a, QWidget* b) { return TabOrderOf(a) < TabOrderOf(b); });
        for (QWidget* child : children) {
            if (child->isWindow()) continue;
            // A control that takes focus itself is one stop, and its inner widgets are not listed.
            if (child->focusPolicy() != Qt::NoFocus) chain.append(child);
            else CollectTabStops(child, chain);
        }
    }

    void ChainTabOrder(QWidget* form) const {
        QList<QWidget*> chain;
        CollectTabStops(form, chain);
        // Pairs are linked from front to back, because each call places the second control after
        // the first. With fewer than two stops nothing is done.
        for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    }

    TForm& form_;
    QXmlStreamReader xml_;
    QString error_;
    std::vector<TPending> references_;
    std::vector<TPending> handlers_;
    std::vector<TTabStop> tabStops_;
    std::vector<std::unique_ptr<TFont>> fonts_;
};

}  // namespace

QString ReadForm(TForm& form, const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot open %1").arg(resourcePath);
    // The reader is a temporary that is gone before file is, and its fonts go with it. After an
    // error, what was already applied stays on the form.
    return TFormReader(form, file).Read();
}
