/*
 * Keeps the procedures on a stack, emptied from the top.
 */
#include "exitprocs.h"

#include <vector>

namespace {
std::vector<TExitProc>& ExitProcs() {
    static std::vector<TExitProc> procs;
    return procs;
}
}  // namespace

void AddExitProc(TExitProc proc) { ExitProcs().push_back(proc); }

void RunExitProcs() {
    std::vector<TExitProc>& procs = ExitProcs();
    while (!procs.empty()) {
        const TExitProc proc = procs.back();
        // Removed before the call, so a procedure may itself register another, which then runs
        // next.
        procs.pop_back();
        proc();
    }
}
