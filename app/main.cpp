// Ternavel: converts an old French telephone number into the number to dial
// since 18 October 1996.
#include "program.h"

int main(int argc, char** argv) { return TernavelProgram(argc, argv); }
