// SPDX-License-Identifier: MIT
// The table of the sentences about steps, and their templates cut once
// around their place markers.
#include "bridge/stepwords.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/logtext.h"

namespace tarvex {

// The sentences that are not an operator's, then the operators' own, one
// for each rule from StepRule::Power on, in the order of StepRule.
enum class StepWords::Word : uint8_t {
    And,
    Max,
    Min,
    Sum,
    Average,
    Deviation,
    SquareRoot,
    Square,
    Absolute,
    Round,
    Sine,
    Cosine,
    FunctionOf,
    FunctionsFirst,
    BracketsFirst,
    Before,
    LeftToRight,
    DropBrackets,
    WithWhy,
    ReadAs,
    Operators,
};

namespace {

using Word = StepWords::Word;

struct Source {
    const char* text;
    uint8_t args;     // how many arguments the sentence fills in at once
    bool translated;  // the operators' own symbols stay as they are
    std::string_view symbol = {};  // an operator's, as the working shows it
};

// In the order of Word. The markers stand for the arguments in the order
// they are given; each sentence fills all of its arguments in one call of
// QString::arg, except the sentences of one argument, which fill the lowest
// marker as QString::arg of one argument does.
constexpr Source kSources[] = {
    {QT_TRANSLATE_NOOP("Step", "%1 and %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Max of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Min of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Sum of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Average of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Standard deviation of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Square root of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Square of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Absolute value of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Round %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Sine of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Cosine of %1 → %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "%1 of %2 → %3"), 3, true},
    {QT_TRANSLATE_NOOP("Step", "functions first"), 0, true},
    {QT_TRANSLATE_NOOP("Step", "brackets first"), 0, true},
    {QT_TRANSLATE_NOOP("Step", "%1 before %2"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "equal strength: left to right"), 0, true},
    {QT_TRANSLATE_NOOP("Step", "Drop the brackets around %1"), 1, true},
    {QT_TRANSLATE_NOOP("Step", "%1 (%2)"), 2, true},
    {QT_TRANSLATE_NOOP("Step", "Read as: %1"), 1, true},
    // From StepRule::Power to StepRule::Or.
    {QT_TRANSLATE_NOOP("Step", "Raise %1 to the power %2 → %3"), 3, true, "^"},
    {QT_TRANSLATE_NOOP("Step", "Multiply %1 by %2 → %3"), 3, true, "*"},
    {QT_TRANSLATE_NOOP("Step", "Divide %1 by %2 → %3"), 3, true, "/"},
    {QT_TRANSLATE_NOOP("Step", "Divide %1 by %2 in whole numbers → %3"), 3, true, "\\"},
    {QT_TRANSLATE_NOOP("Step", "Remainder of %1 divided by %2 → %3"), 3, true, "%"},
    {QT_TRANSLATE_NOOP("Step", "Add %1 and %2 → %3"), 3, true, "+"},
    {QT_TRANSLATE_NOOP("Step", "Subtract %2 from %1 → %3"), 3, true, "-"},
    {"%1 = %2 → %3", 3, false, "="},
    {"%1 <> %2 → %3", 3, false, "<>"},
    {"%1 < %2 → %3", 3, false, "<"},
    {"%1 <= %2 → %3", 3, false, "<="},
    {"%1 > %2 → %3", 3, false, ">"},
    {"%1 >= %2 → %3", 3, false, ">="},
    {"NOT %1 → %2", 2, false, "NOT"},
    {"%1 AND %2 → %3", 3, false, "AND"},
    {"%1 OR %2 → %3", 3, false, "OR"},
};
constexpr std::size_t kWords = std::size(kSources);
constexpr std::size_t kFirstOperator = static_cast<std::size_t>(Word::Operators);
static_assert(kWords - kFirstOperator == static_cast<std::size_t>(StepRule::Or) - static_cast<std::size_t>(StepRule::Power) + 1);

// The functions with a sentence of their own, by the name the log shows.
struct Named {
    std::string_view name;
    Word word;
};
constexpr Named kFunctions[] = {
    {"max", Word::Max},        {"min", Word::Min},        {"sum", Word::Sum},       {"ave", Word::Average},
    {"std", Word::Deviation},  {"sqrt", Word::SquareRoot}, {"sqr", Word::Square},   {"abs", Word::Absolute},
    {"round", Word::Round},    {"sin", Word::Sine},       {"cos", Word::Cosine},
};

// The sentence of an operator's rule; none for a function or brackets.
std::optional<Word> OperatorWord(StepRule rule)
{
    if (rule < StepRule::Power) return std::nullopt;
    const std::size_t index = kFirstOperator + static_cast<std::size_t>(rule) - static_cast<std::size_t>(StepRule::Power);
    if (index >= kWords) return std::nullopt;
    return static_cast<Word>(index);
}

// The operator of a rule as the working shows it.
std::string_view Symbol(StepRule rule)
{
    const std::optional<Word> word = OperatorWord(rule);
    return word ? kSources[static_cast<std::size_t>(*word)].symbol : std::string_view();
}

// Engine text (Latin-1) in UTF-8.
void AppendLatin1(std::string& out, std::string_view text)
{
    // ASCII, such as most numbers, is its own UTF-8.
    const auto ascii = std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    out.append(text.begin(), ascii);
    text.remove_prefix(static_cast<std::size_t>(ascii - text.begin()));
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

// A buffer that held a long text gives its room back once that text is
// used, so that the steps of a sentence about a call of a million numbers
// do not each keep a copy of the list; a short one keeps its room for the
// next sentence.
void GiveBackLong(std::string& buffer)
{
    constexpr std::size_t kKept = 64 * 1024;
    if (buffer.capacity() > kKept) std::string().swap(buffer);
}

// Engine text as shown: the logical words raised, as in the working.
void AppendRaised(std::string& out, std::string_view text)
{
    if (MayHoldLogicWords(text)) AppendLatin1(out, CapitaliseLogicWords(text));
    else AppendLatin1(out, text);
}

// The characters that stand in a template for its arguments while it is
// cut: noncharacters, which no text to be shown holds.
constexpr char16_t kPlaces[] = {u'\uFDD0', u'\uFDD1', u'\uFDD2'};

int PlaceOf(char16_t unit)
{
    const auto* at = std::find(std::begin(kPlaces), std::end(kPlaces), unit);
    return at == std::end(kPlaces) ? -1 : static_cast<int>(at - std::begin(kPlaces));
}

// Whether `text` holds the marker %n (n a single digit), not followed by
// another digit that would make it a marker of two.
bool HasMarker(const QString& text, int n)
{
    const QString marker = QStringLiteral("%") + QChar(static_cast<char16_t>(u'0' + n));
    for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1))
        if (at + 2 >= text.size() || text[at + 2].digitValue() < 0) return true;
    return false;
}

// `text` with its arguments filled in by QString::arg, all at once.
QString Filled(const QString& text, std::initializer_list<QString> args)
{
    const QString* a = args.begin();
    switch (args.size()) {
    case 0: return text;
    case 1: return text.arg(a[0]);
    case 2: return text.arg(a[0], a[1]);
    default: return text.arg(a[0], a[1], a[2]);
    }
}

}  // namespace

// A template as the installed translation has it, cut into the UTF-8 text
// between its place markers.
struct StepWords::Template {
    struct Part {
        std::string text;  // the text before the argument
        int arg = -1;      // the argument that follows it; -1 for the end
    };
    bool made = false;
    // Filled by QString::arg at every use instead: a translation whose
    // markers are too few for its arguments, which QString::arg warns
    // about each time, or one that holds the characters that mark places.
    bool direct = false;
    QString text;
    std::vector<Part> parts;
};

StepWords::StepWords() : templates_(kWords) {}

StepWords::~StepWords() = default;

const StepWords::Template& StepWords::Made(Word word)
{
    Template& t = templates_[static_cast<std::size_t>(word)];
    if (t.made) return t;
    t.made = true;
    const Source& source = kSources[static_cast<std::size_t>(word)];
    t.text = source.translated ? QCoreApplication::translate("Step", source.text) : QString::fromUtf8(source.text);
    bool markers = std::none_of(t.text.begin(), t.text.end(), [](QChar c) { return PlaceOf(c.unicode()) >= 0; });
    for (int n = 1; n <= source.args; ++n) markers = markers && HasMarker(t.text, n);
    if (!markers) {
        t.direct = true;
        return t;
    }
    // Filled with the place characters, the text shows where QString::arg
    // puts each argument, whatever the translation's markers.
    const QString places[] = {QString(QChar(kPlaces[0])), QString(QChar(kPlaces[1])), QString(QChar(kPlaces[2]))};
    QString filled;
    switch (source.args) {
    case 0: filled = Filled(t.text, {}); break;
    case 1: filled = Filled(t.text, {places[0]}); break;
    case 2: filled = Filled(t.text, {places[0], places[1]}); break;
    default: filled = Filled(t.text, {places[0], places[1], places[2]}); break;
    }
    qsizetype from = 0;
    for (qsizetype i = 0; i < filled.size(); ++i) {
        const int arg = PlaceOf(filled[i].unicode());
        if (arg < 0) continue;
        t.parts.push_back({QStringView(filled).sliced(from, i - from).toUtf8().toStdString(), arg});
        from = i + 1;
    }
    t.parts.push_back({QStringView(filled).sliced(from).toUtf8().toStdString(), -1});
    return t;
}

void StepWords::Fill(std::string& out, Word word, std::initializer_list<std::string_view> args)
{
    const Template& t = Made(word);
    if (t.direct) {
        const std::string_view* a = args.begin();
        auto q = [&](std::size_t i) { return QString::fromUtf8(a[i].data(), static_cast<qsizetype>(a[i].size())); };
        QString filled;
        switch (args.size()) {
        case 0: filled = Filled(t.text, {}); break;
        case 1: filled = Filled(t.text, {q(0)}); break;
        case 2: filled = Filled(t.text, {q(0), q(1)}); break;
        default: filled = Filled(t.text, {q(0), q(1), q(2)}); break;
        }
        out += filled.toStdString();
        return;
    }
    // Room for the whole of it at once: an argument may be a list of a
    // million numbers, which growing would hold twice.
    std::size_t total = out.size();
    for (const Template::Part& part : t.parts) total += part.text.size() + (part.arg >= 0 ? args.begin()[part.arg].size() : 0);
    if (total > out.capacity()) out.reserve(std::max(total, 2 * out.capacity()));
    for (const Template::Part& part : t.parts) {
        out += part.text;
        if (part.arg >= 0) out += args.begin()[part.arg];
    }
}

void StepWords::AppendWhat(std::string& out, const StepExplanation& step, char decimalSeparator)
{
    value_.clear();
    AppendRaised(value_, step.Value);
    if (step.Rule == StepRule::Brackets) return Fill(out, Word::DropBrackets, {value_});
    const TextList& operands = step.Operands;
    if (step.Rule == StepRule::Function) {
        // The arguments listed: "3, 7 and 5".
        list_.clear();
        if (operands.size() < 2) {
            if (!operands.empty()) AppendRaised(list_, operands.front());
        } else {
            first_.clear();
            last_.clear();
            std::size_t i = 0;
            for (const std::string_view operand : operands) {
                if (++i == operands.size()) {
                    AppendRaised(last_, operand);
                    break;
                }
                if (i > 1) first_ += decimalSeparator == ',' ? "; " : ", ";
                AppendRaised(first_, operand);
            }
            Fill(list_, Word::And, {first_, last_});
            GiveBackLong(first_);
        }
        const auto* named = std::find_if(std::begin(kFunctions), std::end(kFunctions),
                                         [&](const Named& f) { return f.name == step.Function; });
        if (named != std::end(kFunctions)) {
            Fill(out, named->word, {list_, value_});
        } else {
            first_.clear();
            AppendLatin1(first_, step.Function);
            Fill(out, Word::FunctionOf, {first_, list_, value_});
        }
        GiveBackLong(list_);
        return;
    }
    const std::optional<Word> word = OperatorWord(step.Rule);
    if (!word) return;
    const std::size_t n = operands.size();
    first_.clear();
    if (n >= 2) AppendRaised(first_, operands.front());
    last_.clear();
    if (n >= 1) AppendRaised(last_, operands.back());
    if (step.Rule == StepRule::Not) return Fill(out, *word, {last_, value_});
    Fill(out, *word, {first_, last_, value_});
}

void StepWords::AppendWhy(std::string& out, const StepExplanation& step)
{
    switch (step.Why) {
    case StepWhy::Functions: return Fill(out, Word::FunctionsFirst, {});
    case StepWhy::Inside: return Fill(out, Word::BracketsFirst, {});
    case StepWhy::Stronger:
        last_.clear();
        AppendRaised(last_, step.Over);
        return Fill(out, Word::Before, {Symbol(step.Rule), last_});
    case StepWhy::LeftToRight: return Fill(out, Word::LeftToRight, {});
    case StepWhy::Brackets:
    case StepWhy::Only: break;
    }
}

void StepWords::AppendSentence(std::string& out, const StepExplanation& step, char decimalSeparator)
{
    what_.clear();
    AppendWhat(what_, step, decimalSeparator);
    why_.clear();
    AppendWhy(why_, step);
    // Without a reason (or one whose words are empty), the step alone.
    if (why_.empty()) out += what_;
    else Fill(out, Word::WithWhy, {what_, why_});
    GiveBackLong(what_);
}

void StepWords::AppendReading(std::string& out, std::string_view reading)
{
    value_.clear();
    AppendRaised(value_, reading);
    Fill(out, Word::ReadAs, {value_});
    GiveBackLong(value_);
}

bool StepWords::ReadingAround(std::string& before, std::string& after)
{
    const Template& t = Made(Word::ReadAs);
    if (t.direct || std::count_if(t.parts.begin(), t.parts.end(), [](const Template::Part& p) { return p.arg == 0; }) != 1)
        return false;
    before.clear();
    after.clear();
    std::string* out = &before;
    for (const Template::Part& part : t.parts) {
        *out += part.text;
        if (part.arg == 0) out = &after;
    }
    return true;
}

void StepWords::AppendReadingPart(std::string& out, std::string_view part) { AppendRaised(out, part); }

}  // namespace tarvex
