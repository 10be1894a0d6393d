// ternavel-convert: the new-number box for batch use, over numbers one per
// line, vCard address books, CSV files and running text.
#include "convert/program.h"

int main(int argc, char** argv) { return convert::RunConvert(argc, argv); }
