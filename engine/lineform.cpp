// SPDX-License-Identifier: MIT
// Reading a line of a working into the tree its reduction makes. The parts
// come from the engine's own steps; nothing here reads the text again
// beyond cutting it at the places the steps name.
#include "engine/lineform.h"

#include <algorithm>
#include <numeric>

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
    LineForm f;
    f.FSep = decimalSeparator;
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    // A learner writes each next line as "= ...", as Tarvex's working does.
    if (i < line.size() && line[i] == '=') ++i;
    f.FExpression = std::string(line.substr(i));

    CalcOptions options;
    options.DecimalSeparator = decimalSeparator;
    options.Log = false;
    std::string text;
    options.Parts = &f.FParts;
    options.PartText = &text;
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
        f.FParts.clear();
        return f;
    }
    f.FValue = CanonicalValue(result, decimalSeparator);
    for (const TVar& var : tarvex::Constants()) {
        if (var.Name.empty()) continue;
        for (std::size_t at = f.FExpression.find(var.Name); at != std::string::npos;
             at = f.FExpression.find(var.Name, at + var.Name.size()))
            ++f.FConstants;
    }

    // The parts nest: ordered by where they start, the longer first, each
    // one's parent is the nearest part still open around it. The log holds
    // a part after every part inside it, so a tie goes to the later one.
    const std::vector<ReducedPart>& parts = f.FParts;
    std::vector<uint32_t> order(parts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (parts[a].From != parts[b].From) return parts[a].From < parts[b].From;
        if (parts[a].To != parts[b].To) return parts[a].To > parts[b].To;
        return a > b;
    });
    // Each part's parts, as lists: the first inside it, and the next beside
    // each; the last list is the line's own.
    constexpr uint32_t kNone = UINT32_MAX;
    const auto count = static_cast<uint32_t>(parts.size());
    f.FFirstInside.assign(count + 1, kNone);
    f.FNextBeside.assign(count, kNone);
    std::vector<uint32_t> lastInside(count + 1, kNone);
    std::vector<uint32_t> open;
    for (uint32_t k : order) {
        while (!open.empty() && parts[open.back()].To <= parts[k].From) open.pop_back();
        const uint32_t parent = open.empty() ? count : open.back();
        if (lastInside[parent] == kNone) f.FFirstInside[parent] = k;
        else f.FNextBeside[lastInside[parent]] = k;
        lastInside[parent] = k;
        open.push_back(k);
    }

    // Node 0 is the root; each part gets its node before any region is cut,
    // so that a region names the node of the part that fills it.
    f.FNodes.reserve(2 * parts.size() + 2);
    f.FNodes.emplace_back();
    f.FNodeOfPart.resize(parts.size());
    for (uint32_t k = 0; k < count; ++k) {
        f.FNodeOfPart[k] = static_cast<uint32_t>(f.FNodes.size());
        f.FNodes.emplace_back();
    }
    const std::vector<TOp>& ops = OpTable::Get().Ops;
    const char argSeparator = ArgumentSeparatorFor(decimalSeparator);
    // In log order every part comes after the parts inside it, so their
    // counts of steps are known when its own is made.
    for (uint32_t k = 0; k < count; ++k) {
        const ReducedPart& part = parts[k];
        const TOp& op = ops[static_cast<std::size_t>(part.Op)];
        const auto name = static_cast<uint32_t>(op.Name.size());
        FormNode node;
        node.Op = part.Op;
        node.Text = CanonicalValue(part.Value, decimalSeparator);
        // The regions of a part are cut in order, each taking the parts
        // inside it from this list.
        uint32_t inside = f.FFirstInside[k];
        if (op.Kind == OpKind::Operator) {
            node.Kind = FormNode::Kind::Operator;
            if (part.From < part.At) node.Children.push_back(f.Region(text, part.From, part.At, inside));
            node.Children.push_back(f.Region(text, part.At + name, part.To, inside));
        } else if (op.Function) {
            node.Kind = FormNode::Kind::Function;
            // The name, its bracket, the arguments, the closing bracket;
            // separators inside a part belong to a call within.
            const uint32_t from = part.At + name + 1, to = part.To - 1;
            uint32_t scan = inside;
            uint32_t start = from;
            for (uint32_t x = from; x < to;) {
                while (scan != kNone && parts[scan].To <= x) scan = f.FNextBeside[scan];
                if (scan != kNone && parts[scan].From == x) {
                    x = parts[scan].To;
                    continue;
                }
                if (text[x] == argSeparator) {
                    node.Children.push_back(f.Region(text, start, x, inside));
                    start = x + 1;
                }
                ++x;
            }
            node.Children.push_back(f.Region(text, start, to, inside));
        } else {
            node.Kind = FormNode::Kind::Brackets;
            node.Children.push_back(f.Region(text, part.From + 1, part.To - 1, inside));
        }
        node.Steps = 1;
        for (uint32_t child : node.Children) node.Steps += f.FNodes[child].Steps;
        f.FNodes[f.FNodeOfPart[k]] = std::move(node);
    }
    uint32_t top = f.FFirstInside[count];
    const uint32_t root = f.Region(text, 0, static_cast<uint32_t>(text.size()), top);
    f.FNodes[kRoot] = std::move(f.FNodes[root]);
    f.FNodes[root] = FormNode{};
    f.FParts.clear();
    f.FParts.shrink_to_fit();
    f.FNodeOfPart = {};
    f.FFirstInside = {};
    f.FNextBeside = {};
    return f;
}

uint32_t LineForm::Region(const std::string& text, uint32_t from, uint32_t to, uint32_t& inside)
{
    constexpr uint32_t kNone = UINT32_MAX;
    if (inside != kNone && FParts[inside].From == from && FParts[inside].To == to) {
        const uint32_t node = FNodeOfPart[inside];
        inside = FNextBeside[inside];
        return node;
    }
    // A value as written, or text around parts that left values joining it
    // ("-(2)" gives "-2"): a value, which stands for the steps inside it.
    FormNode leaf;
    std::string current;
    uint32_t x = from;
    for (; inside != kNone && FParts[inside].To <= to; inside = FNextBeside[inside]) {
        const ReducedPart& part = FParts[inside];
        current.append(text, x, part.From - x);
        current += part.Value;
        leaf.Steps += FNodes[FNodeOfPart[inside]].Steps;
        x = part.To;
    }
    current.append(text, x, to - x);
    leaf.Text = CanonicalValue(current, FSep);
    FNodes.push_back(std::move(leaf));
    return static_cast<uint32_t>(FNodes.size() - 1);
}

bool LineForm::IsSingleValue() const
{
    if (FError || FNodes.empty()) return false;
    const FormNode& root = FNodes[kRoot];
    if (root.Kind != FormNode::Kind::Value || root.Steps != 0) return false;
    long double v;
    return root.Text == "TRUE" || root.Text == "FALSE" || ReadNumber(root.Text, v, FSep);
}

std::string_view LineForm::Shown(uint32_t node) const
{
    const int op = FNodes[node].Op;
    if (op < 0) return {};
    return OpTable::Get().Ops[static_cast<std::size_t>(op)].Shown();
}

bool LineForm::Ready(uint32_t node) const
{
    const FormNode& n = FNodes[node];
    if (n.Kind == FormNode::Kind::Value) return false;
    return std::all_of(n.Children.begin(), n.Children.end(), [&](uint32_t c) {
        return FNodes[c].Kind == FormNode::Kind::Value && FNodes[c].Steps == 0;
    });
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
    while (!todo.empty()) {
        const Item item = todo.back();
        todo.pop_back();
        if (item.node == kText) {
            out += item.text;
            continue;
        }
        const FormNode& n = FNodes[item.node];
        // Pushed in reverse, so that they come out in order.
        std::vector<Item> parts;
        switch (n.Kind) {
        case FormNode::Kind::Value: out += n.Text; continue;
        case FormNode::Kind::Operator:
            if (n.Children.size() == 2) {
                parts.push_back({n.Children[0], {}});
                parts.push_back({kText, " "});
            }
            parts.push_back({kText, Shown(item.node)});
            parts.push_back({kText, " "});
            parts.push_back({n.Children.back(), {}});
            break;
        case FormNode::Kind::Function:
            parts.push_back({kText, Shown(item.node)});
            parts.push_back({kText, "("});
            for (std::size_t c = 0; c < n.Children.size(); ++c) {
                if (c > 0) parts.push_back({kText, separator});
                parts.push_back({n.Children[c], {}});
            }
            parts.push_back({kText, ")"});
            break;
        case FormNode::Kind::Brackets:
            parts.push_back({kText, "("});
            parts.push_back({n.Children[0], {}});
            parts.push_back({kText, ")"});
            break;
        }
        todo.insert(todo.end(), parts.rbegin(), parts.rend());
    }
}

}  // namespace tarvex
