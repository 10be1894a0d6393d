#include "launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

void LaunchWindow(const QString& typed) {
    // The program installed beside this service, not whichever one PATH finds.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TERNAVEL_PROGRAM));
    QProcess::startDetached(program, {QStringLiteral("--number=") + typed});
}
