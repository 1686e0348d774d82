// SPDX-License-Identifier: MIT
// Standard input and output as the program uses them: file descriptors,
// written through a buffer, every failure kept with the system's reason.
#pragma once

#include <string>

#include "cli/interruption.h"
#include "cli/streams.h"

namespace tarvex::cli {

class FdOutput : public Output {
public:
    // `open` is false for a descriptor that was closed when the program
    // started: writing to it fails as writing to a closed descriptor does.
    explicit FdOutput(int fd, bool open = true);
    bool Write(std::string_view bytes) override;
    bool Flush() override;
    std::string Error() const override;
    bool IsTerminal() const override { return terminal_; }

private:
    bool WriteAll(std::string_view bytes);

    int fd_;
    bool terminal_;
    int errno_ = 0;
    std::string buffer_;
};

class FdInput : public Input {
public:
    // With `interruption`, a read that a caught signal interrupts fails
    // (with the reason EINTR) instead of waiting on for input.
    explicit FdInput(int fd, bool open = true, const Interruption* interruption = nullptr);
    std::ptrdiff_t Read(char* buffer, std::size_t size) override;
    std::string Error() const override;

private:
    int fd_;
    int errno_ = 0;
    const Interruption* interruption_;
};

// Checks that standard input, output and error are open, before anything
// else opens a file: a closed one is taken by /dev/null so that no later file
// lands on it, and the caller learns that it was closed.
struct StandardDescriptors {
    bool inOpen;
    bool outOpen;
    bool errOpen;
};
StandardDescriptors ReserveStandardDescriptors();

}  // namespace tarvex::cli
