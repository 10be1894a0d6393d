/*
 * Picks the file names out of the arguments after the program's name: --number 12 a.csv -- -b.csv
 * gives a.csv and -b.csv.
 */
#include "fileoption.h"

QStringList FileArguments(const QStringList& arguments) {
    QStringList files;
    bool onlyFiles = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (onlyFiles || !argument.startsWith(u'-'))
            files.append(argument);
        else if (argument == QLatin1String("--"))
            onlyFiles = true;
        else if (argument == QLatin1String("--number"))
            ++i;
    }
    return files;
}
