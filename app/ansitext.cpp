#include "ansitext.h"

#include <QString>

#include "renumber/cp1252.h"

std::string AnsiFromQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Straight from the UTF-16 text, without a copy: this runs on every keystroke.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        bytes.push_back(renumber::ToCp1252(codePoint));
    }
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
