// SPDX-License-Identifier: MIT
// The count of failures and the first one's reason.
#include "engine/failures.h"

#include <utility>

namespace tarvex {

std::string Failures::Fail(Reason reason, std::string_view op)
{
    if (Count == 0) {
        First.Kind = reason.Kind;
        First.Args = std::move(reason.Args);
        First.Op = op;
    }
    ++Count;
    return "Error";
}

void Failures::Explain(int32_t countBefore, std::string_view op, Reason reason)
{
    if (countBefore != 0) return;
    if (First.Op.empty()) First.Op = op;
    if (First.Kind == ReasonKind::None) {
        First.Kind = reason.Kind;
        First.Args = std::move(reason.Args);
    }
}

}  // namespace tarvex
