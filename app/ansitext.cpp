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
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    // The code page lies wholly in UTF-16's first plane: a unit a byte, written
    // in place, as this runs on every keystroke.
    QChar* unit = text.data();
    for (const char byte : bytes) *unit++ = QChar(static_cast<char16_t>(renumber::FromCp1252(byte)));
    return text;
}
