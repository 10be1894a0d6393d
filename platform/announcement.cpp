#include "announcement.h"

#include <QAccessible>
#include <QString>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

namespace {

constexpr int kPolite = 1;  // AT-SPI's politeness

QString ObjectPath(QAccessibleInterface* accessible) {
    return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(accessible));
}

// The signal the bridge of Qt 6.8 sends, on the bridge's own connection, so
// that listeners take it as the program's: kind, politeness, a detail, the
// text, and the application's root.
void SendAnnouncement(const QDBusConnection& bus, QAccessibleInterface* accessible, const QString& text) {
    QDBusMessage signal = QDBusMessage::createSignal(ObjectPath(accessible), QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("Announcement"));
    QDBusArgument root;
    root.beginStructure();
    root << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    root.endStructure();
    signal << QString() << kPolite << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(root);
    bus.send(signal);
}

}  // namespace

void AnnouncePolitely(QObject* source, const QString& text) {
    if (!QAccessible::isActive()) return;
    const QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    // Another platform's accessibility is no bridge to the bus.
    auto* bridge = integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(source);
    if (!bridge || !accessible) return;
    const QDBusConnection bus = bridge->dBusConnection();
    if (bus.isConnected()) SendAnnouncement(bus, accessible, text);
}

#else

void AnnouncePolitely(QObject* source, const QString& text) {
    if (!QAccessible::isActive()) return;
    QAccessibleAnnouncementEvent event(source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#endif
