/*
 * Finds the first --number with a text; the = form may give an empty one, and a final bare
 * --number gives nothing.
 */
#include "numberoption.h"

std::optional<QString> NumberOption(const QStringList& arguments) {
    const QString option = QStringLiteral("--number");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(option + QLatin1Char('='))) return argument.mid(option.size() + 1);
        if (argument == option && i + 1 < arguments.size()) return arguments[i + 1];
    }
    return std::nullopt;
}
