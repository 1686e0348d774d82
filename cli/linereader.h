// Standard input a line at a time, with a bound on the length of a line and
// no more memory for a long line than the line itself and a constant.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/streams.h"

namespace tarvex::cli {

class LineReader {
public:
    enum class Status {
        Line,     // `line` holds the next line, without its line feed and trailing carriage returns
        TooLong,  // the next line was longer than the limit; it was read to its end and dropped
        NoMemory, // the next line did not fit in memory; it was read to its end and dropped
        End,      // no more input
        Error,    // reading failed; Input::Error says why
    };

    LineReader(Input& in, std::size_t limit);
    Status Next(std::string& line);
    // Whether the next call of Next may wait for input: nothing is buffered.
    bool MayWait() const { return pos_ == end_ && !ended_; }
    // The number of the line Next gave last, from 1.
    std::size_t LineNumber() const { return number_; }

private:
    bool Fill();

    Input& in_;
    std::size_t limit_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    std::size_t number_ = 0;
};

}  // namespace tarvex::cli
