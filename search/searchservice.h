#pragma once
// The search service on the session bus: GNOME Shell's and KRunner's
// interfaces on one object under one well-known name, from its activation
// until it has been idle for --idle-exit seconds (30 unless told).

// main's body. Returns 0 after an idle exit, 1 when the bus or the name
// cannot be had, 2 for a wrong command line.
int RunSearchService(int argc, char** argv);
