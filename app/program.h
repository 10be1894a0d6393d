#pragma once
// The whole program, from the class library's start-up to the exit
// procedures: main's body, kept here so that whatever starts the program the
// way the user does runs the same code. Returns the exit code, 0.
int TernavelProgram(int& argc, char** argv);
