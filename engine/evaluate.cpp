// The reduction engine: pick the strongest token, compute it, splice its
// value back, log the whole expression; repeat until a value is left.
#include <algorithm>

#include "engine/calc.h"
#include "engine/fpenv.h"
#include "engine/numbers.h"

namespace tarvex {

// Where an evaluation stands in the whole expression: the text before and
// after it, as pieces of the enclosing evaluations' texts, which stay alive
// and unchanged while the inner evaluation runs.
struct TCal::Frame {
    const Frame* outer = nullptr;
    std::vector<std::string_view> before;
    std::vector<std::string_view> after;
};

namespace {

void AppendPrefix(const TCal::Frame* f, std::string& out);
void AppendSuffix(const TCal::Frame* f, std::string& out);

// Deepest nesting of "(" anywhere in the text: the largest excess of opening
// over closing brackets in any stretch of it.
int MaxBracketDepth(const std::string& s)
{
    int depth = 0, deepest = 0;
    for (char c : s) {
        if (c == '(') deepest = std::max(deepest, ++depth);
        else if (c == ')' && depth > 0) --depth;
    }
    return deepest;
}

// 0-based index of the bracket closing the one opened just before `from`, or
// npos when the text ends first.
std::size_t MatchBracket(const std::string& s, std::size_t from)
{
    int depth = 1;
    for (std::size_t q = from; q < s.size(); ++q) {
        if (s[q] == '(') ++depth;
        else if (s[q] == ')' && --depth == 0) return q;
    }
    return std::string::npos;
}

}  // namespace

TopOp TCal::FindTopOp(const std::string& s) const
{
    TopOp top;
    double best = -1.0;
    std::size_t prevEnd = 0;     // end of the previous token
    std::size_t leftFrom = 0;    // where the chosen token's left operand starts
    std::size_t rightTo = std::string::npos;
    std::size_t chosenAt = 0, chosenLen = 0;
    bool wantNext = false;
    const TOp* chosen = nullptr;

    std::size_t i = 0;
    while (i < s.size()) {
        const TOp* hit = nullptr;
        for (int k : FByFirst[static_cast<unsigned char>(s[i])]) {
            const TOp& op = FOps[static_cast<std::size_t>(k)];
            if (s.compare(i, op.Name.size(), op.Name) == 0) {
                hit = &op;
                break;
            }
        }
        if (!hit) {
            ++i;
            continue;
        }
        if (wantNext) {
            rightTo = i;
            wantNext = false;
        }
        if (hit->Priority > best) {
            best = hit->Priority;
            chosen = hit;
            chosenAt = i;
            chosenLen = hit->Name.size();
            leftFrom = prevEnd;
            rightTo = std::string::npos;
            wantNext = true;
        }
        i += hit->Name.size();
        prevEnd = i;
    }
    if (!chosen) return top;
    top.Op = *chosen;
    top.Pos = static_cast<int32_t>(chosenAt + 1);
    top.Left = s.substr(leftFrom, chosenAt - leftFrom);
    const std::size_t rightFrom = chosenAt + chosenLen;
    top.Right = s.substr(rightFrom, rightTo == std::string::npos ? std::string::npos : rightTo - rightFrom);
    return top;
}

namespace {

void AppendPrefix(const TCal::Frame* f, std::string& out)
{
    if (!f) return;
    AppendPrefix(f->outer, out);
    for (std::string_view v : f->before) out.append(v);
}

void AppendSuffix(const TCal::Frame* f, std::string& out)
{
    if (!f) return;
    for (std::string_view v : f->after) out.append(v);
    AppendSuffix(f->outer, out);
}

}  // namespace

void TCal::EmitLine(std::string line)
{
    if (!FLogEnabled) return;
    if (FSink) {
        FSink->Step(line, nullptr);
        return;
    }
    FSteps.push_back(std::move(line));
}

void TCal::LogStep(const std::string& s, const Frame& frame)
{
    if (!FLogEnabled) return;
    // Past the budget the steps are only counted: building a line costs as
    // much as the whole expression, and an enormous input would otherwise
    // fill memory with copies of itself.
    if (FLeftOut > 0) {
        ++FLeftOut;
        return;
    }
    std::string whole;
    AppendPrefix(&frame, whole);
    whole += s;
    AppendSuffix(&frame, whole);
    std::string line = "= " + ReplaceAll(SpaceOps(whole), "Subtract", "-");
    if (FLogBytes + line.size() > FLogBudget) {
        ++FLeftOut;
        return;
    }
    FLogBytes += line.size();
    EmitLine(std::move(line));
}

std::string TCal::Evaluate(const std::string& s, const std::string& prefix, const std::string& suffix)
{
    Frame frame;
    frame.before.push_back(prefix);
    frame.after.push_back(suffix);
    return EvaluateIn(s, frame);
}

std::string TCal::EvaluateIn(std::string S, const Frame& frame)
{
    if (FErrors != 0) return "Error";
    if (FCancel && FCancel->load(std::memory_order_relaxed)) {
        FCancelled = true;
        return Fail();
    }
    struct DepthGuard {
        int& d;
        explicit DepthGuard(int& depth) : d(depth) { ++d; }
        ~DepthGuard() { --d; }
    } guard(FDepth);
    // Brackets deeper than the limit are refused before evaluation starts;
    // this also covers nesting that no bracket count shows.
    if (FDepth > kMaxDepth + 2) return Fail();

    Args args;
    for (;;) {
        if (FCancel && FCancel->load(std::memory_order_relaxed)) {
            FCancelled = true;
            return Fail();
        }
        args.clear();
        const TopOp top = FindTopOp(S);
        if (top.Op.Name.empty()) {
            long double v;
            if (S == "TRUE" || S == "FALSE" || ReadNum(S, v)) return S;
            // The whole expression, a bracket or an argument that is just a
            // truth word typed in any case: lower-casing made it "true".
            if (S == "true") return "TRUE";
            if (S == "false") return "FALSE";
            return Fail();
        }
        const std::size_t p = static_cast<std::size_t>(top.Pos - 1);  // 0-based
        if (top.Op.Kind == 2 && top.Op.Name == "(") {
            const std::size_t q = MatchBracket(S, p + 1);
            if (q == std::string::npos) return Fail();
            Frame inner{&frame, {std::string_view(S).substr(0, p + 1)}, {std::string_view(S).substr(q)}};
            const std::string value = EvaluateIn(S.substr(p + 1, q - p - 1), inner);
            // A failure inside the brackets ends the calculation here: the
            // lines logged so far stay, and no line shows "Error" spliced in.
            if (FErrors != 0) return "Error";
            S = S.substr(0, p) + value + S.substr(q + 1);
        } else if (top.Op.Kind == 2) {
            const std::size_t L = top.Op.Name.size();
            // The character right after the name is taken as its bracket.
            const std::size_t q = MatchBracket(S, p + L + 1);
            if (q == std::string::npos) return Fail();
            const std::string argText = p + L + 1 <= q ? S.substr(p + L + 1, q - (p + L + 1)) : std::string();
            int depth = 0;
            std::size_t from = 0;
            for (std::size_t k = 0; k < argText.size(); ++k) {
                const char c = argText[k];
                if (c == '(') ++depth;
                else if (c == ')') --depth;
                else if (c == ',' && depth == 0) {
                    args.push_back(argText.substr(from, k - from));
                    from = k + 1;
                }
            }
            args.push_back(argText.substr(from));

            const std::string_view sv(S);
            const std::string_view head = sv.substr(0, std::min(p + L + 1, S.size()));
            const std::string_view tail = sv.substr(q);
            for (std::size_t a = 0; a < args.size(); ++a) {
                Frame inner;
                inner.outer = &frame;
                inner.before.push_back(head);
                for (std::size_t b = 0; b < a; ++b) {
                    inner.before.push_back(args[b]);
                    inner.before.push_back(",");
                }
                for (std::size_t b = a + 1; b < args.size(); ++b) {
                    inner.after.push_back(",");
                    inner.after.push_back(args[b]);
                }
                inner.after.push_back(tail);
                std::string value = EvaluateIn(args[a], inner);
                args[a] = std::move(value);
            }
            const std::string value = CallFunction(top.Op.Name, args);
            if (value == "Error") return Fail();
            S = S.substr(0, p) + value + S.substr(q + 1);
        } else {
            const std::string value = Dispatch(top);
            if (value == "Error") return Fail();
            const std::size_t from = p - top.Left.size();
            const std::size_t to = p + top.Op.Name.size() + top.Right.size();
            S = S.substr(0, from) + value + S.substr(to);
        }
        LogStep(S, frame);
    }
}

std::string TCal::Dispatch(const TopOp& top)
{
    const std::string& n = top.Op.Name;
    const std::string& l = top.Left;
    const std::string& r = top.Right;
    if (n == "+") return OpAdd(l, r);
    if (n == "Subtract") return OpSubtract(l, r);
    if (n == "*") return OpMultiply(l, r);
    if (n == "/") return OpDivide(l, r);
    if (n == "\\") return OpIntDivide(l, r);
    if (n == "%") return OpModulo(l, r);
    if (n == "^") return OpPower(l, r);
    if (n == "and") return OpAnd(l, r);
    if (n == "or") return OpOr(l, r);
    if (n == "not") return OpNot(r);
    if (n == "<") return OpLess(l, r);
    if (n == "<=") return OpLessEqual(l, r);
    if (n == ">") return OpGreater(l, r);
    if (n == ">=") return OpGreaterEqual(l, r);
    if (n == "=") return OpEqual(l, r);
    if (n == "<>") return OpNotEqual(l, r);
    return Fail();
}

std::string TCal::CallFunction(const std::string& n, Args& a)
{
    if (n == "sin") return FnSin(a);
    if (n == "cos") return FnCos(a);
    if (n == "max") return FnMax(a);
    if (n == "min") return FnMin(a);
    if (n == "sum") return FnSum(a);
    if (n == "std") return FnStd(a);
    if (n == "ave") return FnAve(a);
    if (n == "round") return FnRound(a);
    if (n == "sqr") return FnSqr(a);
    if (n == "sqrt") return FnSqrt(a);
    if (n == "abs") return FnAbs(a);
    return Fail();
}

std::string TCal::Calculate(const std::string& expression)
{
    if (IsEmpty(expression)) return {};
    FpEnvironment env;
    FSteps.clear();
    FChanges.clear();
    FFailure = {};
    FCancelled = false;
    FErrors = 0;
    FDepth = 0;
    FLogBytes = 0;
    FLeftOut = 0;

    EmitLine("  " + expression);
    const std::string normalized = Normalize(expression);
    std::string result;
    if (MaxBracketDepth(normalized) > kMaxDepth) result = Fail();
    else result = Evaluate(normalized, std::string(), std::string());

    if (FCancelled) return "Error";
    if (FLeftOut > 0) EmitLine("= ... (" + std::to_string(FLeftOut) + " more steps left out of this log)");
    else if (FLogBytes == 0) EmitLine("= " + result);
    if (FErrors != 0) {
        if (FFailure.Reason.empty()) FFailure.Reason = "the expression cannot be calculated";
        return "Error";
    }
    return result;
}

}  // namespace tarvex
