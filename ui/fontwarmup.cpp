// The font configuration, read ahead.
#include "ui/fontwarmup.h"

#include <fontconfig/fontconfig.h>

namespace tarvex {

// The library is thread-safe and keeps one configuration for the process:
// whichever thread asks first reads it, and Qt's font database finds it
// ready (or, if it asks first, this thread's read is simply dropped).
TFontWarmUp::TFontWarmUp() : FThread([] { FcInit(); }) {}

void TFontWarmUp::Wait()
{
    if (FThread.joinable()) FThread.join();
}

}  // namespace tarvex
