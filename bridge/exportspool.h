// SPDX-License-Identifier: MIT
// Bytes kept aside until the rest of an export has been written before them:
// in memory up to a bound, past it in a temporary file that is removed when
// the spool goes, so that a long working is never held twice in memory.
#pragma once

#include <QTemporaryFile>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/workingexport.h"

namespace tarvex {

class ExportSpool {
public:
    explicit ExportSpool(std::size_t inMemory = 1024 * 1024) : inMemory_(inMemory) {}

    // False when the temporary file could not be written.
    bool Write(std::string_view bytes)
    {
        if (failed_) return false;
        if (!file_ && memory_.size() + bytes.size() > inMemory_) {
            auto file = std::make_unique<QTemporaryFile>();
            // Without a temporary file the bytes stay in memory: the working
            // is bounded by the engine's log budget.
            if (file->open() && file->write(memory_.data(), qint64(memory_.size())) == qint64(memory_.size())) {
                file_ = std::move(file);
                memory_.clear();
                memory_.shrink_to_fit();
            }
        }
        if (file_) failed_ = file_->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size());
        else memory_.append(bytes);
        return !failed_;
    }

    // Hands everything written to `sink` in order, in parts; false when a
    // part could not be read back or the sink declined it.
    bool CopyTo(const ExportSink& sink)
    {
        if (failed_) return false;
        if (!file_) return sink(memory_);
        if (!file_->flush() || !file_->seek(0)) return false;
        std::string part(64 * 1024, '\0');
        for (;;) {
            const qint64 n = file_->read(part.data(), qint64(part.size()));
            if (n < 0) return false;
            if (n == 0) return true;
            if (!sink(std::string_view(part.data(), std::size_t(n)))) return false;
        }
    }

private:
    std::size_t inMemory_;
    std::string memory_;
    std::unique_ptr<QTemporaryFile> file_;
    bool failed_ = false;
};

}  // namespace tarvex
