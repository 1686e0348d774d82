// Where tarvex-cli reads and writes: standard input and output in the
// program, memory in tests and fuzzers. Every failure keeps its reason, so
// that the program can say why it stopped.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tarvex::cli {

class Output {
public:
    virtual ~Output() = default;
    // Writes all of `bytes` (perhaps held in a buffer until Flush); false
    // when they cannot be written. After a failure every call fails.
    virtual bool Write(std::string_view bytes) = 0;
    // Passes on whatever is held; false when that cannot be done.
    virtual bool Flush() = 0;
    // Why the last Write or Flush failed, such as "No space left on device".
    virtual std::string Error() const = 0;
    // A terminal shows control characters by acting on them.
    virtual bool IsTerminal() const = 0;
};

class Input {
public:
    virtual ~Input() = default;
    // Reads at most `size` bytes into `buffer`: the count read, 0 at the end
    // of the input, or -1 when reading failed.
    virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
    // Why the last Read failed, such as "Is a directory".
    virtual std::string Error() const = 0;
};

// An output kept in memory; it fails, with `reason`, once it would hold more
// than `capacity` bytes.
class MemoryOutput : public Output {
public:
    explicit MemoryOutput(bool terminal = false, std::size_t capacity = std::string::npos,
                          std::string reason = "No space left on device")
        : terminal_(terminal), capacity_(capacity), reason_(std::move(reason))
    {
    }
    bool Write(std::string_view bytes) override
    {
        if (failed_ || bytes.size() > capacity_ - text_.size()) {
            failed_ = true;
            return false;
        }
        text_.append(bytes);
        ++writes_;
        return true;
    }
    bool Flush() override { return !failed_; }
    std::string Error() const override { return reason_; }
    bool IsTerminal() const override { return terminal_; }
    const std::string& Text() const { return text_; }
    // Successful calls of Write.
    std::size_t Writes() const { return writes_; }

private:
    std::string text_;
    bool terminal_;
    std::size_t capacity_;
    std::string reason_;
    bool failed_ = false;
    std::size_t writes_ = 0;
};

// An input read from memory, in pieces of at most `piece` bytes; it fails,
// with `reason`, after `failAfter` bytes.
class MemoryInput : public Input {
public:
    explicit MemoryInput(std::string text, std::size_t piece = 4096, std::size_t failAfter = std::string::npos,
                         std::string reason = "Input/output error")
        : text_(std::move(text)), piece_(piece), failAfter_(failAfter), reason_(std::move(reason))
    {
    }
    std::ptrdiff_t Read(char* buffer, std::size_t size) override
    {
        if (at_ >= failAfter_) return -1;
        std::size_t n = std::min({size, piece_, text_.size() - at_});
        if (failAfter_ != std::string::npos) n = std::min(n, failAfter_ - at_);
        text_.copy(buffer, n, at_);
        at_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }
    std::string Error() const override { return reason_; }
    // Bytes read so far.
    std::size_t Consumed() const { return at_; }

private:
    std::string text_;
    std::size_t piece_;
    std::size_t failAfter_;
    std::string reason_;
    std::size_t at_ = 0;
};

}  // namespace tarvex::cli
