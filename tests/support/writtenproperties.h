#pragma once
// What a form description written for one component holds.
#include <QStringList>
#include <QXmlStreamReader>

// Each property as "name=value", a font's parts joined as "part:value,…".
inline QStringList WrittenProperties(const QString& form) {
    QStringList properties;
    QXmlStreamReader reader(form);
    reader.readNextStartElement();  // the component
    while (reader.readNextStartElement()) {
        const QString name = reader.attributes().value(QLatin1String("name")).toString();
        reader.readNextStartElement();
        QStringList parts;
        if (reader.name() == u"font") {
            while (reader.readNextStartElement()) parts << reader.name().toString() + u':' + reader.readElementText();
        } else {
            parts << reader.readElementText();
        }
        reader.skipCurrentElement();
        properties << name + u'=' + parts.join(u',');
    }
    return properties;
}

// The names of the properties, in their order.
inline QStringList WrittenPropertyNames(const QString& form) {
    QStringList names = WrittenProperties(form);
    for (QString& property : names) property.truncate(property.indexOf(u'='));
    return names;
}
