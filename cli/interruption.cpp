// SPDX-License-Identifier: MIT
// The handlers of SIGINT and SIGTERM.
#include "cli/interruption.h"

#include <signal.h>

namespace tarvex::cli {
namespace {

// A signal handler may store only to lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

Interruption* gInterruption = nullptr;

void OnSignal(int number)
{
    gInterruption->signal = number;
    gInterruption->cancel.store(true);
}

}  // namespace

void CatchInterruptions(Interruption& interruption)
{
    gInterruption = &interruption;
    for (const int number : {SIGINT, SIGTERM}) {
        struct sigaction before {};
        if (::sigaction(number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        sigaddset(&action.sa_mask, SIGINT);
        sigaddset(&action.sa_mask, SIGTERM);
        // No SA_RESTART: a read waiting for the next line returns, so that
        // the program can end instead of waiting on.
        action.sa_flags = SA_RESETHAND;
        ::sigaction(number, &action, nullptr);
    }
}

}  // namespace tarvex::cli
