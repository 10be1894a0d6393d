/*
 * Reads the form's XML from the linked Qt resources in a single pass and pairs each hint with its
 * control.
 */
#include "formhints.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>

std::vector<TFormHint> MainFormHints() {
    QFile file(QStringLiteral(":/app/principale.ui"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the main form's description is not linked\n");
        std::exit(2);
    }
    std::vector<TFormHint> hints;
    QXmlStreamReader reader(&file);
    QString control;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = reader.attributes().value(QLatin1String("name"));
        // A hint goes to the widget opened last, so a widget's own hint has to stand before its
        // child widgets.
        if (reader.name() == u"widget") control = name.toString();
        // Steps into the element holding the value; a property without one adds no hint.
        if (reader.name() == u"property" && name == u"Hint" && reader.readNextStartElement())
            hints.push_back({control, reader.readElementText()});
    }
    return hints;
}
