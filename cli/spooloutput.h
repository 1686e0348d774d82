// SPDX-License-Identifier: MIT
// Bytes kept aside until they can be written in their place: in memory up to
// a bound, past it in an unnamed temporary file, so that a long JSON "steps"
// array can follow the result it comes before without ever being held whole
// in memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/streams.h"

namespace tarvex::cli {

class SpoolOutput : public Output {
public:
    explicit SpoolOutput(std::size_t inMemory = 1024 * 1024) : inMemory_(inMemory) {}
    ~SpoolOutput() override
    {
        if (file_) std::fclose(file_);
    }
    SpoolOutput(const SpoolOutput&) = delete;
    SpoolOutput& operator=(const SpoolOutput&) = delete;

    bool Write(std::string_view bytes) override
    {
        if (failed_) return false;
        if (!file_ && memory_.size() + bytes.size() > inMemory_) {
            // Without a temporary file the bytes stay in memory: the step log
            // is bounded by the engine's budget, so this costs memory, never
            // the output.
            file_ = std::tmpfile();
            if (file_ && std::fwrite(memory_.data(), 1, memory_.size(), file_) == memory_.size()) memory_.clear();
        }
        if (file_ && memory_.empty()) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
        } else {
            memory_.append(bytes);
        }
        return !failed_;
    }
    bool Flush() override { return !failed_; }
    std::string Error() const override { return "cannot write a temporary file"; }
    bool IsTerminal() const override { return false; }

    // Forgets everything written so far.
    void Clear()
    {
        memory_.clear();
        if (file_) {
            std::fclose(file_);
            file_ = nullptr;
        }
        failed_ = false;
    }
    bool Failed() const { return failed_; }
    // Gives back the memory that holding more than `bytes` took, so that a
    // spool kept for the next expression holds no more than that; call it
    // when the spool is empty.
    void Trim(std::size_t bytes)
    {
        if (memory_.capacity() > bytes) std::string().swap(memory_);
    }

    // Hands everything written, in order, to `out` in parts; false when the
    // spool or `out` failed.
    bool CopyTo(Output& out)
    {
        if (failed_) return false;
        if (!file_) return out.Write(memory_);
        if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return false;
        std::string part(64 * 1024, '\0');
        for (;;) {
            const std::size_t n = std::fread(part.data(), 1, part.size(), file_);
            if (n > 0 && !out.Write(std::string_view(part.data(), n))) return false;
            if (n < part.size()) return std::ferror(file_) == 0;
        }
    }

private:
    std::size_t inMemory_;
    std::string memory_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace tarvex::cli
