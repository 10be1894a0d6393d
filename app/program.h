#pragma once
// The whole program, from the class library's start-up to the exit
// procedures, kept out of main so that whatever starts the program the way
// the user does runs the same code, in the same order.
#include <functional>

// Starts the class library, the program's units, its component classes and
// its main window, in that order; runs loop where the program runs its
// message loop, which makes the About box once the main window's first frame
// is out; then runs the units' exit procedures. Returns what loop returned.
int RunTernavel(int& argc, char** argv, const std::function<int()>& loop);

// main's body: RunTernavel with the message loop. Returns the exit code, 0.
int TernavelProgram(int& argc, char** argv);
