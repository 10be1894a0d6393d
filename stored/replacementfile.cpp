#include "replacementfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "backupfile.h"
#include "quoted.h"

namespace convert {
namespace {

// The temporary file's name, for the signal handler to remove: a fixed
// buffer, since a handler may not allocate.
std::array<char, PATH_MAX> gTemporary{};

extern "C" void RemoveTemporaryAndDie(int signal) {
    if (gTemporary[0] != '\0') ::unlink(gTemporary.data());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Every signal that ends the program and can be caught, but those of a
// fault in the program itself, whose handler could not trust its memory.
constexpr std::array kEndingSignals{SIGHUP,  SIGINT,  SIGQUIT,   SIGTRAP, SIGABRT, SIGUSR1, SIGUSR2,
                                    SIGPIPE, SIGALRM, SIGTERM,   SIGXCPU, SIGXFSZ, SIGVTALRM,
                                    SIGPROF, SIGIO,   SIGSTKFLT, SIGPWR,  SIGSYS};

// A signal ignored on entry, as under nohup or in a background job, stays ignored.
void RemoveOnSignal(int signal) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
    action.sa_handler = RemoveTemporaryAndDie;
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

void RemoveOnSignals() {
    static const bool installed = [] {
        for (int signal : kEndingSignals) RemoveOnSignal(signal);
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) RemoveOnSignal(signal);
        return true;
    }();
    (void)installed;
}

[[noreturn]] void Fail(std::string_view step, int error = errno) { throw ReplacementError{step, error}; }

std::string Resolved(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) Fail("r\u00e9solution du nom");
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// A name not taken yet is resolved through its folder.
std::string Target(const std::string& path) {
    struct stat named;
    const std::size_t slash = path.rfind('/');
    if (::lstat(path.c_str(), &named) == 0 || errno != ENOENT || path.ends_with('/')) return Resolved(path);
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    std::string target = Resolved(folder);
    if (!target.ends_with('/')) target += '/';
    return target + path.substr(slash + 1);
}

// ".name.XXXXXX" in the target's folder, made in the handler's buffer.
int MakeTemporary(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string name = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".XXXXXX";
    if (name.size() >= gTemporary.size()) Fail("cr\u00e9ation du fichier temporaire", ENAMETOOLONG);
    RemoveOnSignals();
    // A signal meanwhile waits for the name to be whole, not half a name.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    std::memcpy(gTemporary.data(), name.c_str(), name.size() + 1);
    const int fd = ::mkostemp(gTemporary.data(), O_CLOEXEC);
    const int error = errno;
    if (fd < 0) gTemporary[0] = '\0';
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (fd < 0) Fail("cr\u00e9ation du fichier temporaire", error);
    return fd;
}

// The owner first: changing it clears the set-user-ID and set-group-ID bits.
void TakeOver(int fd, const struct stat& asRead) {
    // Only root may give a file away; others keep the new file as theirs.
    if (::fchown(fd, asRead.st_uid, asRead.st_gid) != 0 && errno != EPERM) Fail("copie du propri\u00e9taire");
    if (::fchmod(fd, asRead.st_mode & 07777) != 0) Fail("copie des droits");
}

void SyncFolder(const std::string& target) {
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("mise sur disque du dossier");
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced) Fail("mise sur disque du dossier", error);
}

}  // namespace

ReplacementFile::Temporary::Temporary(const std::string& target) : fd_(MakeTemporary(target)) {}

ReplacementFile::Temporary::~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (gTemporary[0] != '\0') ::unlink(gTemporary.data());
    gTemporary[0] = '\0';
}

void ReplacementFile::Temporary::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("fermeture");
}

void ReplacementFile::Temporary::RenameTo(const std::string& target) {
    if (::rename(gTemporary.data(), target.c_str()) != 0) Fail("remplacement");
    gTemporary[0] = '\0';
}

ReplacementFile::ReplacementFile(const std::string& path, const struct stat& asRead)
    : target_(Target(path)), asRead_(asRead), temporary_(target_), out_(temporary_.Fd(), Quoted(path)) {}

void ReplacementFile::Seal() {
    out_.Flush();
    // Written by someone other than root, a file loses those bits: they are given once it is whole.
    TakeOver(temporary_.Fd(), asRead_);
    if (::fsync(temporary_.Fd()) != 0) Fail("mise sur disque");
    temporary_.Close();
}

std::string ReplacementFile::Commit(std::string_view backupSuffix) {
    const std::string backup = backupSuffix.empty() ? std::string() : KeepBackup(target_, backupSuffix);
    temporary_.RenameTo(target_);
    // The rename itself reaches the disk with its folder.
    SyncFolder(target_);
    return backup;
}

}  // namespace convert
