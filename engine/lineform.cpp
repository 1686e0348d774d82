// SPDX-License-Identifier: MIT
// Reading a line of a working into the tree its reduction makes. The parts
// come from the engine's own steps; nothing here reads the text again
// beyond cutting it at the places the steps name.
#include "engine/lineform.h"

#include <algorithm>
#include <numeric>

#include "engine/numbers.h"
#include "engine/reasons.h"

namespace tarvex {

std::string CanonicalValue(std::string_view text, char decimalSeparator)
{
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

    TCal cal(decimalSeparator);
    cal.SetLogEnabled(false);
    cal.SetPartLog(&f.FParts);
    std::string result;
    try {
        result = cal.Calculate(f.FExpression);
        f.FFailure = cal.LastFailure();
    } catch (const ArithmeticOverflow&) {
        result = "Error";
        f.FFailure = {};
        f.FFailure.Kind = ReasonKind::BeyondRange;
    }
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
    for (const TVar& var : cal.Vars()) {
        if (var.Name.empty()) continue;
        for (std::size_t at = f.FExpression.find(var.Name); at != std::string::npos;
             at = f.FExpression.find(var.Name, at + var.Name.size()))
            ++f.FConstants;
    }

    // The parts nest: ordered by where they start, the longer first, each
    // one's parent is the nearest part still open around it. The log holds
    // a part after every part inside it, so a tie goes to the later one.
    const std::string text = cal.Normalize(f.FExpression);
    const std::vector<ReducedPart>& parts = f.FParts;
    std::vector<uint32_t> order(parts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (parts[a].From != parts[b].From) return parts[a].From < parts[b].From;
        if (parts[a].To != parts[b].To) return parts[a].To > parts[b].To;
        return a > b;
    });
    std::vector<std::vector<uint32_t>> inside(parts.size());
    std::vector<uint32_t> top, open;
    for (uint32_t k : order) {
        while (!open.empty() && parts[open.back()].To <= parts[k].From) open.pop_back();
        (open.empty() ? top : inside[open.back()]).push_back(k);
        open.push_back(k);
    }

    // Node 0 is the root; each part gets its node before any region is cut,
    // so that a region names the node of the part that fills it.
    f.FNodes.emplace_back();
    f.FNodeOfPart.resize(parts.size());
    for (uint32_t k = 0; k < parts.size(); ++k) {
        f.FNodeOfPart[k] = static_cast<uint32_t>(f.FNodes.size());
        f.FNodes.emplace_back();
    }
    const std::vector<TOp>& ops = OpTable::Get().Ops;
    const char argSeparator = TCal::ArgumentSeparatorFor(decimalSeparator);
    // In log order every part comes after the parts inside it, so their
    // counts of steps are known when its own is made.
    for (uint32_t k = 0; k < parts.size(); ++k) {
        const ReducedPart& part = parts[k];
        const TOp& op = ops[static_cast<std::size_t>(part.Op)];
        const auto name = static_cast<uint32_t>(op.Name.size());
        FormNode node;
        node.Op = part.Op;
        node.Text = CanonicalValue(part.Value, decimalSeparator);
        if (op.Kind == OpKind::Operator) {
            node.Kind = FormNode::Kind::Operator;
            if (part.From < part.At) node.Children.push_back(f.Region(text, part.From, part.At, inside[k]));
            node.Children.push_back(f.Region(text, part.At + name, part.To, inside[k]));
        } else if (op.Function) {
            node.Kind = FormNode::Kind::Function;
            // The name, its bracket, the arguments, the closing bracket;
            // separators inside a part belong to a call within.
            const uint32_t from = part.At + name + 1, to = part.To - 1;
            const std::vector<uint32_t>& within = inside[k];
            std::size_t c = 0;
            uint32_t start = from;
            for (uint32_t x = from; x < to;) {
                while (c < within.size() && parts[within[c]].To <= x) ++c;
                if (c < within.size() && parts[within[c]].From == x) {
                    x = parts[within[c]].To;
                    continue;
                }
                if (text[x] == argSeparator) {
                    node.Children.push_back(f.Region(text, start, x, within));
                    start = x + 1;
                }
                ++x;
            }
            node.Children.push_back(f.Region(text, start, to, within));
        } else {
            node.Kind = FormNode::Kind::Brackets;
            node.Children.push_back(f.Region(text, part.From + 1, part.To - 1, inside[k]));
        }
        node.Steps = 1;
        for (uint32_t child : node.Children) node.Steps += f.FNodes[child].Steps;
        f.FNodes[f.FNodeOfPart[k]] = std::move(node);
    }
    const uint32_t root = f.Region(text, 0, static_cast<uint32_t>(text.size()), top);
    f.FNodes[kRoot] = f.FNodes[root];
    f.FNodes[root] = FormNode{};
    f.FParts.clear();
    f.FParts.shrink_to_fit();
    f.FNodeOfPart.clear();
    f.FNodeOfPart.shrink_to_fit();
    return f;
}

uint32_t LineForm::Region(const std::string& text, uint32_t from, uint32_t to, const std::vector<uint32_t>& inside)
{
    auto first = std::lower_bound(inside.begin(), inside.end(), from,
                                  [&](uint32_t k, uint32_t at) { return FParts[k].From < at; });
    if (first != inside.end() && FParts[*first].From == from && FParts[*first].To == to) return FNodeOfPart[*first];
    // A value as written, or text around parts that left values joining it
    // ("-(2)" gives "-2"): a value, which stands for the steps inside it.
    FormNode leaf;
    std::string current;
    uint32_t x = from;
    for (auto it = first; it != inside.end() && FParts[*it].To <= to; ++it) {
        current.append(text, x, FParts[*it].From - x);
        current += FParts[*it].Value;
        leaf.Steps += FNodes[FNodeOfPart[*it]].Steps;
        x = FParts[*it].To;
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
