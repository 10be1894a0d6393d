#pragma once
// The program's version data, also kept in the binary's .ternavel_version
// section where file tools can read it without running the program.
constexpr const char* kVersionString = "1.50";
constexpr const char* kProductName = "Ternavel";

// Gives the application object the version and names above.
void SetApplicationVersion();
