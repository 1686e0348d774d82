// TFontWarmUp: reads the system's font configuration on a thread of its own
// while the program connects to the display and builds its window. Reading
// it (dozens of configuration files) is the largest single cost of showing
// any text, and nothing else has to wait for it until the first font is
// looked up.
#pragma once

#include <thread>

namespace tarvex {

class TFontWarmUp {
public:
    TFontWarmUp();
    ~TFontWarmUp() { Wait(); }
    // Waits for the thread; call before the first font is looked up, so
    // that the configuration is not read twice at once.
    void Wait();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

private:
    std::thread FThread;
};

}  // namespace tarvex
