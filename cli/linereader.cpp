// SPDX-License-Identifier: MIT
// Lines of standard input.
#include "cli/linereader.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tarvex::cli {
namespace {

constexpr std::size_t kReadBuffer = 64 * 1024;
// A long line is gathered in pieces of this size and joined once at its end:
// a string that grew by doubling would hold up to three times the line while
// it moves to a bigger block.
constexpr std::size_t kPiece = 1024 * 1024;

}  // namespace

LineReader::LineReader(Input& in, std::size_t limit) : in_(in), limit_(limit), buffer_(kReadBuffer) {}

bool LineReader::Fill()
{
    const std::ptrdiff_t n = in_.Read(buffer_.data(), buffer_.size());
    if (n < 0) {
        failed_ = true;
        return false;
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    if (n == 0) ended_ = true;
    return n > 0;
}

LineReader::Status LineReader::Next(std::string& line)
{
    if (failed_) return Status::Error;
    // Most lines are short and end inside the buffer: taken straight out of it.
    if (pos_ < end_) {
        const char* start = buffer_.data() + pos_;
        const char* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
        if (feed && static_cast<std::size_t>(feed - start) <= limit_) {
            const auto n = static_cast<std::size_t>(feed - start);
            try {
                line.assign(start, n);
            } catch (const std::bad_alloc&) {
                std::string().swap(line);
                pos_ += n + 1;
                ++number_;
                return Status::NoMemory;
            }
            pos_ += n + 1;
            ++number_;
            while (!line.empty() && line.back() == '\r') line.pop_back();
            return Status::Line;
        }
    }
    std::vector<std::string> pieces(1);
    std::size_t length = 0;
    bool tooLong = false;
    bool noMemory = false;
    bool any = false;  // a line feed or at least one byte was read
    for (;;) {
        if (pos_ == end_ && (ended_ || !Fill())) {
            if (failed_) return Status::Error;
            if (!any) return Status::End;
            break;
        }
        any = true;
        const char* start = buffer_.data() + pos_;
        const char* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
        const std::size_t n = feed ? static_cast<std::size_t>(feed - start) : end_ - pos_;
        pos_ += n + (feed ? 1 : 0);
        if (!tooLong) {
            length += n;
            if (length > limit_) {
                tooLong = true;
                pieces.clear();
            }
        }
        try {
            for (std::size_t taken = 0; !tooLong && !noMemory && taken < n;) {
                if (pieces.back().size() == kPiece) pieces.emplace_back().reserve(kPiece);
                const std::size_t k = std::min(n - taken, kPiece - pieces.back().size());
                pieces.back().append(start + taken, k);
                taken += k;
            }
        } catch (const std::bad_alloc&) {
            noMemory = true;
            pieces = {};
        }
        if (feed) break;
    }
    ++number_;
    if (tooLong) return Status::TooLong;
    if (noMemory) return Status::NoMemory;
    try {
        if (pieces.size() == 1) {
            line = std::move(pieces.front());
        } else {
            line = std::string();
            line.reserve(length);
            // Each piece gives its storage back once it is copied, so the
            // line is held about once (assigning an empty string would keep
            // the storage).
            for (std::string& piece : pieces) {
                line += piece;
                std::string().swap(piece);
            }
        }
    } catch (const std::bad_alloc&) {
        std::string().swap(line);
        return Status::NoMemory;
    }
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return Status::Line;
}

}  // namespace tarvex::cli
