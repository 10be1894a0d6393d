#pragma once
// A virtual X server of the benchmark's own, on a display number the server
// picks itself, so that measurements under X11 need no display of the
// user's and disturb none. Stopped when the object goes.
#include <sys/types.h>

#include <string>

#include "childprocess.h"

class TXvfbServer {
public:
    // Starts Xvfb with one 1280 x 1024 screen of 24 bits; ends the program
    // when it does not come up.
    TXvfbServer();
    ~TXvfbServer();
    TXvfbServer(const TXvfbServer&) = delete;
    TXvfbServer& operator=(const TXvfbServer&) = delete;

    // ":N"
    const std::string& Display() const { return display_; }
    // What a child needs to draw on this server through Qt's xcb platform.
    TEnvironment Environment() const;

private:
    pid_t pid_ = 0;
    std::string display_;
};
