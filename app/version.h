#pragma once
// The program's version data, also kept in the binary's .ternavel_version
// section where file tools can read it without running the program.
#include "versionnumbers.h"

constexpr const char* kVersionString = TERNAVEL_VERSION_STRING;
constexpr const char* kProductName = "Ternavel";

// Gives the application object the version and names above.
void SetApplicationVersion();
