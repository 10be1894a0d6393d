// Drives a headless mutter for the end-to-end tests through its remote
// desktop, with a screen cast of its monitor whose PipeWire node it prints
// first, as "node N", for the pictures (see drivercommands.h):
//   move X Y   the pointer to (X, Y) on the monitor
//   click      the left button, pressed and released
// mutter ends both sessions when their client goes, so it stays connected.
#include <linux/input-event-codes.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "drivercommands.h"

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString kCastService = QStringLiteral("org.gnome.Mutter.ScreenCast");
constexpr int kNodeWaitMs = 10000;

// Keeps the node of the stream once mutter has added it to PipeWire.
class TStreamNode : public QObject {
    Q_OBJECT

public:
    std::optional<uint> node;

public slots:
    void Added(uint id) {
        node = id;
        emit Known();
    }

signals:
    void Known();
};

QString ObjectPath(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? qdbus_cast<QDBusObjectPath>(reply.arguments().front()).path()
               : QString();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusInterface desktop(kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService, bus);
    const QString sessionPath = ObjectPath(desktop.call(QStringLiteral("CreateSession")));
    if (sessionPath.isEmpty()) return std::fputs("mutter driver: no remote desktop session\n", stderr), 1;
    QDBusInterface session(kService, sessionPath, kService + QStringLiteral(".Session"), bus);
    const QString id = session.property("SessionId").toString();
    QDBusInterface cast(kCastService, QStringLiteral("/org/gnome/Mutter/ScreenCast"), kCastService, bus);
    const QString castPath =
        ObjectPath(cast.call(QStringLiteral("CreateSession"), QVariantMap{{QStringLiteral("remote-desktop-session-id"), id}}));
    QDBusInterface castSession(kCastService, castPath, kCastService + QStringLiteral(".Session"), bus);
    // No pointer in the pictures: the tests look at what lies under it.
    const QString stream = ObjectPath(castSession.call(QStringLiteral("RecordMonitor"), QString(),
                                                       QVariantMap{{QStringLiteral("cursor-mode"), 0u}}));
    if (stream.isEmpty()) return std::fputs("mutter driver: no screen cast\n", stderr), 1;
    TStreamNode node;
    bus.connect(kCastService, stream, kCastService + QStringLiteral(".Stream"), QStringLiteral("PipeWireStreamAdded"), &node,
                SLOT(Added(uint)));
    QEventLoop wait;
    QObject::connect(&node, &TStreamNode::Known, &wait, &QEventLoop::quit);
    QTimer::singleShot(kNodeWaitMs, &wait, &QEventLoop::quit);
    session.call(QStringLiteral("Start"));
    if (!node.node) wait.exec();
    if (!node.node) return std::fputs("mutter driver: the screen cast has no PipeWire node\n", stderr), 1;
    std::printf("node %u\n", *node.node);
    std::fflush(stdout);
    const int status = RunDriverCommands([&](const QStringList& words) {
        if (words[0] == QLatin1String("move") && words.size() == 3) {
            const QDBusMessage reply = session.call(QStringLiteral("NotifyPointerMotionAbsolute"), stream,
                                                    words[1].toDouble(), words[2].toDouble());
            return reply.type() == QDBusMessage::ReplyMessage;
        }
        if (words[0] == QLatin1String("click")) {
            for (const bool pressed : {true, false})
                if (session.call(QStringLiteral("NotifyPointerButton"), int{BTN_LEFT}, pressed).type() !=
                    QDBusMessage::ReplyMessage)
                    return false;
            return true;
        }
        return false;
    });
    session.call(QStringLiteral("Stop"));
    return status;
}

#include "mutterdriver.moc"
