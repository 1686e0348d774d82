// SPDX-License-Identifier: MIT
// Fuzz target for the calculation engine: any bytes as an expression, with
// the decimal point and with the decimal comma. Besides not crashing, every
// calculation must keep the properties a front end relies on.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/calc.h"
#include "engine/outcome.h"
#include "engine/logtext.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "fuzz/check.h"

namespace {

using tarvex::TCal;

struct Calculation {
    bool overflow = false;  // the one exception that may leave Calculate
    std::string result;
    std::vector<std::string> steps;
    int32_t errors = 0;
};

// Any other exception escapes and ends the run as a finding.
Calculation CalculateOnce(TCal& cal, const std::string& text)
{
    Calculation c;
    try {
        c.result = cal.Calculate(text);
        c.steps = cal.Steps();
        c.errors = cal.Errors();
    } catch (const tarvex::ArithmeticOverflow&) {
        c.overflow = true;
    }
    return c;
}

bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The line the engine writes once its log budget is spent, before the result line.
bool IsLeftOutLine(const std::string& line)
{
    static const std::string head = "= ... (", tail = " more steps left out of this log)";
    if (!StartsWith(line, head) || !EndsWith(line, tail) || line.size() <= head.size() + tail.size()) return false;
    for (std::size_t i = head.size(); i < line.size() - tail.size(); ++i)
        if (!IsDigit(line[i])) return false;
    return line[head.size()] != '0';
}

// What FormatNumber writes: an optional minus, digits, optionally the
// separator and digits, optionally "E", an optional minus and digits.
bool HasFormattedShape(const std::string& s, char sep)
{
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t first = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == first) return false;
    if (i < s.size() && s[i] == sep) {
        const std::size_t from = ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        if (i == from) return false;
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        if (i < s.size() && s[i] == '-') ++i;
        const std::size_t from = i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        if (i == from) return false;
    }
    return i == s.size();
}

void CheckNumberRoutines(const std::string& text, char sep)
{
    long double v;
    const bool isNumber = tarvex::ReadNumber(text, v, sep);
    if (isNumber) {
        FUZZ_CHECK(std::isfinite(v));
        const std::string formatted = tarvex::FormatNumber(v, sep);
        FUZZ_CHECK(HasFormattedShape(formatted, sep));
        long double back;
        FUZZ_CHECK(tarvex::ReadNumber(formatted, back, sep));
        // 15 digits read back print as the same 15 digits, unless the value
        // read back fell into the denormals, which print as "0".
        if (std::fabs(back) >= LDBL_MIN) FUZZ_CHECK(tarvex::FormatNumber(back, sep) == formatted);
    }
    int32_t i;
    if (tarvex::ReadInteger(text, i)) {
        int32_t again;
        FUZZ_CHECK(tarvex::ReadInteger(tarvex::FormatInteger(i), again) && again == i);
        // A decimal integer text is a number text of the same value.
        if (text.find_first_of("$xX") == std::string::npos) FUZZ_CHECK(isNumber && v == static_cast<long double>(i));
    }
}

// `viaOutcome` adds a calculation through CalculateOutcome, which must agree.
void CheckCalculation(const std::string& text, char sep, bool viaOutcome)
{
    TCal cal(sep);
    const Calculation first = CalculateOnce(cal, text);
    // The same object again: nothing of the first calculation may carry over.
    const Calculation second = CalculateOnce(cal, text);
    FUZZ_CHECK(first.overflow == second.overflow);
    FUZZ_CHECK(first.result == second.result);
    FUZZ_CHECK(first.steps == second.steps);
    FUZZ_CHECK(first.errors == second.errors);
    if (viaOutcome) {
        // With every step explained: the same working, each explained value
        // where its line marks it, and a reading exactly when there is a result.
        tarvex::CalcOptions options;
        options.DecimalSeparator = sep;
        options.Explain = true;
        options.Reading = true;
        const tarvex::Outcome outcome = tarvex::CalculateOutcome(text, options);
        FUZZ_CHECK(outcome.cutShort == first.overflow);
        if (!first.overflow && !text.empty()) {
            FUZZ_CHECK(outcome.changes.size() == outcome.steps.size());
            for (std::size_t k = 0; k < outcome.changes.size() && k < outcome.steps.size(); ++k) {
                const auto& change = outcome.changes[k];
                if (!change || !change->Explanation) continue;
                const std::string& line = outcome.steps[k];
                FUZZ_CHECK(change->From <= change->To && change->To <= line.size());
                FUZZ_CHECK(line.compare(change->From, change->To - change->From, change->Explanation->Value) == 0);
                FUZZ_CHECK(!tarvex::RuleId(*change->Explanation).empty());
            }
            FUZZ_CHECK(outcome.reading.empty() == (first.result == "Error"));
            int depth = 0;
            for (char c : outcome.reading) {
                if (c == '(') ++depth;
                if (c == ')') FUZZ_CHECK(--depth >= 0);
            }
            FUZZ_CHECK(depth == 0);
        }
        if (first.overflow) {
            FUZZ_CHECK(outcome.result == "Error" && outcome.error);
            FUZZ_CHECK(outcome.steps == std::vector<std::string>{"Error"});
            FUZZ_CHECK(tarvex::WorkingText(outcome, "\n") == "Error");
        } else {
            FUZZ_CHECK(outcome.result == first.result);
            FUZZ_CHECK(outcome.steps == first.steps);
            FUZZ_CHECK(outcome.error == (first.result == "Error"));
            FUZZ_CHECK(tarvex::WorkingText(outcome, "\n") ==
                       tarvex::CapitaliseLogicWords(tarvex::JoinSteps(first.steps, "\n")));
        }
    }
    if (first.overflow) return;

    if (text.empty()) {
        FUZZ_CHECK(first.result.empty() && first.steps.empty() && first.errors == 0);
        return;
    }
    const std::string& r = first.result;
    long double v;
    FUZZ_CHECK(r == "Error" || r == "TRUE" || r == "FALSE" || tarvex::ReadNumber(r, v, sep));
    FUZZ_CHECK((first.errors != 0) == (r == "Error"));

    const std::vector<std::string>& steps = first.steps;
    FUZZ_CHECK(steps.size() >= 2);
    FUZZ_CHECK(steps[0] == "  " + text);
    std::size_t logged = 0;
    for (std::size_t k = 1; k < steps.size(); ++k) {
        FUZZ_CHECK(StartsWith(steps[k], "= "));
        // The left-out line comes last but for the result line after it.
        if (IsLeftOutLine(steps[k])) FUZZ_CHECK(k + 2 == steps.size() && steps[k + 1] == "= " + r);
        else logged += steps[k].size();
    }
    // The step lines stay within the budget; only a closing "= " plus the
    // result may come on top of it.
    FUZZ_CHECK(logged <= TCal::kLogBudget + 2 + r.size());

    const std::string joined = tarvex::JoinSteps(steps);
    std::size_t total = 0;
    for (const std::string& line : steps) total += line.size() + 2;
    FUZZ_CHECK(joined.size() == total);
    // Capitalising changes letters' case only.
    const std::string shown = tarvex::CapitaliseLogicWords(joined);
    FUZZ_CHECK(shown.size() == joined.size());
    for (std::size_t k = 0; k < shown.size(); ++k)
        FUZZ_CHECK(shown[k] == joined[k] || (joined[k] >= 'a' && joined[k] <= 'z' && shown[k] == joined[k] - 'a' + 'A'));
}

// The rewrite where the text stands agrees with the one into a copy, or
// leaves the text alone, and the typed text comes back from it.
void CheckNormalizeInPlace(const std::string& text, char sep)
{
    std::string t = text;
    if (!tarvex::NormalizeInPlace(t, sep)) {
        FUZZ_CHECK(t == text);
        return;
    }
    FUZZ_CHECK(t == tarvex::Normalize(text, sep));
    tarvex::RestoreTyped(t);
    FUZZ_CHECK(t == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every calculation costs, so each input gets one separator and every
    // other pair of lengths the extra calculation, chosen by its length,
    // which the mutations change all the time.
    const char sep = size % 2 == 0 ? '.' : ',';
    CheckNumberRoutines(text, sep);
    CheckNormalizeInPlace(text, sep);
    CheckCalculation(text, sep, size % 4 < 2);
    return 0;
}
