#pragma once
// The line protocol of the compositor drivers the end-to-end tests keep
// running: a command a line on standard input, each answered on standard
// output with "ok" once it is done, or "failed", until the input ends.
#include <QStringList>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

// Runs each line's words through command; returns 0 at the end of input.
inline int RunDriverCommands(const std::function<bool(const QStringList&)>& command) {
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        std::puts(!words.isEmpty() && command(words) ? "ok" : "failed");
        std::fflush(stdout);
    }
    return 0;
}
