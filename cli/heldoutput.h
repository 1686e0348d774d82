// SPDX-License-Identifier: MIT
// The output of one expression, held back until it grows past a bound and
// only then passed on as it is made. While it is held it can still be taken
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
        if (held_.size() > hold_) Pass();
    }
    // Something has been passed on and can no longer be taken back.
    bool Streaming() const { return streaming_; }
    // A place in the held bytes to go back to; meaningful while not Streaming.
    std::size_t Mark() const { return held_.size(); }
    void TakeBackTo(std::size_t mark)
    {
        if (!streaming_ && mark <= held_.size()) held_.resize(mark);
    }
    // Passes on whatever is still held; false when the output failed.
    bool Finish()
    {
        if (!failed_ && !held_.empty()) Pass();
        return !failed_;
    }
    bool Failed() const { return failed_; }

private:
    void Pass()
    {
        streaming_ = true;
        if (!out_.Write(held_)) failed_ = true;
        held_.clear();
    }

    Output& out_;
    std::size_t hold_;
    std::string own_;  // the buffer, unless one is given
    std::string& held_;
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
