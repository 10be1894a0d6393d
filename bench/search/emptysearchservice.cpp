// The yardstick of the search benchmark: a QtDBus service that answers
// GNOME Shell's first query with no result and does nothing else, under the
// name given as its one argument, at the search service's object path.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QStringList>

namespace {

class TEmptyProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    explicit TEmptyProvider(QObject* object) : QDBusAbstractAdaptor(object) {}

public slots:
    QStringList GetInitialResultSet(const QStringList&) { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) return 2;
    QObject object;
    new TEmptyProvider(&object);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral(TERNAVEL_SEARCH_OBJECT_PATH), &object, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QString::fromLocal8Bit(argv[1])))
        return 1;
    return application.exec();
}

#include "emptysearchservice.moc"
