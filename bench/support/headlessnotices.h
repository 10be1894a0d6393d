#pragma once
// The headless platform cannot raise windows and says so at every showing,
// and a machine without a desktop session has no runtime directory; the
// benchmarks' output keeps every other message.
#include <QString>
#include <QtGlobal>
#include <cstdio>

inline void DropHeadlessNotices() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")) &&
            !message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}
