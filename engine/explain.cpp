// SPDX-License-Identifier: MIT
// Explanations of the steps: why an operator's part of the line went before
// the rest, and the stretches the steps consumed, for the reading.
#include "engine/calc.h"
#include "engine/livetext.h"

namespace tarvex {

void TCal::ExplainBrackets(const Change& change)
{
    StepExplanation& step = FExplained.emplace();
    step.Rule = StepRule::Brackets;
    step.Value = FText->SlotText(change.Slot);
    step.Operands.push_back(step.Value);
    step.Why = StepWhy::Brackets;
}

void TCal::ExplainFunction(const TOp& fn, TextList operands, const std::string& value)
{
    StepExplanation& step = FExplained.emplace();
    step.Rule = StepRule::Function;
    step.Function = fn.Name;
    step.Operands = std::move(operands);
    step.Value = value;
    step.Why = StepWhy::Functions;
}

void TCal::ExplainOperator(const TOp& op, uint32_t from, uint32_t to, uint32_t lo, uint32_t hi,
                           const std::string& value)
{
    StepExplanation& step = FExplained.emplace();
    step.Rule = op.Rule;
    // "not" reads its right operand only.
    if (op.Rule != StepRule::Not) step.Operands.push_back(FLeft);
    step.Operands.push_back(FRight);
    step.Value = value;

    // Functions and brackets go before every operator, so only operators
    // are left in [lo, hi); the operator taken is the strongest of them and
    // the leftmost among equals. Its neighbours say why.
    const int before = FText->TokenBefore(from, lo);
    const int after = to < hi ? FText->TokenIndexAt(to) : LiveText::kNoToken;
    const TOp* left = before == LiveText::kNoToken ? nullptr : &FOps[static_cast<std::size_t>(before)];
    const TOp* right = after == LiveText::kNoToken ? nullptr : &FOps[static_cast<std::size_t>(after)];
    if (right && right->Priority == op.Priority) {
        step.Why = StepWhy::LeftToRight;
    } else if (left || right) {
        // The weaker neighbour that comes closest to it in strength.
        const TOp* over = !right || (left && left->Priority >= right->Priority) ? left : right;
        step.Why = StepWhy::Stronger;
        step.Over = over->Shown();
    } else {
        // Alone in its stretch: inside brackets or an argument, or the last
        // operation of the whole expression.
        step.Why = FDepth > 1 ? StepWhy::Inside : StepWhy::Only;
    }
}

void TCal::AddToReading(const TOp& top, uint32_t p, const Change& change)
{
    // A value stands at one position but for the whole stretch it replaced,
    // values it consumed included: the stretches of the steps nest.
    const auto [from, to] = FText->Extent(change.Slot, change.Slot + 1);
    const bool prefix = top.Rule == StepRule::Not;
    if (!FReadingByParts) {
        if (top.Kind == OpKind::Operator) FReadingMarks.Operator(from, to, p, top, prefix);
        else if (top.Function) FReadingMarks.Call(from, to, top);
        else FReadingMarks.Pair(from, to);
        return;
    }
    const auto nameLength = static_cast<uint32_t>(top.Spelled.size());
    if (top.Kind == OpKind::Operator)
        FReadingTree.Add(prefix ? ReadingTree::Kind::Prefix : ReadingTree::Kind::Operator, from, to, p, nameLength,
                         top.Shown());
    else if (top.Function)
        FReadingTree.Add(ReadingTree::Kind::Function, from, to, p, nameLength, top.Name);
    else
        FReadingTree.Add(ReadingTree::Kind::Brackets, from, to, p, 0, {});
}

std::string TCal::ReadByParts(const std::string& expression) const
{
    TCal other(FSep);
    other.FReadingByParts = true;
    other.SetLogEnabled(false);
    other.SetReading(true);
    other.SetCancelFlag(FCancel);
    other.Calculate(expression);
    return std::move(other.FReading);
}

void TCal::AddPart(int op, uint32_t p, const Change& change)
{
    const LiveText::SlotValue value = FText->ValueAt(change.Slot);
    FParts->Add(value.From, value.To, p, op, value.Text);
}

}  // namespace tarvex
