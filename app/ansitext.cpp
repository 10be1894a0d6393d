#include "ansitext.h"

#include <QList>

#include "renumber/cp1252.h"

std::string AnsiFromQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t codePoint : text.toUcs4()) bytes.push_back(renumber::ToCp1252(codePoint));
    return bytes;
}

QString QStringFromAnsi(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const char32_t codePoint = renumber::FromCp1252(byte);
        text.append(QChar::fromUcs4(codePoint));
    }
    return text;
}
