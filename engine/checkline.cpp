// SPDX-License-Identifier: MIT
// Judging a line of a working against the line before it. Both are read by
// the engine into the trees their reductions make; the learner's line is a
// step exactly when it is the tree before with some parts that were ready
// (their operands values) replaced by their values, which one walk over
// the two trees finds, whatever order the learner did them in.
#include "engine/checkline.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "engine/logtext.h"
#include "engine/numbers.h"
#include "engine/outcome.h"

namespace tarvex {
namespace {

// Where the two trees part: the part of the line before and what stands in
// its place in the learner's line.
struct Mismatch {
    enum class Kind : uint8_t {
        Value,      // a part reduced to a value other than its own
        Leaf,       // a value as written changed
        Structure,  // a term or operation appeared, went or changed
    };
    Kind Kind;
    uint32_t Before;
    uint32_t After;
};

struct Match {
    std::size_t Steps = 0;
    std::vector<Mismatch> Mismatches;
};

// The pairs of parts still to compare.
using Walk = std::vector<std::pair<uint32_t, uint32_t>>;

// Whether two value texts are the same: most are a few characters, too few
// to be worth a call to compare them.
bool SameText(std::string_view x, std::string_view y)
{
    if (x.size() != y.size()) return false;
    if (x.size() > 8) return x == y;
    for (std::size_t k = 0; k < x.size(); ++k)
        if (x[k] != y[k]) return false;
    return true;
}

// Walks the two trees side by side, in the order the parts stand, without
// recursion (a long sum is a deep tree): each part's first operands are
// walked at once, the others wait in `todo`. Stops once more than `limit`
// mismatches are found.
Match MatchLines(const LineForm& before, const LineForm& after, std::size_t limit, Walk& todo)
{
    Match m;
    todo.clear();
    uint32_t b = LineForm::kRoot, a = LineForm::kRoot;
    for (;;) {
        const FormNode& p = before.Node(b);
        const FormNode& q = after.Node(a);
        bool down = false;
        if (q.Kind == FormNode::Kind::Value) {
            // Reduced to a value: every step inside the part is done.
            m.Steps += p.Steps > q.Steps ? p.Steps - q.Steps : 0;
            if (!SameText(before.Text(b), after.Text(a))) {
                const bool reduced = p.Kind != FormNode::Kind::Value || p.Steps > q.Steps;
                m.Mismatches.push_back({reduced ? Mismatch::Kind::Value : Mismatch::Kind::Leaf, b, a});
            }
        } else if (p.Kind != q.Kind || p.Op != q.Op || p.ChildCount != q.ChildCount) {
            m.Mismatches.push_back({Mismatch::Kind::Structure, b, a});
        } else if (q.ChildCount > 0) {
            const std::span<const uint32_t> pc = before.Children(b), qc = after.Children(a);
            for (std::size_t c = pc.size(); c-- > 1;) todo.emplace_back(pc[c], qc[c]);
            b = pc[0];
            a = qc[0];
            down = true;
        }
        if (m.Mismatches.size() > limit) break;
        if (down) continue;
        if (todo.empty()) break;
        std::tie(b, a) = todo.back();
        todo.pop_back();
    }
    return m;
}

Match MatchLines(const LineForm& before, const LineForm& after, std::size_t limit)
{
    Walk todo;
    return MatchLines(before, after, limit, todo);
}

// The line as a row of pieces: values, operators, and the marks of calls
// and brackets, each with the part it belongs to.
struct Piece {
    enum class Kind : uint8_t { Value, Operator, Open, Mark };
    Kind Kind;
    uint32_t Node;
    std::string_view Text;
    bool Binary = true;  // an operator with a left operand
};

// The pieces of the line, and for each part the first and last of its
// pieces; without recursion, as the walk above.
void Flatten(const LineForm& line, std::vector<Piece>& pieces, std::vector<std::pair<uint32_t, uint32_t>>& spans)
{
    enum class Do : uint8_t { Node, Operator, Mark, Close };
    struct Todo {
        Do what;
        uint32_t node;
        std::string_view text = {};
        bool binary = true;
    };
    const std::string_view separator = line.DecimalSeparator() == ',' ? "; " : ", ";
    spans.assign(line.Nodes().size(), {0, 0});
    std::vector<Todo> todo{{Do::Node, LineForm::kRoot}};
    std::vector<Todo> next;
    while (!todo.empty()) {
        const Todo t = todo.back();
        todo.pop_back();
        const auto at = static_cast<uint32_t>(pieces.size());
        switch (t.what) {
        case Do::Operator: pieces.push_back({Piece::Kind::Operator, t.node, t.text, t.binary}); continue;
        case Do::Mark: pieces.push_back({Piece::Kind::Mark, t.node, t.text}); continue;
        case Do::Close: spans[t.node].second = at - 1; continue;
        case Do::Node: break;
        }
        spans[t.node] = {at, at};
        const FormNode& n = line.Node(t.node);
        const std::span<const uint32_t> children = line.Children(t.node);
        next.clear();
        switch (n.Kind) {
        case FormNode::Kind::Value: pieces.push_back({Piece::Kind::Value, t.node, line.Text(t.node)}); continue;
        case FormNode::Kind::Operator:
            if (children.size() == 2) next.push_back({Do::Node, children[0]});
            next.push_back({Do::Operator, t.node, line.Shown(t.node), children.size() == 2});
            next.push_back({Do::Node, children.back()});
            break;
        case FormNode::Kind::Function:
        case FormNode::Kind::Brackets:
            pieces.push_back({Piece::Kind::Open, t.node, line.Shown(t.node)});
            for (std::size_t c = 0; c < children.size(); ++c) {
                if (c > 0) next.push_back({Do::Mark, t.node, separator});
                next.push_back({Do::Node, children[c]});
            }
            next.push_back({Do::Mark, t.node, ")"});
            break;
        }
        next.push_back({Do::Close, t.node});
        todo.insert(todo.end(), next.rbegin(), next.rend());
    }
}

// The pieces as a line of text, with [from, to) written as `value`.
std::string Joined(const std::vector<Piece>& pieces, std::size_t from, std::size_t to, std::string_view value)
{
    std::string out;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k == from) out += value;
        if (k >= from && k < to) continue;
        const Piece& piece = pieces[k];
        if (piece.Kind == Piece::Kind::Operator) {
            if (piece.Binary) out += ' ';
            out += piece.Text;
            out += ' ';
        } else {
            out += piece.Text;
            if (piece.Kind == Piece::Kind::Open && piece.Text != "(") out += '(';
        }
    }
    return out;
}

// The line Tarvex writes after `line` in its own working, without "= ".
std::string NextLineOf(const LineForm& line)
{
    CalcOptions options;
    options.DecimalSeparator = line.DecimalSeparator();
    // Only the first step line is wanted: a budget that holds it and no
    // more than a few lines of the same length.
    options.LogBudget = 4 * line.Expression().size() + 256;
    const Outcome outcome = CalculateOutcome(line.Expression(), options);
    if (outcome.cutShort) return "Error";
    const std::vector<std::string>& steps = outcome.steps;
    if (steps.size() < 2 || (outcome.leftOut > 0 && steps.size() <= 3)) return {};
    std::string_view shown = steps[1];
    if (shown.substr(0, 2) == "= ") shown.remove_prefix(2);
    return CapitaliseLogicWords(shown);
}

double PriorityOf(const LineForm& line, uint32_t node)
{
    return OpTable::Get().Ops[static_cast<std::size_t>(line.Node(node).Op)].Priority;
}

// Tries every operation of the line before whose operands stand as values
// but which was not ready, near where the lines part: done first, does it
// give the learner's line (with ready reductions after it)? At most
// kOrderTries of them, each one calculation of the line.
constexpr std::size_t kOrderTries = 64;

bool FoundOrder(const LineForm& before, const LineForm& after, uint32_t parted, LineCheck& check)
{
    std::vector<Piece> pieces;
    std::vector<std::pair<uint32_t, uint32_t>> spans;
    Flatten(before, pieces, spans);
    const auto [near, far] = spans[parted];
    auto value = [&](std::size_t k) {
        return k < pieces.size() && pieces[k].Kind == Piece::Kind::Value && before.Node(pieces[k].Node).Steps == 0;
    };
    LineFormReader reader(before.DecimalSeparator());
    LineForm done, instead;
    std::size_t tries = 0;
    for (std::size_t k = 1; k + 1 < pieces.size() && tries < kOrderTries; ++k) {
        const Piece& piece = pieces[k];
        if (piece.Kind != Piece::Kind::Operator || !piece.Binary || before.Ready(piece.Node)) continue;
        if (!value(k - 1) || !value(k + 1)) continue;
        if (k + 1 < near || k - 1 > far) continue;
        ++tries;
        const std::string part =
            std::string(pieces[k - 1].Text) + " " + std::string(piece.Text) + " " + std::string(pieces[k + 1].Text);
        reader.Read(part, done);
        if (done.Error()) continue;
        reader.Read(Joined(pieces, k - 1, k + 2, done.Value()), instead);
        if (instead.Error() || instead.Value() != after.Value()) continue;
        if (!MatchLines(instead, after, 0).Mismatches.empty()) continue;

        check.Kind = Mistake::Order;
        check.Part = part;
        check.Op = piece.Text;
        // What should have gone first: the stronger neighbour, or of equal
        // strength the one on the left.
        const double priority = PriorityOf(before, piece.Node);
        const Piece* first = nullptr;
        if (k >= 2 && pieces[k - 2].Kind == Piece::Kind::Operator && PriorityOf(before, pieces[k - 2].Node) >= priority)
            first = &pieces[k - 2];
        else if (k + 2 < pieces.size() && pieces[k + 2].Kind == Piece::Kind::Operator &&
                 PriorityOf(before, pieces[k + 2].Node) > priority)
            first = &pieces[k + 2];
        if (first) {
            check.First = before.Render(first->Node);
            check.FirstOp = first->Text;
            check.LeftToRight = PriorityOf(before, first->Node) == priority;
        }
        return true;
    }
    return false;
}

// Whether two value texts differ in their sign alone.
bool Negated(std::string_view value, std::string_view other)
{
    if (value.empty()) return other.empty();
    if (value[0] == '-') return value.substr(1) == other;
    return !other.empty() && other[0] == '-' && other.substr(1) == value;
}

}  // namespace

std::string_view VerdictId(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Step: return "step";
    case Verdict::Steps: return "steps";
    case Verdict::Equal: return "equal";
    case Verdict::Wrong: return "wrong";
    }
    return {};
}

std::string_view MistakeId(Mistake mistake)
{
    switch (mistake) {
    case Mistake::None: return {};
    case Mistake::Unreadable: return "unreadable";
    case Mistake::Order: return "order";
    case Mistake::Sign: return "sign";
    case Mistake::Value: return "value";
    case Mistake::Copy: return "copy";
    case Mistake::Other: return "other";
    }
    return {};
}

namespace {

LineCheck Judge(const LineForm& before, const LineForm& after, Walk& walk)
{
    LineCheck check;
    check.Value = after.Value();
    check.Complete = after.IsSingleValue();
    if (after.Error() || before.Error()) {
        if (after.Error() && before.Error()) return check;
        check.Judged = Verdict::Wrong;
        check.Kind = after.Error() ? Mistake::Unreadable : Mistake::Other;
        // Unreadable: why this line has no value; Other: why the line
        // before has none.
        check.Reason = after.Error() ? after.WhyError() : before.WhyError();
        if (after.Error()) check.Expected = NextLineOf(before);
        return check;
    }
    const Match m = MatchLines(before, after, 1, walk);
    if (m.Mismatches.empty()) {
        // A constant written out by its value is a reduction too.
        const std::size_t steps =
            m.Steps + (before.Constants() > after.Constants() ? before.Constants() - after.Constants() : 0);
        check.Judged = steps == 0 ? Verdict::Equal : steps == 1 ? Verdict::Step : Verdict::Steps;
        if (steps > 1) check.Skipped = steps - 1;
        return check;
    }
    if (before.Value() == after.Value()) return check;

    check.Judged = Verdict::Wrong;
    const Mismatch& first = m.Mismatches.front();
    if (FoundOrder(before, after, first.Before, check)) {
        check.Expected = NextLineOf(before);
        return check;
    }
    check.Kind = Mistake::Other;
    if (m.Mismatches.size() == 1 && first.Kind == Mismatch::Kind::Value) {
        // The operation itself, inside any brackets around it.
        uint32_t part = first.Before;
        while (before.Node(part).Kind == FormNode::Kind::Brackets &&
               before.Node(before.Children(part)[0]).Kind != FormNode::Kind::Value)
            part = before.Children(part)[0];
        const std::span<const uint32_t> operands = before.Children(part);
        const std::string_view value = before.Text(part);
        const std::string_view written = after.Text(first.After);
        // Written as one of its own operands: the rest of it went missing.
        const bool dropped = operands.size() >= 2 && std::any_of(operands.begin(), operands.end(), [&](uint32_t c) {
                                 return before.Node(c).Kind == FormNode::Kind::Value && before.Text(c) == written;
                             });
        if (!dropped) {
            check.Kind = Negated(value, written) ? Mistake::Sign : Mistake::Value;
            check.Expected = value;
            check.Part = before.Render(part);
            check.Op = before.Shown(part);
            check.Written = written;
            return check;
        }
    }
    if (m.Mismatches.size() == 1) {
        check.Kind = Mistake::Copy;
        check.Part = before.Render(first.Before);
        check.Written = after.Render(first.After);
    }
    check.Expected = NextLineOf(before);
    return check;
}

}  // namespace

LineCheck CheckLine(const LineForm& before, const LineForm& after)
{
    Walk walk;
    return Judge(before, after, walk);
}

LineCheck CheckLine(std::string_view previous, std::string_view next, char decimalSeparator)
{
    LineFormReader reader(decimalSeparator);
    const LineForm before = reader.Read(previous);
    return CheckLine(before, reader.Read(next));
}

std::vector<ReadyOperation> ReadyOperations(const LineForm& line)
{
    std::vector<ReadyOperation> ready;
    if (line.Error()) return ready;
    std::vector<Piece> pieces;
    std::vector<std::pair<uint32_t, uint32_t>> spans;
    Flatten(line, pieces, spans);
    for (const Piece& piece : pieces) {
        if (piece.Kind != Piece::Kind::Operator && piece.Kind != Piece::Kind::Open) continue;
        if (!line.Ready(piece.Node)) continue;
        ready.push_back({std::string(piece.Text), line.Render(piece.Node), std::string(line.Text(piece.Node))});
    }
    return ready;
}

const std::string& WorkingChecker::Start(std::string_view expression)
{
    FReader.Read(expression, FPrevious);
    FResult = FPrevious.Value();
    return FResult;
}

LineCheck WorkingChecker::Next(std::string_view line)
{
    // Each line is read once: judged as the next line now, it is the line
    // before when the next one comes. The two forms trade places, each
    // keeping its room for the line after.
    FReader.Read(line, FNext);
    LineCheck check = Judge(FPrevious, FNext, FWalk);
    std::swap(FPrevious, FNext);
    return check;
}

}  // namespace tarvex
