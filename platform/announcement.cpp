/*
 * Sends a text to assistive technology in one of two ways, chosen at compile time by the Qt
 * version. Before 6.8 it builds the D-Bus signal by hand and sends it on the accessibility
 * bridge's connection; from 6.8 on it hands Qt an announcement event. Both ways return at once
 * while accessibility is inactive.
 */
#include "announcement.h"

#include <QAccessible>
#include <QString>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "qtprivate.h"

namespace {

constexpr int kPolite = 1;  // AT-SPI's politeness

// The number is Qt's own id for the interface, which ties the signal to the object the
// announcement comes from.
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
    // The order and types of these arguments make up the signal's D-Bus signature, so neither can
    // change without listeners misreading it; the text travels inside a variant.
    signal << QString() << kPolite << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(root);
    bus.send(signal);
}

}  // namespace

void AnnouncePolitely(QObject* source, const QString& text) {
    if (!QAccessible::isActive()) return;
    const std::optional<QDBusConnection> bus = AccessibilityBridgeBus();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(source);
    // Either can be missing, the bridge's connection or an interface for source, and both are
    // dereferenced below.
    if (!bus || !accessible) return;
    if (bus->isConnected()) SendAnnouncement(*bus, accessible, text);
}

#else

void AnnouncePolitely(QObject* source, const QString& text) {
    if (!QAccessible::isActive()) return;
    QAccessibleAnnouncementEvent event(source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#endif
