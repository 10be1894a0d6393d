#pragma once
// Procedures a module registers at start-up to free what it made; they run
// once, at program end, in the reverse order of their registration.

using TExitProc = void (*)();

void AddExitProc(TExitProc proc);
// Runs and forgets every registered procedure, last registered first.
void RunExitProcs();
