// SPDX-License-Identifier: MIT
// The reference engine: pick the strongest token, compute it, splice its
// value back into a new copy of the text, log the whole expression; repeat
// until a value is left.
#include "reference/textcal.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <pthread.h>
#include <stdexcept>

#include "engine/arithmetic.h"
#include "engine/fpenv.h"
#include "engine/logic.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace tarvex::reference {

// Where an evaluation stands in the whole expression: the text before and
// after it, as pieces of the enclosing evaluations' texts, which stay alive
// and unchanged while the inner evaluation runs.
struct TextCal::Frame {
    const Frame* outer = nullptr;
    std::vector<std::string_view> before;
    std::vector<std::string_view> after;
};

namespace {

// Deepest nesting of "(" anywhere in the text.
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

// Whether a character makes one value with a value put next to it; the
// engine's rule (engine/evaluate.cpp), written out again.
bool JoinsValue(char c, char sep)
{
    return std::isdigit(static_cast<unsigned char>(c)) || c == sep || c == '.' ||
           ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) || c == '$';
}

void AppendPrefix(const TextCal::Frame* f, std::string& out);
void AppendSuffix(const TextCal::Frame* f, std::string& out);

}  // namespace

TextCal::TextCal(char decimalSeparator)
    : FSep(decimalSeparator), FArgSeparator(1, decimalSeparator == ',' ? ';' : ','), FByFirst(256)
{
    const std::vector<TOp>& ops = OpTable::Get().Ops;
    for (std::size_t k = 0; k < ops.size(); ++k)
        FByFirst[static_cast<unsigned char>(ops[k].Name[0])].push_back(static_cast<int>(k));
}

TextCal::~TextCal() = default;

int32_t TextCal::Errors() const { return FFailures.Count + FOwnErrors; }

std::string TextCal::Fail()
{
    ++FOwnErrors;
    return "Error";
}

TopOp TextCal::FindTopOp(const std::string& s) const
{
    const std::vector<TOp>& ops = OpTable::Get().Ops;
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
            const TOp& op = ops[static_cast<std::size_t>(k)];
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

void AppendPrefix(const TextCal::Frame* f, std::string& out)
{
    if (!f) return;
    AppendPrefix(f->outer, out);
    for (std::string_view v : f->before) out.append(v);
}

void AppendSuffix(const TextCal::Frame* f, std::string& out)
{
    if (!f) return;
    for (std::string_view v : f->after) out.append(v);
    AppendSuffix(f->outer, out);
}

}  // namespace

std::string TextCal::SpaceOps(std::string_view s) const
{
    const std::vector<TOp>& ops = OpTable::Get().Ops;
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    std::size_t i = 0;
    while (i < s.size()) {
        const TOp* hit = nullptr;
        for (int k : FByFirst[static_cast<unsigned char>(s[i])]) {
            const TOp& op = ops[static_cast<std::size_t>(k)];
            if (op.Kind == OpKind::Operator && s.compare(i, op.Name.size(), op.Name) == 0) {
                hit = &op;
                break;
            }
        }
        if (hit) {
            out.push_back(' ');
            out += hit->Name;
            out.push_back(' ');
            i += hit->Name.size();
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

void TextCal::LogStep(const std::string& s, const Frame& frame)
{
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
    FSteps.push_back(std::move(line));
}

std::string TextCal::Evaluate(const std::string& input, const Frame& frame)
{
    if (Errors() != 0) return "Error";
    struct DepthGuard {
        int& d;
        explicit DepthGuard(int& depth) : d(depth) { ++d; }
        ~DepthGuard() { --d; }
    } guard(FDepth);
    if (FDepth > TCal::kMaxDepth + 2) return Fail();

    std::string S = input;
    std::vector<std::string> args;
    for (;;) {
        args.clear();
        const TopOp top = FindTopOp(S);
        if (top.Op.Name.empty()) {
            long double v;
            if (S == "TRUE" || S == "FALSE" || ReadNumber(S, v, FSep)) return S;
            if (S == "true") return "TRUE";
            if (S == "false") return "FALSE";
            return Fail();
        }
        const std::size_t p = static_cast<std::size_t>(top.Pos - 1);  // 0-based
        if (top.Op.Kind == OpKind::Bracketed && top.Op.Name == "(") {
            const std::size_t q = MatchBracket(S, p + 1);
            if (q == std::string::npos) return Fail();
            if (GluedAt(S, top, q)) return Fail();
            Frame inner{&frame, {std::string_view(S).substr(0, p + 1)}, {std::string_view(S).substr(q)}};
            const std::string value = Evaluate(S.substr(p + 1, q - p - 1), inner);
            if (Errors() != 0) return "Error";
            S = S.substr(0, p) + value + S.substr(q + 1);
        } else if (top.Op.Kind == OpKind::Bracketed) {
            const std::size_t L = top.Op.Name.size();
            // The character right after the name is taken as its bracket.
            const std::size_t q = MatchBracket(S, p + L + 1);
            if (q == std::string::npos) return Fail();
            if (GluedAt(S, top, q)) return Fail();
            const std::string argText = p + L + 1 <= q ? S.substr(p + L + 1, q - (p + L + 1)) : std::string();
            const char sep = FArgSeparator[0];
            int depth = 0;
            std::size_t from = 0;
            for (std::size_t k = 0; k < argText.size(); ++k) {
                const char c = argText[k];
                if (c == '(') ++depth;
                else if (c == ')') --depth;
                else if (c == sep && depth == 0) {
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
                    inner.before.push_back(FArgSeparator);
                }
                for (std::size_t b = a + 1; b < args.size(); ++b) {
                    inner.after.push_back(FArgSeparator);
                    inner.after.push_back(args[b]);
                }
                inner.after.push_back(tail);
                std::string value = Evaluate(args[a], inner);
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

bool TextCal::GluedAt(const std::string& S, const TopOp& top, std::size_t q) const
{
    // The text between the token before and the bracket or name ends in a
    // character that joins a value.
    if (!top.Left.empty() && JoinsValue(top.Left.back(), FSep)) return true;
    // The character after the closing bracket joins one, and starts no token.
    if (q + 1 >= S.size() || !JoinsValue(S[q + 1], FSep)) return false;
    const std::vector<TOp>& ops = OpTable::Get().Ops;
    for (int k : FByFirst[static_cast<unsigned char>(S[q + 1])])
        if (S.compare(q + 1, ops[static_cast<std::size_t>(k)].Name.size(), ops[static_cast<std::size_t>(k)].Name) == 0)
            return false;
    return true;
}

bool TextCal::GluedConstant(const std::string& expression) const
{
    // With the blanks gone, a constant's name next to a digit, a separator,
    // a full stop, another name, or (after it) an "e".
    std::string t;
    std::vector<bool> nameStart, nameEnd;  // per character of t
    for (const auto& var : Constants()) {
        const std::string& name = var.Name;
        if (name.empty()) continue;
        t.clear();
        nameStart.clear();
        nameEnd.clear();
        std::size_t at = 0;
        while (at < expression.size()) {
            if (expression.compare(at, name.size(), name) == 0) {
                for (std::size_t k = 0; k < name.size(); ++k) {
                    if (name[k] == ' ') continue;
                    t.push_back(name[k]);
                    nameStart.push_back(k == 0);
                    nameEnd.push_back(k + 1 == name.size());
                }
                at += name.size();
            } else {
                if (expression[at] != ' ') {
                    t.push_back(expression[at]);
                    nameStart.push_back(false);
                    nameEnd.push_back(false);
                }
                ++at;
            }
        }
        auto digitLike = [this](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == FSep || c == '.'; };
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (nameStart[i] && i > 0 && (digitLike(t[i - 1]) || nameEnd[i - 1])) return true;
            if (nameEnd[i] && i + 1 < t.size() && (digitLike(t[i + 1]) || t[i + 1] == 'e' || t[i + 1] == 'E'))
                return true;
        }
    }
    return false;
}

std::string TextCal::Dispatch(const TopOp& top)
{
    Failures& f = FFailures;
    const char sep = FSep;
    const std::string& n = top.Op.Name;
    const std::string& l = top.Left;
    const std::string& r = top.Right;
    if (n == "+") return OpAdd(f, sep, l, r);
    if (n == "Subtract") return OpSubtract(f, sep, l, r);
    if (n == "*") return OpMultiply(f, sep, l, r);
    if (n == "/") return OpDivide(f, sep, l, r);
    if (n == "\\") return OpIntDivide(f, sep, l, r);
    if (n == "%") return OpModulo(f, sep, l, r);
    if (n == "^") return OpPower(f, sep, l, r);
    if (n == "and") return OpAnd(f, sep, l, r);
    if (n == "or") return OpOr(f, sep, l, r);
    if (n == "not") return OpNot(f, sep, r);
    if (n == "<") return OpLess(f, sep, l, r);
    if (n == "<=") return OpLessEqual(f, sep, l, r);
    if (n == ">") return OpGreater(f, sep, l, r);
    if (n == ">=") return OpGreaterEqual(f, sep, l, r);
    if (n == "=") return OpEqual(f, sep, l, r);
    if (n == "<>") return OpNotEqual(f, sep, l, r);
    return Fail();
}

std::string TextCal::CallFunction(const std::string& n, std::vector<std::string>& texts)
{
    FunctionArgs a;
    for (const std::string& text : texts) a.push_back(text);
    Failures& f = FFailures;
    const char sep = FSep;
    if (n == "sin") return FnSin(f, sep, a);
    if (n == "cos") return FnCos(f, sep, a);
    if (n == "max") return FnMax(f, sep, a);
    if (n == "min") return FnMin(f, sep, a);
    if (n == "sum") return FnSum(f, sep, a);
    if (n == "std") return FnStd(f, sep, a);
    if (n == "ave") return FnAve(f, sep, a);
    if (n == "round") return FnRound(f, sep, a);
    if (n == "sqr") return FnSqr(f, sep, a);
    if (n == "sqrt") return FnSqrt(f, sep, a);
    if (n == "abs") return FnAbs(f, sep, a);
    return Fail();
}

std::string TextCal::Normalize(const std::string& s) const
{
    std::string t = ApplyConstants(s, FSep);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');

    std::string noBlanks;
    noBlanks.reserve(t.size());
    for (char c : t)
        if (c != ' ') noBlanks.push_back(c);

    // A one-character text is a number exactly when it is a digit or a
    // decimal point alone (the separator or a full stop).
    auto numberChar = [this](char c) { return (c >= '0' && c <= '9') || c == FSep || c == '.'; };
    auto operandEnd = [&](char c) { return c == ')' || numberChar(c); };

    // A minus right after an operand becomes the token "Subtract"; the
    // character right after an inserted word is copied unexamined.
    std::string sub;
    sub.reserve(noBlanks.size() + noBlanks.size() / 4);
    for (std::size_t i = 0; i < noBlanks.size(); ++i) {
        const char c = noBlanks[i];
        if (i > 0 && c == '-' && operandEnd(sub.back())) {
            sub += "Subtract";
            if (i + 1 < noBlanks.size()) sub.push_back(noBlanks[++i]);
        } else {
            sub.push_back(c);
        }
    }

    std::size_t start = (!sub.empty() && sub[0] == '+') ? 1 : 0;

    // A plus that does not follow an operand is a sign and is dropped; the
    // character that moves into its place is copied unexamined.
    std::string out;
    out.reserve(sub.size());
    for (std::size_t j = start; j < sub.size(); ++j) {
        const char c = sub[j];
        if (j > start && c == '+' && !operandEnd(out.back())) {
            if (j + 1 < sub.size()) out.push_back(sub[++j]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string TextCal::Calculate(const std::string& expression)
{
    // Each level of nesting recurses once, and under the sanitizers a level
    // takes several kilobytes of stack: an input long enough to nest deeply
    // is calculated on a thread with a stack of its own.
    constexpr std::size_t kShortInput = 200;
    if (expression.size() <= kShortInput) return CalculateHere(expression);
    struct Job {
        TextCal* cal;
        const std::string* expression;
        std::string result;
        std::exception_ptr failure;
    } job{this, &expression, {}, nullptr};
    auto run = [](void* arg) -> void* {
        Job& j = *static_cast<Job*>(arg);
        try {
            j.result = j.cal->CalculateHere(*j.expression);
        } catch (...) {
            j.failure = std::current_exception();
        }
        return nullptr;
    };
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, std::size_t{512} << 20);
    pthread_t thread;
    const int started = pthread_create(&thread, &attr, run, &job);
    pthread_attr_destroy(&attr);
    if (started != 0) throw std::runtime_error("no thread for the reference calculation");
    pthread_join(thread, nullptr);
    if (job.failure) std::rethrow_exception(job.failure);
    return job.result;
}

std::string TextCal::CalculateHere(const std::string& expression)
{
    if (expression.empty()) return {};
    FpEnvironment env;
    // The count of the routines' failures starts at zero.
    FFailures = {};
    FSteps.clear();
    FOwnErrors = 0;
    FDepth = 0;
    FLogBytes = 0;
    FLeftOut = 0;

    FSteps.push_back("  " + expression);
    const std::string normalized = Normalize(expression);
    std::string result;
    if (MaxBracketDepth(normalized) > TCal::kMaxDepth) result = Fail();
    else if (GluedConstant(expression)) result = Fail();
    else result = Evaluate(normalized, Frame{});

    // A log cut short says how much it left out, then gives the result.
    if (FLeftOut > 0) FSteps.push_back("= ... (" + std::to_string(FLeftOut) + " more steps left out of this log)");
    if (Errors() != 0) result = "Error";
    if (FLeftOut > 0 || FLogBytes == 0) FSteps.push_back("= " + result);
    return result;
}

}  // namespace tarvex::reference
