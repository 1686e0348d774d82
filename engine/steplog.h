// SPDX-License-Identifier: MIT
// The step log of one calculation: the expression as typed, then the whole
// expression after each step, with what each step did; kept, handed to a
// sink line by line, or not written at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/op.h"
#include "engine/originruns.h"
#include "engine/steprule.h"

namespace tarvex {

class LiveText;

// What one logged step did, in terms of the line exactly as it was logged
// (offsets are 0-based byte offsets into the line, ranges half-open).
struct StepChange {
    // The operator or function applied, as the log shows it ("*", "-",
    // "sqrt", "not", ...), or "(" for a bracket pair that was removed.
    std::string Op;
    // Where the value the step produced stands in this line.
    std::size_t From = 0;
    std::size_t To = 0;
    // Where the text that the step replaced stood in the line before.
    std::size_t ReducedFrom = 0;
    std::size_t ReducedTo = 0;
    // With explanations recorded: the rule, operands, value and reason for
    // the order of this step.
    std::optional<StepExplanation> Explanation;

    bool operator==(const StepChange&) const = default;
};

// Receives the step log line by line, as the engine writes it.
class StepSink {
public:
    virtual ~StepSink() = default;
    // `change` is null for the first line (the expression as typed), for a
    // lone "= result" line, for the closing "left out" line, and whenever
    // changes are not being recorded.
    virtual void Step(std::string_view line, const StepChange* change) = 0;
    // A sink that takes a long line in parts says how long a part may be
    // (0: lines come whole). A line longer than that may then come as
    // StepPart calls, each splitting no run of letters, before the Step that
    // brings the rest of it; the offsets of `change` still count from the
    // line's start.
    virtual std::size_t PartSize() const { return 0; }
    virtual void StepPart(std::string_view part) { (void)part; }
    // The closing line of a log cut by its budget, "= ... (N more steps left
    // out of this log)" in English, and N as a number, so that a front end
    // can show the line in its own words without reading the text. It is
    // always followed by the result line. By default it is a step like any.
    virtual void LeftOut(std::string_view line, std::size_t count)
    {
        (void)count;
        Step(line, nullptr);
    }
};

class StepLog {
public:
    // Once the log holds this many bytes, further steps are counted but no
    // longer written; one closing line says how many were left out.
    static constexpr std::size_t kBudget = 64u * 1024u * 1024u;

    // What one step did, in terms of the text under reduction.
    struct Change {
        std::string_view Op;  // as the log shows it
        uint32_t Start = 0;   // the first position of the text it replaced
        uint32_t Slot = 0;    // where the value it produced stands
        std::size_t ValueLength = 0;
        std::size_t ReducedLength = 0;  // length of the text it replaced, in the whole text before it
    };

    // The English "left out" line for `count` steps, as the log holds it.
    static std::string LeftOutLine(std::size_t count);

    // --- settings. The sink and the budget are read as each line is
    // written; whether the log is written holds from Begin to the end.
    // Where the lines go: kept (no sink) or handed to `sink`.
    void SetSink(StepSink* sink) { FSink = sink; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    void SetBudget(std::size_t bytes) { FBudget = bytes; }

    // Starts the log of a calculation with the expression as typed; with
    // `record` (and the log written) each step's change is recorded too.
    void Begin(const std::string& expression, bool record);
    bool Logging() const { return FLogging; }
    bool Recording() const { return FRecording; }
    // With changes recorded: the stretch of the typed expression each
    // character of the normalized text stands for (the first step marks the
    // expression as typed), filled while the text is normalized.
    OriginRuns& Origins() { return FOrigins; }
    const OriginRuns& Origins() const { return FOrigins; }

    // The line of a step: `text` as it stands after `change`. With changes
    // recorded it takes the step's explanation out of `explained`.
    void Step(const LiveText& text, const Change& change, std::optional<StepExplanation>& explained);
    // Where the stretch [from, to) of `text` stands in the log's last line,
    // as half-open offsets into it: false when that line does not show the
    // text as it stands (no step logged, or some left out).
    bool Locate(const LiveText& text, uint32_t from, uint32_t to, std::size_t& lineFrom, std::size_t& lineTo) const;
    // Forgets where the steps stood in the text, needed only while it is reduced.
    void EndText()
    {
        FOrigins.Clear();
        ForgetLastWhole();
    }
    // Ends the log of a calculation that ran to its end with `result`: the
    // "left out" line when the budget cut it, and the lone result line when
    // no step line shows it. True when the log's last line is "= Error"
    // alone.
    bool Close(std::string_view result);

    // --- the log of the last calculation
    const std::vector<std::string>& Steps() const { return FSteps; }
    std::vector<std::string> TakeSteps() { return std::move(FSteps); }
    const std::vector<std::optional<StepChange>>& Changes() const { return FChanges; }
    std::size_t LeftOut() const { return FLeftOut; }

private:
    void Emit(std::string line, const StepChange* change);
    // Counts the first step the budget leaves out of the log.
    void StartLeavingOut();
    // Empties FLastWhole, and gives its storage back when a long line needed it.
    void ForgetLastWhole();
    // Walks the line RenderLine makes for `whole` a piece at a time:
    // `copied(at, n)` for n characters copied as they stand from offset
    // `at` of the whole text, `spaced(at, op)` for the operator spelled at
    // `at`, shown with a blank on each side. Either returns false to stop.
    template <class Copied, class Spaced>
    void WalkLine(std::string_view whole, Copied copied, Spaced spaced) const;
    // "= " and the whole text with its operators spaced, a subtraction shown as
    // "-", into `line`; with `located`, where the character at offset
    // `locate` of the whole text starts in the line. With `part`, what is
    // made goes to the sink as a part each time it reaches that size where
    // no run of letters goes on, and `line` holds the rest. Gives the length
    // of the whole line.
    std::size_t RenderLine(std::string_view whole, std::string& line, std::size_t part = 0, std::size_t locate = 0,
                           std::size_t* located = nullptr) const;
    // Where, in the line RenderLine gives for `whole`, the character at
    // offset `from` of the whole text starts and the one at offset `last`
    // (not before `from`) ends: half-open offsets into the line. A character
    // of an operator whose name the line shows differently covers all of it.
    std::pair<std::size_t, std::size_t> LineSpan(std::string_view whole, std::size_t from, std::size_t last) const;
    // The size of the line RenderLine would give, counted without building
    // it; once past `limit` the count stops and is returned as it stands.
    std::size_t LineLength(std::string_view whole, std::size_t limit) const;

    const OpTable& FTable = OpTable::Get();
    StepSink* FSink = nullptr;
    bool FEnabled = true;
    std::size_t FBudget = kBudget;
    // The log switch and change recording for the calculation under way.
    bool FLogging = true;
    bool FRecording = false;
    std::size_t FBytes = 0;
    std::size_t FLeftOut = 0;
    std::vector<std::string> FSteps;
    std::vector<std::optional<StepChange>> FChanges;
    // With changes recorded: the whole text the last logged line shows, to
    // find where the stretch the next step reduces stood in that line. It
    // takes no more room than the text, where a record of each operator the
    // line spaced took several times as much.
    std::string FLastWhole;
    OriginRuns FOrigins;
};

}  // namespace tarvex
