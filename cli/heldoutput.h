// SPDX-License-Identifier: MIT
// The output of one expression, held back until it grows past a bound and
// only then passed on as it is made; highlight sequences do not count. While it is held it can still be taken
// back: when the calculation ends in a way that replaces its whole working
// (the overflow of std or ave), a small working is never seen half written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/streams.h"

namespace tarvex::cli {

class HeldOutput {
public:
    HeldOutput(Output& out, std::size_t holdBytes) : HeldOutput(out, holdBytes, own_) {}
    // Holds the bytes in `buffer`, which is emptied first and may serve the
    // next expression after this one, with the room it has grown to.
    HeldOutput(Output& out, std::size_t holdBytes, std::string& buffer) : out_(out), hold_(holdBytes), held_(buffer)
    {
        held_.clear();
        // A short object is then built without moving.
        held_.reserve(std::min<std::size_t>(holdBytes, 1024));
    }
    HeldOutput(const HeldOutput&) = delete;
    HeldOutput& operator=(const HeldOutput&) = delete;

    void Append(std::string_view bytes)
    {
        if (failed_) return;
        held_.append(bytes);
        counted_ += bytes.size() - HighlightBytes(bytes);
        if (counted_ > hold_) Pass();
    }
    // Something has been passed on and can no longer be taken back.
    bool Streaming() const { return streaming_; }
    // A place in the held bytes to go back to; meaningful while not Streaming.
    std::size_t Mark() const { return held_.size(); }
    void TakeBackTo(std::size_t mark)
    {
        if (streaming_ || mark > held_.size()) return;
        held_.resize(mark);
        counted_ = held_.size() - HighlightBytes(held_);
    }
    // Passes on whatever is still held; false when the output failed.
    bool Finish()
    {
        if (!failed_ && !held_.empty()) Pass();
        return !failed_;
    }
    bool Failed() const { return failed_; }

private:
    // The bytes of the terminal's highlight sequences (ESC "[" up to "m") in
    // `bytes`. They count nothing towards the bound, so a highlighted
    // working is held, and taken back, exactly as far as the plain one; the
    // text itself never holds an ESC, which is shown escaped.
    static std::size_t HighlightBytes(std::string_view bytes)
    {
        std::size_t count = 0;
        for (std::size_t at = bytes.find('\x1b'); at != std::string_view::npos; at = bytes.find('\x1b', at)) {
            const std::size_t end = std::min(bytes.find('m', at), bytes.size() - 1) + 1;
            count += end - at;
            at = end;
        }
        return count;
    }
    void Pass()
    {
        streaming_ = true;
        if (!out_.Write(held_)) failed_ = true;
        held_.clear();
        counted_ = 0;
    }

    Output& out_;
    std::size_t hold_;
    std::string own_;  // the buffer, unless one is given
    std::string& held_;
    std::size_t counted_ = 0;  // the held bytes that count towards the bound
    bool streaming_ = false;
    bool failed_ = false;
};

// A HeldOutput seen as an Output, to copy spooled bytes into it.
class HeldSink : public Output {
public:
    explicit HeldSink(HeldOutput& held) : held_(held) {}
    bool Write(std::string_view bytes) override
    {
        held_.Append(bytes);
        return !held_.Failed();
    }
    bool Flush() override { return !held_.Failed(); }
    std::string Error() const override { return {}; }
    bool IsTerminal() const override { return false; }

private:
    HeldOutput& held_;
};

}  // namespace tarvex::cli
