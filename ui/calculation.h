// One calculation as the window shows it, made ready away from the user
// interface: the result text and the working, with nothing left for the
// window to do but show them.
#pragma once

#include <QString>
#include <atomic>
#include <cstddef>

#include "ui/workinglines.h"

namespace tarvex {

struct CalculationResult {
    QString result;
    QString reason;  // why the result is "Error", in plain words
    TWorkingLines working;
    bool cancelled = false;  // stopped by the cancel flag; nothing to show
};

// The window keeps a smaller log than the engine's own limit: a person reads
// a few thousand lines at most, and the rest of the log would only cost
// memory. The engine's closing line says how many steps were left out.
inline constexpr std::size_t kWindowLogBudget = 16u * 1024u * 1024u;

// Calculates expression, its lines joined with nothing between them, on a
// fresh calculator. Safe to run on any thread; cancel, when set, stops it
// between steps.
CalculationResult Calculate(QString expression, char decimalSeparator,
                            const std::atomic<bool>* cancel = nullptr,
                            std::size_t logBudget = kWindowLogBudget);

}  // namespace tarvex
