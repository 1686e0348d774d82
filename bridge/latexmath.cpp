// SPDX-License-Identifier: MIT
// A line of the working as LaTeX math, and LaTeX's escaping of text.
#include "bridge/latexmath.h"

#include <QString>
#include <vector>

#include "bridge/enginetext.h"
#include "bridge/exportwriters.h"

namespace tarvex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

enum class Tok { Space, Number, Word, Function, Op, Open, Close, Caret, Other };

struct Token {
    Tok kind;
    std::size_t begin;
    std::size_t end;
};

struct OpRow {
    std::string_view text;
    std::string_view latex;
};

// Longer names first, so that "<=" is not read as "<" and "=".
const OpRow kOps[] = {
    {"<>", "\\neq "}, {"<=", "\\le "}, {">=", "\\ge "},  {"*", "\\cdot "}, {"/", "/"},
    {"\\", "\\mathbin{\\backslash} "}, {"%", "\\bmod "}, {"+", "+"},       {"-", "-"},
    {"=", "="},       {"<", "<"},      {">", ">"},       {",", ",\\,"},    {";", ";\\,"},
};

// The logical words stand apart from their operands, as words in a formula do.
const std::string_view kLogicWords[] = {"AND", "OR", "NOT", "XOR"};

const OpRow* OpAt(std::string_view line, std::size_t pos)
{
    for (const OpRow& row : kOps)
        if (line.substr(pos, row.text.size()) == row.text) return &row;
    return nullptr;
}

std::size_t NumberEnd(std::string_view line, std::size_t pos, char sep)
{
    std::size_t i = pos;
    while (i < line.size() && (IsDigit(line[i]) || line[i] == '.' || line[i] == sep)) ++i;
    if (i < line.size() && (line[i] == 'E' || line[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
        if (j < line.size() && IsDigit(line[j])) {
            while (j < line.size() && IsDigit(line[j])) ++j;
            i = j;
        }
    }
    return i;
}

bool IsLogicWord(std::string_view word)
{
    for (std::string_view w : kLogicWords)
        if (w == word) return true;
    return false;
}

bool StartsNumber(std::string_view line, std::size_t i, char sep)
{
    return IsDigit(line[i]) || ((line[i] == '.' || line[i] == sep) && i + 1 < line.size() && IsDigit(line[i + 1]));
}

// Whether a minus at this place is a number's sign: nothing that could be
// its left operand (a number, a word, a closing bracket) stands before it.
bool SignPlace(const std::vector<Token>& tokens)
{
    for (auto t = tokens.rbegin(); t != tokens.rend(); ++t) {
        if (t->kind == Tok::Space) continue;
        return t->kind == Tok::Op || t->kind == Tok::Open || t->kind == Tok::Caret;
    }
    return true;
}

std::vector<Token> Tokens(std::string_view line, char sep)
{
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        // A negative value (as a step produces it) is one number, bold whole.
        const bool signedNumber = c == '-' && i + 1 < line.size() && StartsNumber(line, i + 1, sep) && SignPlace(tokens);
        Token t{Tok::Other, i, i + 1};
        if (c == ' ') {
            t.kind = Tok::Space;
        } else if (signedNumber || StartsNumber(line, i, sep)) {
            t = {Tok::Number, i, NumberEnd(line, signedNumber ? i + 1 : i, sep)};
        } else if (IsLetter(c)) {
            std::size_t j = i;
            while (j < line.size() && IsLetter(line[j])) ++j;
            std::size_t k = j;
            while (k < line.size() && line[k] == ' ') ++k;
            // "AND (" is an operator before a bracket, never a call.
            const bool call = k < line.size() && line[k] == '(' && !IsLogicWord(line.substr(i, j - i));
            t = {call ? Tok::Function : Tok::Word, i, j};
        } else if (c == '(') {
            t.kind = Tok::Open;
        } else if (c == ')') {
            t.kind = Tok::Close;
        } else if (c == '^') {
            t.kind = Tok::Caret;
        } else if (const OpRow* op = (c == ',' && sep == ',') ? nullptr : OpAt(line, i)) {
            t = {Tok::Op, i, i + op->text.size()};
        }
        // A run of characters that mean nothing here stands as one text.
        if (t.kind == Tok::Other && !tokens.empty() && tokens.back().kind == Tok::Other && tokens.back().end == i)
            tokens.back().end = t.end;
        else tokens.push_back(t);
        i = t.end;
    }
    return tokens;
}

class MathLine {
public:
    MathLine(std::string& out, std::string_view line, std::size_t from, std::size_t to, char sep, std::size_t wrap)
        : out_(out), line_(line), from_(from), to_(to), wrap_(wrap), tokens_(Tokens(line, sep))
    {
    }

    void Write() { Range(0, tokens_.size(), true); }

private:
    bool Bold(const Token& t) const { return from_ < to_ && t.begin < to_ && t.end > from_; }
    std::string_view Text(const Token& t) const { return line_.substr(t.begin, t.end - t.begin); }

    // The end of the operand that a power raises to, from the token after
    // its "^": signs, then a number, a word, a bracket or a function call
    // with its brackets.
    std::size_t OperandEnd(std::size_t i, std::size_t end) const
    {
        while (i < end && tokens_[i].kind == Tok::Space) ++i;
        while (i < end && tokens_[i].kind == Tok::Op && (Text(tokens_[i]) == "-" || Text(tokens_[i]) == "+")) ++i;
        if (i >= end) return end;
        if (tokens_[i].kind == Tok::Function) {
            ++i;
            while (i < end && tokens_[i].kind == Tok::Space) ++i;
        } else if (tokens_[i].kind != Tok::Open) {
            return i + 1;
        }
        int depth = 0;
        for (; i < end; ++i) {
            if (tokens_[i].kind == Tok::Open) ++depth;
            else if (tokens_[i].kind == Tok::Close && --depth == 0) return i + 1;
        }
        return end;
    }

    // Tokens begin..end; top is the line itself, where its row may break,
    // rather than a power's operand.
    void Range(std::size_t begin, std::size_t end, bool top)
    {
        bool base = false;  // something stands before a "^" to carry its power
        for (std::size_t i = begin; i < end; ++i) {
            const Token& t = tokens_[i];
            if (t.kind == Tok::Space) continue;
            // A row breaks before an operator once it is wrap_ long, and
            // before anything once it is twice that.
            if (top) Break(t.begin, t.kind == Tok::Op && Text(t) != "," && Text(t) != ";");
            if (top && wrap_ && t.end - t.begin > wrap_ && t.kind != Tok::Op) {
                Pieces(t);
                base = true;
                continue;
            }
            switch (t.kind) {
            case Tok::Space: continue;
            case Tok::Caret: {
                const std::size_t stop = OperandEnd(i + 1, end);
                // An operand too long for one row follows the caret on the
                // line, where its row can break.
                if (top && wrap_ && stop > i + 1 && tokens_[stop - 1].end - tokens_[i + 1].begin > wrap_) {
                    out_ += "\\text{\\textasciicircum{}}";
                    base = false;
                    continue;
                }
                // A power of a power, or a power of nothing, gets an empty
                // base of its own: TeX refuses a double superscript.
                if (!base) out_ += "{}";
                out_ += "^{";
                Range(i + 1, stop, false);
                out_ += '}';
                base = false;
                i = stop - 1;
                continue;
            }
            case Tok::Number: Wrapped(t, "\\mathbf{", [&] { Number(t); }); base = true; continue;
            case Tok::Op:
                for (const OpRow& row : kOps)
                    if (row.text == Text(t)) Wrapped(t, "\\mathbf{", [&] { out_ += row.latex; });
                base = false;
                continue;
            case Tok::Open: out_ += '('; base = false; continue;
            case Tok::Close: out_ += ')'; base = true; continue;
            case Tok::Function:
                out_ += "\\operatorname{";
                out_ += Text(t);
                out_ += '}';
                base = false;
                continue;
            case Tok::Word: Word(t); base = true; continue;
            case Tok::Other:
                out_ += Bold(t) ? "\\textbf{" : "\\text{";
                AppendLatexText(out_, FromEngineText(Text(t)));
                out_ += '}';
                base = true;
                continue;
            }
        }
    }

    // Starts a row of its own, indented, for what stands at column `at`
    // once the row so far is wrap_ long (where a row reads well broken, as
    // before an operator) or twice that (anywhere else).
    void Break(std::size_t at, bool goodPlace)
    {
        if (!wrap_ || at < rowStart_ + (goodPlace ? wrap_ : 2 * wrap_)) return;
        out_ += " \\\\\n&\\quad ";
        rowStart_ = at;
    }

    // A token longer than a row (a long number, word or run of typed
    // characters), in pieces on rows of their own; no piece is split inside
    // a character of the text.
    void Pieces(const Token& t)
    {
        for (std::size_t at = t.begin; at < t.end; at += wrap_) {
            Break(at, true);
            const Token piece{t.kind, at, std::min(t.end, at + wrap_)};
            const bool bold = Bold(piece);
            if (t.kind == Tok::Number) {
                Wrapped(piece, "\\mathbf{", [&] { Digits(piece); });
                continue;
            }
            out_ += bold ? "\\textbf{" : "\\text{";
            AppendLatexText(out_, FromEngineText(Text(piece)));
            out_ += '}';
        }
    }

    // A number's characters as they stand, the decimal comma as a
    // character rather than punctuation.
    void Digits(const Token& t)
    {
        for (char c : Text(t)) {
            if (c == ',') out_ += "{,}";
            else out_ += c;
        }
    }

    template <typename F>
    void Wrapped(const Token& t, const char* open, F&& write)
    {
        const bool bold = Bold(t);
        if (bold) out_ += open;
        write();
        if (bold) out_ += '}';
    }

    void Number(const Token& t)
    {
        const std::string_view text = Text(t);
        std::size_t e = text.find_first_of("Ee");
        for (char c : text.substr(0, e)) {
            if (c == ',') out_ += "{,}";  // a decimal comma, not a punctuation comma
            else out_ += c;
        }
        if (e == std::string_view::npos) return;
        std::string_view exponent = text.substr(e + 1);
        if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
        out_ += "\\times 10^{";
        out_ += exponent;
        out_ += '}';
    }

    void Word(const Token& t)
    {
        const std::string_view word = Text(t);
        const bool logic = IsLogicWord(word);
        if (logic) out_ += "\\ ";
        out_ += Bold(t) ? "\\textbf{" : "\\text{";
        out_ += word;  // letters only
        out_ += '}';
        if (logic) out_ += "\\ ";
    }

    std::string& out_;
    std::string_view line_;
    std::size_t from_;
    std::size_t to_;
    std::size_t wrap_;           // the columns of a row; 0: one row, however long
    std::size_t rowStart_ = 0;  // the column the row being written starts at
    std::vector<Token> tokens_;
};

struct TextRow {
    char16_t c;
    const char* latex;
};

// What TeX reads as something other than the character itself.
const TextRow kTextEscapes[] = {
    {u'\\', "\\textbackslash{}"}, {u'{', "\\{"},  {u'}', "\\}"}, {u'$', "\\$"},
    {u'&', "\\&"},   {u'#', "\\#"},  {u'%', "\\%"}, {u'_', "\\_"},
    {u'^', "\\textasciicircum{}"}, {u'~', "\\textasciitilde{}"},
    // In the OT1 encoding these print as other characters.
    {u'<', "\\textless{}"}, {u'>', "\\textgreater{}"},
};

// The sentences' signs that are math, not text.
const TextRow kSentenceSymbols[] = {
    {u'\u2192', "\\rightarrow"}, {u'\u2264', "\\le"},   {u'\u2265', "\\ge"},
    {u'\u2260', "\\neq"},        {u'\u00B7', "\\cdot"}, {u'\u00D7', "\\times"},
};

const char* Escape(char16_t c, const auto& table)
{
    for (const TextRow& row : table)
        if (row.c == c) return row.latex;
    return nullptr;
}

}  // namespace

void AppendLatexMath(std::string& out, std::string_view line, std::size_t from, std::size_t to, char decimalSeparator,
                     std::size_t wrap)
{
    MathLine(out, line, from, to, decimalSeparator, wrap).Write();
}

void AppendLatexText(std::string& out, QStringView text)
{
    const QString visible = VisibleText(text);
    QString plain;
    auto flush = [&] {
        out += plain.toStdString();
        plain.clear();
    };
    for (const QChar c : visible) {
        if (const char* latex = Escape(c.unicode(), kTextEscapes)) {
            flush();
            out += latex;
        } else {
            plain += c;
        }
    }
    flush();
}

void AppendLatexSentence(std::string& out, QStringView sentence)
{
    qsizetype start = 0;
    auto text = [&](qsizetype end) {
        if (end <= start) return;
        out += "\\text{";
        AppendLatexText(out, sentence.mid(start, end - start));
        out += '}';
    };
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        if (const char* symbol = Escape(sentence[i].unicode(), kSentenceSymbols)) {
            text(i);
            out += symbol;
            out += ' ';
            start = i + 1;
        }
    }
    text(sentence.size());
}

std::string LatexRows::Row(std::string_view line, std::size_t from, std::size_t to, QStringView note)
{
    // The working's own "=" before each step stands right of the
    // alignment point, so that the chain lines up on it.
    std::string row = first_ ? "& " : " \\\\\n& ";
    first_ = false;
    AppendLatexMath(row, line, from, to, sep_, wrap_);
    // The words broken at their spaces into rows of a little more than
    // wrap_ characters (a word longer than that split).
    qsizetype start = 0;
    while (start < note.size()) {
        qsizetype end = note.size();
        // Words are narrower than a formula's signs and their spaces.
        const qsizetype columns = qsizetype(wrap_ * 3 / 2);
        if (wrap_ && end - start > columns) {
            const qsizetype space = note.lastIndexOf(u' ', start + columns);
            end = space > start ? space + 1 : start + columns;
            if (note[end - 1].isHighSurrogate()) --end;
        }
        row += " \\\\\n&\\qquad ";
        AppendLatexSentence(row, note.mid(start, end - start));
        start = end;
    }
    return row;
}

}  // namespace tarvex
