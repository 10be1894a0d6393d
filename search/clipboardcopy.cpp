#include "clipboardcopy.h"

#include <QProcess>
#include <QStringList>
#include <optional>

namespace {

struct TCopier {
    QString program;
    QStringList arguments;
};

// A Wayland session that also runs an X server for older programs has both
// variables; Wayland is then the desktop's own clipboard.
std::optional<TCopier> SessionCopier() {
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) return TCopier{QStringLiteral("wl-copy"), {}};
    if (qEnvironmentVariableIsSet("DISPLAY"))
        return TCopier{QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")}};
    return std::nullopt;
}

}  // namespace

void TClipboardCopy::Copy(const QString& text, std::function<void()> failed) {
    const std::optional<TCopier> copier = SessionCopier();
    if (!copier) {
        failed();
        return;
    }
    auto* process = new QProcess(this);
    // Both programs leave a child behind that serves the clipboard: it must
    // not hold pipes of ours.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    ++running_;
    const auto finish = [this, process, failed](bool copied) {
        --running_;
        process->deleteLater();
        if (!copied) failed();
    };
    connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) finish(false);
    });
    connect(process, &QProcess::finished, this, [finish](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0);
    });
    process->start(copier->program, copier->arguments);
    process->write(text.toUtf8());
    process->closeWriteChannel();
}
