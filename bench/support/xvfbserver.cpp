/*
 * Keeps an Xvfb process running for the life of an object. The constructor waits on a pipe for the
 * display number the server reports, and the destructor stops the server.
 */
#include "xvfbserver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

TXvfbServer::TXvfbServer() {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) std::exit(2);
    // The server writes the display it took to the descriptor it is given.
    constexpr int kDisplayFd = 3;
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_ = StartChild("/usr/bin/Xvfb",
                      {"-displayfd", std::to_string(kDisplayFd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                      {}, {{devNull, STDOUT_FILENO}, {devNull, STDERR_FILENO}, {ready[1], kDisplayFd}});
    // With this copy closed, a server that dies early ends the read loop instead of blocking it,
    // and number stays empty.
    close(ready[1]);
    close(devNull);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        std::exit(2);
    }
    // A reported "99" becomes ":99".
    display_ = ':' + number;
}

TXvfbServer::~TXvfbServer() {
    kill(pid_, SIGTERM);
    // Reaps the process, so no zombie remains and the server is gone when the destructor returns.
    waitpid(pid_, nullptr, 0);
}

TEnvironment TXvfbServer::Environment() const { return {{"DISPLAY", display_}, {"QT_QPA_PLATFORM", "xcb"}}; }
