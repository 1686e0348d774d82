// SPDX-License-Identifier: MIT
// SIGINT and SIGTERM as a request to stop: the calculation under way is
// cancelled, its output closed as an Error, and the program then ends.
#pragma once

#include <atomic>

namespace tarvex::cli {

struct Interruption {
    // The signal caught, 0 while none was.
    std::atomic<int> signal{0};
    // Watched by the calculation under way; the writers of the output set it
    // too when they cannot go on.
    std::atomic<bool> cancel{false};

    // Clears cancel for the next calculation, unless a signal came: cleared
    // first and checked after, so that a signal that comes in between is
    // never lost.
    void Rearm()
    {
        cancel.store(false);
        if (signal != 0) cancel.store(true);
    }
    // The exit status of a program that a signal ended: 128 and its number.
    int ExitStatus() const { return 128 + signal; }
};

// From now on SIGINT and SIGTERM set `interruption`, which must live until
// the program ends. A signal the program was started with ignored (as a
// shell's background job ignores SIGINT) stays ignored. A second signal of
// the same kind ends the program at once, for an output that can no longer
// be written.
void CatchInterruptions(Interruption& interruption);

}  // namespace tarvex::cli
