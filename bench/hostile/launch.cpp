// startup_launch PROGRAM [ARG...]: starts PROGRAM on the X display named by
// DISPLAY and prints three numbers: the milliseconds from the start until the
// display maps its first top-level window; the milliseconds of processor time
// the program had used by then, all its threads together (what the wait
// would be on an idle machine, less waiting for the disk and the display);
// and its peak resident memory in KiB, taken once it has run a little longer
// (to show its first picture) and been told to end. Prints "timeout" after
// 20 s without a window.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Processor time of every thread of pid so far, from the scheduler's own
// nanosecond counts.
double CpuMs(pid_t pid)
{
    double total = 0;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double ns = 0;
        if (stat >> ns) total += ns;
    }
    return total / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display)) {
        std::fprintf(stderr, "startup_launch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the mask is in force before the program starts.
    free(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double mappedMs = -1;
    double cpuMs = -1;
    pollfd fd{xcb_get_file_descriptor(display), POLLIN, 0};
    while (mappedMs < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(display)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && mappedMs < 0) {
                mappedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                cpuMs = CpuMs(child);
            }
            free(event);
        }
        if (mappedMs >= 0) break;
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited > std::chrono::seconds(20) || xcb_connection_has_error(display)) break;
        poll(&fd, 1, 50);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(display);
    if (mappedMs < 0) {
        std::printf("timeout\n");
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", mappedMs, cpuMs, usage.ru_maxrss);
    return 0;
}
