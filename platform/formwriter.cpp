/*
 * Turns one component into XML by walking its meta-object, with no knowledge of its class. The
 * WriteComponent that returns text sets up a writer over a string and hands it to the other one,
 * which opens the element and calls WriteProperty for each property beyond QObject's. For values
 * other than fonts, ScalarOf makes the text first, because AtFormDefault compares that text to
 * decide whether anything is written.
 */
#include "formwriter.h"

#include <QMetaProperty>
#include <QObject>
#include <QXmlStreamWriter>
#include <cstring>

#include "font.h"

namespace {

// Numbers, enumerations (by their names) and booleans as the text the form
// stores, with the element that says which.
struct TScalar {
    QString element;
    QString text;
};

TScalar ScalarOf(const QMetaProperty& property, const QVariant& value) {
    if (value.metaType().id() == QMetaType::Bool)
        return {QStringLiteral("bool"), value.toBool() ? QStringLiteral("true") : QStringLiteral("false")};
    if (property.isEnumType()) {
        // The variant holds an enumeration in its own width, so no more bytes than that are copied
        // into the zeroed number. On a little-endian machine a one-byte 2 arrives as 2.
        std::int64_t number = 0;
        std::memcpy(&number, value.constData(), std::min<std::size_t>(value.metaType().sizeOf(), sizeof number));
        return {QStringLiteral("enum"), QLatin1String(property.enumerator().valueToKey(static_cast<int>(number)))};
    }
    return {QStringLiteral("number"), QString::number(value.toLongLong())};
}

bool AtFormDefault(const QMetaObject& meta, const char* name, const QString& text) {
    // The comparison is textual: a default of 0 matches the number 0, but 00 would not. The search
    // starts at the most derived class, so a subclass can replace an inherited default.
    const int index = meta.indexOfClassInfo(QByteArray("FormDefault:").append(name).constData());
    return index >= 0 && text == QLatin1String(meta.classInfo(index).value());
}

void WriteFont(QXmlStreamWriter& writer, const TFont& font) {
    writer.writeStartElement(QStringLiteral("font"));
    writer.writeTextElement(QStringLiteral("family"), font.Name());
    writer.writeTextElement(QStringLiteral("height"), QString::number(font.Height()));
    writer.writeTextElement(QStringLiteral("color"), QString::number(font.Color()));
    const auto flag = [&](const char* element, TFontStyle style) {
        writer.writeTextElement(QLatin1String(element), font.Style() & style ? "true" : "false");
    };
    flag("bold", fsBold);
    flag("italic", fsItalic);
    flag("underline", fsUnderline);
    flag("strikeout", fsStrikeOut);
    writer.writeEndElement();
}

void WriteProperty(QXmlStreamWriter& writer, const QObject& component, const QMetaProperty& property) {
    const QVariant value = property.read(&component);
    const bool isFont = value.metaType() == QMetaType::fromType<TFont*>();
    const TScalar scalar = isFont ? TScalar() : ScalarOf(property, value);
    // This must return before the element is opened. A font skips the test and is written whole.
    if (!isFont && AtFormDefault(*component.metaObject(), property.name(), scalar.text)) return;
    writer.writeStartElement(QStringLiteral("property"));
    writer.writeAttribute(QStringLiteral("name"), QLatin1String(property.name()));
    if (isFont) {
        WriteFont(writer, *value.value<TFont*>());
    } else {
        writer.writeTextElement(scalar.element, scalar.text);
    }
    writer.writeEndElement();
}

}  // namespace

void WriteComponent(QXmlStreamWriter& writer, const QObject& component) {
    const QMetaObject& meta = *component.metaObject();
    writer.writeStartElement(component.isWidgetType() ? QStringLiteral("widget") : QStringLiteral("object"));
    writer.writeAttribute(QStringLiteral("class"), QLatin1String(meta.className()));
    writer.writeAttribute(QStringLiteral("name"), component.objectName());
    // Inherited properties have the lower indexes, so starting at QObject's count leaves out
    // objectName, which is already in the name attribute. Children are not visited.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        WriteProperty(writer, component, meta.property(i));
    writer.writeEndElement();
}

QString WriteComponent(const QObject& component) {
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    WriteComponent(writer, component);
    return text.trimmed();
}
