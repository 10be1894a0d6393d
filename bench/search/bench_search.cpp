// The search service as the desktop meets it, on a private session bus that
// starts it from a service file: the round trip of GNOME Shell's first query
// for an old number, against the same round trip to a QtDBus service that
// answers it with nothing, taken in rounds side by side; and the first call
// on a bus where the service is not running, until its reply, with the
// empty service's for comparison. The figures are medians.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/childprocess.h"
#include "support/median.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kPrivateBus = "TERNAVEL_BENCH_SEARCH_BUS";
const char* const kSearchName = TERNAVEL_SEARCH_BUS_NAME;
const char* const kEmptyName = "org.ternavel.bench.EmptySearch";
constexpr int kActivations = 15;
constexpr int kRounds = 21;
constexpr int kCallsPerRound = 200;

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string ServiceFile(const std::string& name, const std::string& exec) {
    return "[D-BUS Service]\nName=" + name + "\nExec=" + exec + "\n";
}

// Runs this program again on a private bus whose only services are the two.
int RunOnPrivateBus() {
    std::string pattern = (fs::temp_directory_path() / "bench-search-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("bench_search: temporary folder");
        return 1;
    }
    const fs::path folder = pattern;
    fs::create_directory(folder / "services");
    WriteFile(folder / "services" / (std::string(kSearchName) + ".service"), ServiceFile(kSearchName, TERNAVEL_SEARCH));
    WriteFile(folder / "services" / (std::string(kEmptyName) + ".service"),
              ServiceFile(kEmptyName, std::string(EMPTY_SEARCH_SERVICE) + " " + kEmptyName));
    WriteFile(folder / "bus.conf",
              "<busconfig><type>session</type><listen>unix:tmpdir=" + folder.string() +
                  "</listen><servicedir>" + (folder / "services").string() +
                  "</servicedir><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    // The bus tells of every activation on its standard error, which is not
    // kept: the measuring child reports on its standard output.
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = StartChild(DBUS_RUN_SESSION, {"--config-file=" + (folder / "bus.conf").string(), "--", SelfPath()},
                                   {{kPrivateBus, "1"}}, {{nothing, STDERR_FILENO}});
    ::close(nothing);
    const bool succeeded = ChildSucceeded(child);
    fs::remove_all(folder);
    return succeeded ? 0 : 1;
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// One GetInitialResultSet for an old number, and its time; ends the program
// on an error reply.
double QueryMilliseconds(QDBusConnection& bus, const char* name) {
    QDBusMessage query = QDBusMessage::createMethodCall(QString::fromLatin1(name), QStringLiteral(TERNAVEL_SEARCH_OBJECT_PATH),
                                                        QStringLiteral("org.gnome.Shell.SearchProvider2"),
                                                        QStringLiteral("GetInitialResultSet"));
    query << QStringList{QStringLiteral("45"), QStringLiteral("67"), QStringLiteral("89"), QStringLiteral("01")};
    const Clock::time_point start = Clock::now();
    const QDBusMessage reply = bus.call(query, QDBus::Block, 30000);
    const double taken = Milliseconds(Clock::now() - start);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::printf("bench_search: %s: %s\n", name, qPrintable(reply.errorMessage()));
        std::exit(1);
    }
    return taken;
}

// Ends the service that holds name, and waits until the bus has seen it go.
void EndService(QDBusConnection& bus, const char* name) {
    const uint pid = bus.interface()->servicePid(QString::fromLatin1(name));
    if (pid == 0) return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    while (::kill(static_cast<pid_t>(pid), 0) == 0 || bus.interface()->isServiceRegistered(QString::fromLatin1(name)))
        QThread::msleep(2);
}

double ActivationMilliseconds(QDBusConnection& bus, const char* name) {
    std::vector<double> times;
    for (int i = 0; i < kActivations; ++i) {
        EndService(bus, name);
        times.push_back(QueryMilliseconds(bus, name));
    }
    return Median(times);
}

struct TRoundTrips {
    double search;
    double ratio;
};

// Rounds of calls to one service then the other; the ratio is the median of
// the rounds' ratios, so that a burst of load moves a round, not one side.
TRoundTrips RoundTrips(QDBusConnection& bus) {
    std::vector<double> searchMedians, ratios;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<double> search, empty;
        for (int i = 0; i < kCallsPerRound; ++i) search.push_back(QueryMilliseconds(bus, kSearchName));
        for (int i = 0; i < kCallsPerRound; ++i) empty.push_back(QueryMilliseconds(bus, kEmptyName));
        searchMedians.push_back(Median(search));
        ratios.push_back(Median(search) / Median(empty));
    }
    return {Median(searchMedians), Median(ratios)};
}

int Measure(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    std::printf("on a private session bus, the machine shared: time figures are noisy\n");
    std::fflush(stdout);
    const double activation = ActivationMilliseconds(bus, kSearchName);
    const double emptyActivation = ActivationMilliseconds(bus, kEmptyName);
    std::printf("search activation ms: %.1f (goal 150 or less; empty QtDBus service %.1f), median of %d\n",
                activation, emptyActivation, kActivations);
    const TRoundTrips trips = RoundTrips(bus);
    std::printf("search query ms: %.3f, median of %d rounds of %d calls\n", trips.search, kRounds, kCallsPerRound);
    std::printf("search query ratio over empty service: %.2f (goal 1.2 or less)\n", trips.ratio);
    EndService(bus, kSearchName);
    EndService(bus, kEmptyName);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return std::getenv(kPrivateBus) ? Measure(argc, argv) : RunOnPrivateBus(); }
