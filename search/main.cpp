// ternavel-search: answers the desktop's search (GNOME Shell's overview,
// KRunner) with the new number of an old one; started by the session bus.
#include "searchservice.h"

int main(int argc, char** argv) { return RunSearchService(argc, argv); }
