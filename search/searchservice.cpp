/*
 * Reads the command line, puts one object with both desktop interfaces on the session bus, and
 * runs the event loop until the idle time ends it. The two adaptors share one activation object
 * and one idle timer, so a call through either keeps the service alive for both.
 */
#include "searchservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <chrono>
#include <cstdio>
#include <optional>

#include "activation.h"
#include "idleexit.h"
#include "krunnerrunner.h"
#include "shellsearchprovider.h"

namespace {

constexpr int kIdleSeconds = 30;

// Without the option, its default value gives 30. An unknown option, a value that is no int, zero
// or a negative one gives nothing, and the caller prints the usage and returns 2.
std::optional<std::chrono::seconds> IdleTime(const QCoreApplication& application) {
    const QCommandLineOption idle(QStringLiteral("idle-exit"),
                                  QStringLiteral("Se termine après SECONDES sans appel (30 par défaut)."),
                                  QStringLiteral("SECONDES"), QString::number(kIdleSeconds));
    QCommandLineParser parser;
    parser.addOption(idle);
    if (!parser.parse(application.arguments())) return std::nullopt;
    bool number = false;
    const int seconds = parser.value(idle).toInt(&number);
    if (!number || seconds <= 0) return std::nullopt;
    return std::chrono::seconds(seconds);
}

}  // namespace

int RunSearchService(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::optional<std::chrono::seconds> idle = IdleTime(application);
    if (!idle) {
        std::fputs("ternavel-search : utilisation : ternavel-search [--idle-exit=SECONDES]\n", stderr);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = QStringLiteral(TERNAVEL_SEARCH_BUS_NAME);
    TActivation activation;
    // The name goes back to the bus before the end, so that a call from then
    // on starts a new service instead of reaching this one as it goes.
    TIdleExit idleExit(
        *idle, [&activation] { return activation.Busy(); },
        [&bus, &name] {
            bus.unregisterService(name);
            QCoreApplication::quit();
        });
    QObject object;
    // The adaptors belong to object, which deletes them. They hold references to activation and
    // idleExit, which are declared before object and so outlive it.
    new TShellSearchProvider(&object, activation, idleExit);
    new TKRunnerRunner(&object, activation, idleExit);
    // The object comes before the name: once the name is owned calls may arrive, and they must
    // find something to answer them.
    if (!bus.registerObject(QStringLiteral(TERNAVEL_SEARCH_OBJECT_PATH), &object, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(name)) {
        std::fputs("ternavel-search : le bus de session ou le nom du service est indisponible\n", stderr);
        return 1;
    }
    // Counted from here, so that a service no call ever reaches can end too.
    idleExit.Restart();
    return application.exec();
}
