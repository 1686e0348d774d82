// SPDX-License-Identifier: MIT
// The table of words: every sentence about a step or a failure, through
// Qt's translation system.
#include "bridge/words.h"

#include <QCoreApplication>

namespace tarvex {

// --- why a calculation failed

// --- what a step did

}  // namespace tarvex
