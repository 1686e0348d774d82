// SPDX-License-Identifier: MIT
// Reading a line of a working into the tree its reduction makes. The parts
// come from the engine's own steps; nothing here reads the text again
// beyond cutting it at the places the steps name.
#include "engine/lineform.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/outcome.h"
#include "engine/reasons.h"
#include "engine/text.h"

namespace tarvex {

namespace {

// Whether `text` is a number as FormatNumber writes it, read without
// formatting it again: most values of a working are, and formatting is the
// dearest part of reading a line. A sign, a whole part without leading
// zeros (not "0", so no small number that might be written with an
// exponent), a fraction without trailing zeros, at most 15 digits in all.
bool WrittenAsTarvexWrites(std::string_view text, char decimalSeparator)
{
    if (text.size() == 1) return text[0] >= '1' && text[0] <= '9';
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t whole = i;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < text.size() && digit(text[i])) ++i;
    if (i == whole || text[whole] == '0') return false;
    std::size_t digits = i - whole;
    if (i < text.size()) {
        if (text[i] != decimalSeparator) return false;
        const std::size_t fraction = ++i;
        while (i < text.size() && digit(text[i])) ++i;
        if (i != text.size() || i == fraction || text[i - 1] == '0') return false;
        digits += i - fraction;
    }
    return digits <= 15;
}

// Appends `text` as Tarvex writes it to `out`, which `text` may stand at
// the end of.
void AppendCanonical(std::string& out, std::size_t at, char decimalSeparator)
{
    const std::string_view text(out.data() + at, out.size() - at);
    if (WrittenAsTarvexWrites(text, decimalSeparator)) return;
    std::string canonical = CanonicalValue(text, decimalSeparator);
    out.resize(at);
    out += canonical;
}

constexpr uint32_t kNone = UINT32_MAX;

}  // namespace

std::string CanonicalValue(std::string_view text, char decimalSeparator)
{
    if (WrittenAsTarvexWrites(text, decimalSeparator)) return std::string(text);
    long double v;
    if (ReadNumber(text, v, decimalSeparator)) return FormatNumber(v, decimalSeparator);
    if (reasons::IsTruthWord(text)) return text.size() == 4 ? "TRUE" : "FALSE";
    return std::string(text);
}

LineForm LineForm::Read(std::string_view line, char decimalSeparator)
{
    return LineFormReader(decimalSeparator).Read(line);
}

void LineFormReader::Read(std::string_view line, LineForm& f)
{
    f.FSep = FSep;
    f.FError = false;
    f.FFailure = {};
    f.FConstants = 0;
    f.FNodes.clear();
    f.FTexts.clear();
    f.FChildren.clear();
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    // A learner writes each next line as "= ...", as Tarvex's working does.
    if (i < line.size() && line[i] == '=') ++i;
    f.FExpression.assign(line.substr(i));

    // The calculation of each line is a fresh one, as for every
    // calculation; only the buffers its part log fills are kept from line to
    // line.
    CalcOptions options;
    options.DecimalSeparator = FSep;
    options.Log = false;
    FParts.Clear();
    FText.clear();
    options.Parts = &FParts;
    options.PartText = &FText;
    Outcome outcome = CalculateOutcome(f.FExpression, options);
    std::string result = std::move(outcome.result);
    f.FFailure = std::move(outcome.failure);
    if (result.empty()) {
        result = "Error";
        f.FFailure.Kind = ReasonKind::ValueMissing;
    }
    if (result == "Error") {
        f.FError = true;
        f.FValue = "Error";
        return;
    }
    f.FValue.clear();
    f.FValue += result;
    AppendCanonical(f.FValue, 0, FSep);
    for (const TVar& var : tarvex::Constants()) {
        if (var.Name.empty()) continue;
        for (std::size_t at = f.FExpression.find(var.Name); at != std::string::npos;
             at = f.FExpression.find(var.Name, at + var.Name.size()))
            ++f.FConstants;
    }
    Tree(f);
}

inline uint32_t LineFormReader::Region(LineForm& f, uint32_t from, uint32_t to)
{
    const uint32_t whole = FStartAt[from];
    if (whole != kNone) {
        if (FParts.Parts[whole].To == to) return whole + 1;
    } else if (to - from == 1 && FText[from] >= '1' && FText[from] <= '9') {
        // The commonest operand of all: one digit, as Tarvex writes it.
        FormNode leaf;
        leaf.TextAt = from;
        leaf.TextLength = 1;
        f.FNodes.push_back(leaf);
        return static_cast<uint32_t>(f.FNodes.size() - 1);
    }
    return Leaf(f, from, to);
}

void LineFormReader::Tree(LineForm& f)
{
    const std::vector<ReducedPart>& parts = FParts.Parts;
    const auto count = static_cast<uint32_t>(parts.size());
    const auto length = static_cast<uint32_t>(FText.size());
    // The parts nest, and the log holds each one after every part inside
    // it. So, read in log order, a part's operands are cut from its own
    // stretch of the text, where each part met at the start of an operand
    // is the largest part logged so far that starts there: the parts of
    // one operand are found by walking that operand's text, and no order
    // of the parts need be made. The normalized text stands first among
    // the line's texts, then the parts' values as the log holds them, so
    // that a value as written and a value as Tarvex writes it are named
    // where they stand; only the others are written out again after them.
    f.FTexts.reserve(std::size_t{length} + FParts.Values.size());
    f.FTexts.assign(FText);
    f.FTexts += FParts.Values;
    FStartAt.assign(std::size_t{length} + 1, kNone);
    // Node 0 is the root and part k's node is k + 1, so that a region names
    // the node of the part that fills it.
    f.FNodes.reserve(2 * std::size_t{count} + 2);
    f.FNodes.resize(std::size_t{count} + 1);
    f.FChildren.reserve(2 * std::size_t{count});
    const std::vector<TOp>& ops = OpTable::Get().Ops;
    const char argSeparator = ArgumentSeparatorFor(FSep);
    // In log order every part comes after the parts inside it, so their
    // counts of steps are known when its own is made.
    for (uint32_t k = 0; k < count; ++k) {
        const ReducedPart& part = parts[k];
        if (part.From > part.At || part.At >= part.To || part.To > length) {
            Flat(f);
            return;
        }
        const TOp& op = ops[static_cast<std::size_t>(part.Op)];
        const auto name = static_cast<uint32_t>(op.Spelled.size());
        FormNode& node = f.FNodes[std::size_t{k} + 1];
        node.Op = part.Op;
        const std::string_view value = FParts.Value(part);
        if (WrittenAsTarvexWrites(value, FSep)) {
            node.TextAt = length + part.ValueAt;
            node.TextLength = part.ValueLength;
        } else {
            node.TextAt = static_cast<uint32_t>(f.FTexts.size());
            f.FTexts += CanonicalValue(value, FSep);
            node.TextLength = static_cast<uint32_t>(f.FTexts.size() - node.TextAt);
        }
        node.FirstChild = static_cast<uint32_t>(f.FChildren.size());
        // The node is written through its index from here on: a region
        // that is no part adds a node, which may move the others.
        const uint32_t at = k + 1;
        std::size_t steps = 1;
        auto operand = [&](uint32_t from, uint32_t to) {
            const uint32_t child = Region(f, from, to);
            f.FChildren.push_back(child);
            steps += f.FNodes[child].Steps;
        };
        if (op.Kind == OpKind::Operator) {
            // The commonest part, written out: its one or two operands.
            f.FNodes[at].Kind = FormNode::Kind::Operator;
            const uint32_t left = part.From < part.At ? Region(f, part.From, part.At) : kNone;
            const uint32_t right = Region(f, std::min(part.At + name, part.To), part.To);
            if (left != kNone) {
                f.FChildren.push_back(left);
                steps += f.FNodes[left].Steps;
            }
            f.FChildren.push_back(right);
            steps += f.FNodes[right].Steps;
        } else if (op.Function) {
            f.FNodes[at].Kind = FormNode::Kind::Function;
            // The name, its bracket, the arguments, the closing bracket;
            // separators inside a part belong to a call within.
            const uint32_t to = part.To - 1, from = std::min(part.At + name + 1, to);
            uint32_t start = from;
            for (uint32_t x = from; x < to;) {
                const uint32_t inner = FStartAt[x];
                if (inner != kNone && parts[inner].To <= to) {
                    x = parts[inner].To;
                    continue;
                }
                if (FText[x] == argSeparator) {
                    operand(start, x);
                    start = x + 1;
                }
                ++x;
            }
            operand(start, to);
        } else {
            f.FNodes[at].Kind = FormNode::Kind::Brackets;
            operand(std::min(part.From + 1, part.To - 1), part.To - 1);
        }
        FormNode& made = f.FNodes[at];
        made.ChildCount = static_cast<uint32_t>(f.FChildren.size() - made.FirstChild);
        made.Steps = steps;
        FStartAt[part.From] = k;
    }
    const uint32_t root = Region(f, 0, length);
    f.FNodes[LineForm::kRoot] = f.FNodes[root];
    f.FNodes[root] = FormNode{};
}

void LineFormReader::Flat(LineForm& f)
{
    // A part log whose stretches fall outside the text makes no tree: the
    // line is its value, which stands for all the steps.
    f.FNodes.assign(1, FormNode{});
    f.FChildren.clear();
    f.FTexts = f.FValue;
    f.FNodes[LineForm::kRoot].TextLength = static_cast<uint32_t>(f.FTexts.size());
    f.FNodes[LineForm::kRoot].Steps = FParts.Parts.size();
}

uint32_t LineFormReader::Leaf(LineForm& f, uint32_t from, uint32_t to)
{
    const std::vector<ReducedPart>& parts = FParts.Parts;
    // A value as written, or text around parts that left values joining it
    // ("-(2)" gives "-2"): a value, which stands for the steps inside it.
    auto partAt = [&](uint32_t x) {
        const uint32_t inner = FStartAt[x];
        return inner != kNone && parts[inner].To <= to ? inner : kNone;
    };
    FormNode leaf;
    uint32_t x = from;
    while (x < to && partAt(x) == kNone) ++x;
    const std::string_view written = std::string_view(FText).substr(from, to - from);
    if (x == to && WrittenAsTarvexWrites(written, FSep)) {
        // Most values: named where they stand in the text.
        leaf.TextAt = from;
        leaf.TextLength = to - from;
    } else {
        leaf.TextAt = static_cast<uint32_t>(f.FTexts.size());
        uint32_t y = from;
        while (x < to) {
            const uint32_t inner = partAt(x);
            if (inner == kNone) {
                ++x;
                continue;
            }
            f.FTexts.append(FText, y, x - y);
            f.FTexts += FParts.Value(parts[inner]);
            leaf.Steps += f.FNodes[std::size_t{inner} + 1].Steps;
            x = y = parts[inner].To;
        }
        f.FTexts.append(FText, y, to - y);
        AppendCanonical(f.FTexts, leaf.TextAt, FSep);
        leaf.TextLength = static_cast<uint32_t>(f.FTexts.size() - leaf.TextAt);
    }
    f.FNodes.push_back(leaf);
    return static_cast<uint32_t>(f.FNodes.size() - 1);
}

bool LineForm::IsSingleValue() const
{
    if (FError || FNodes.empty()) return false;
    const FormNode& root = FNodes[kRoot];
    if (root.Kind != FormNode::Kind::Value || root.Steps != 0) return false;
    const std::string_view text = Text(kRoot);
    long double v;
    return text == "TRUE" || text == "FALSE" || ReadNumber(text, v, FSep);
}

std::string_view LineForm::Shown(uint32_t node) const
{
    const int op = FNodes[node].Op;
    if (op < 0) return {};
    return OpTable::Get().Ops[static_cast<std::size_t>(op)].Shown();
}

bool LineForm::Ready(uint32_t node) const
{
    if (FNodes[node].Kind == FormNode::Kind::Value) return false;
    const std::span<const uint32_t> children = Children(node);
    return std::all_of(children.begin(), children.end(),
                       [&](uint32_t c) { return FNodes[c].Kind == FormNode::Kind::Value && FNodes[c].Steps == 0; });
}

std::string LineForm::Render(uint32_t node) const
{
    std::string out;
    RenderInto(node, out);
    return out;
}

void LineForm::RenderInto(uint32_t node, std::string& out) const
{
    // Without recursion: a sum of 20,000 terms is a tree 20,000 deep.
    // Each entry is a node to write, or a piece of text between operands.
    struct Item {
        uint32_t node;
        std::string_view text;
    };
    static constexpr uint32_t kText = UINT32_MAX;
    const std::string_view separator = FSep == ',' ? "; " : ", ";
    std::vector<Item> todo{{node, {}}};
    std::vector<Item> parts;
    while (!todo.empty()) {
        const Item item = todo.back();
        todo.pop_back();
        if (item.node == kText) {
            out += item.text;
            continue;
        }
        const FormNode& n = FNodes[item.node];
        const std::span<const uint32_t> children = Children(item.node);
        // Pushed in reverse, so that they come out in order.
        parts.clear();
        switch (n.Kind) {
        case FormNode::Kind::Value: out += Text(item.node); continue;
        case FormNode::Kind::Operator:
            if (children.size() == 2) {
                parts.push_back({children[0], {}});
                parts.push_back({kText, " "});
            }
            parts.push_back({kText, Shown(item.node)});
            parts.push_back({kText, " "});
            parts.push_back({children.back(), {}});
            break;
        case FormNode::Kind::Function:
            parts.push_back({kText, Shown(item.node)});
            parts.push_back({kText, "("});
            for (std::size_t c = 0; c < children.size(); ++c) {
                if (c > 0) parts.push_back({kText, separator});
                parts.push_back({children[c], {}});
            }
            parts.push_back({kText, ")"});
            break;
        case FormNode::Kind::Brackets:
            parts.push_back({kText, "("});
            parts.push_back({children[0], {}});
            parts.push_back({kText, ")"});
            break;
        }
        todo.insert(todo.end(), parts.rbegin(), parts.rend());
    }
}

}  // namespace tarvex
