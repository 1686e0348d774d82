// SPDX-License-Identifier: MIT
// Standard input and output through file descriptors.
#include "cli/fdstreams.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace tarvex::cli {
namespace {

// Output is passed to the system in pieces of this size.
constexpr std::size_t kOutputBuffer = 64 * 1024;

std::string ErrorText(int error) { return std::generic_category().message(error); }

// Only EBADF means the descriptor is closed; any other fcntl failure still counts as open.
bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

// A descriptor found closed starts with EBADF recorded, so Write and Flush fail at once instead of
// succeeding on a /dev/null put in its place.
FdOutput::FdOutput(int fd, bool open) : fd_(fd), terminal_(open && isatty(fd) == 1), errno_(open ? 0 : EBADF)
{
    buffer_.reserve(kOutputBuffer);
}

// write() may take only part of the bytes, so the loop goes on with the rest.
bool FdOutput::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            errno_ = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FdOutput::Write(std::string_view bytes)
{
    if (errno_ != 0) return false;
    if (buffer_.size() + bytes.size() <= kOutputBuffer) {
        buffer_.append(bytes);
        return true;
    }
    // What is held goes out first, to keep the order. With 60 KiB held, a 10 KiB piece flushes the
    // 60 and is then held itself; a 70 KiB piece is written directly.
    if (!Flush()) return false;
    if (bytes.size() >= kOutputBuffer) return WriteAll(bytes);
    buffer_.append(bytes);
    return true;
}

bool FdOutput::Flush()
{
    if (errno_ != 0) return false;
    const bool ok = WriteAll(buffer_);
    // Emptied even after a failure: errno_ then blocks further output, so nothing is sent twice.
    buffer_.clear();
    return ok;
}

std::string FdOutput::Error() const { return ErrorText(errno_); }

FdInput::FdInput(int fd, bool open, const Interruption* interruption)
    : fd_(fd), errno_(open ? 0 : EBADF), interruption_(interruption)
{
}

// Returns 0 at end of input and -1 on an error, which is kept and fails each later call.
std::ptrdiff_t FdInput::Read(char* buffer, std::size_t size)
{
    if (errno_ != 0) return -1;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return n;
        // An interrupted read is retried unless the interruption has a signal recorded; then EINTR
        // is kept as the error.
        if (errno != EINTR || (interruption_ && interruption_->signal != 0)) {
            errno_ = errno;
            return -1;
        }
    }
}

std::string FdInput::Error() const { return ErrorText(errno_); }

StandardDescriptors ReserveStandardDescriptors()
{
    // All three are checked before any is filled, so the flags tell how the process was started.
    StandardDescriptors d{IsOpen(STDIN_FILENO), IsOpen(STDOUT_FILENO), IsOpen(STDERR_FILENO)};
    // open() takes the lowest free descriptor, so the closed ones are filled
    // in order.
    if (!d.inOpen) ::open("/dev/null", O_RDONLY);
    if (!d.outOpen) ::open("/dev/null", O_WRONLY);
    if (!d.errOpen) ::open("/dev/null", O_WRONLY);
    return d;
}

}  // namespace tarvex::cli
