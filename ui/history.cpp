// SPDX-License-Identifier: MIT
// The expression history and its file.
//
// The file is UTF-8 text: a first line naming the format, then one
// expression a line, oldest first. An expression pasted over several lines
// keeps its line breaks, written as %0A (line feed) and %0D (carriage
// return), with "%" itself written %25; no other character is changed, so
// the file reads as the expressions do.
#include "ui/history.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "ui/confighome.h"
#include "ui/historyfile.h"

namespace tarvex {

namespace {

const QByteArray kHeader = QByteArrayLiteral("Tarvex history 1");

// A file this large is no history of ours; it is not read at all.
constexpr qint64 kLargestFile = qint64(THistory::kLimit + 1) * THistory::kLongestKept * 4;

struct Escape {
    QChar plain;
    QLatin1StringView coded;
};

const Escape kEscapes[] = {
    {QLatin1Char('%'), QLatin1StringView("%25")},
    {QLatin1Char('\n'), QLatin1StringView("%0A")},
    {QLatin1Char('\r'), QLatin1StringView("%0D")},
};

QString Encode(const QString& expression)
{
    QString line;
    line.reserve(expression.size());
    for (const QChar ch : expression) {
        const Escape* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                            [ch](const Escape& e) { return e.plain == ch; });
        if (escape != std::end(kEscapes)) line += escape->coded;
        else line += ch;
    }
    return line;
}

// The expression a line stands for, or nothing for a line that no writer of
// this format makes.
std::optional<QString> Decode(const QString& line)
{
    QString expression;
    expression.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\r')) return std::nullopt;
        if (line[i] != QLatin1Char('%')) {
            expression += line[i];
            continue;
        }
        const QStringView code = QStringView(line).mid(i, 3);
        const Escape* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                            [code](const Escape& e) { return code.compare(e.coded, Qt::CaseInsensitive) == 0; });
        if (escape == std::end(kEscapes)) return std::nullopt;
        expression += escape->plain;
        i += 2;
    }
    return expression;
}

bool Keepable(const QString& expression)
{
    return !expression.trimmed().isEmpty() && expression.size() <= THistory::kLongestKept;
}

// Appends expression unless it repeats the newest entry, and drops the
// oldest entries beyond the limit.
void Append(QStringList& entries, const QString& expression)
{
    if (!entries.isEmpty() && entries.constLast() == expression) return;
    entries.append(expression);
    if (entries.size() > THistory::kLimit) entries.remove(0, entries.size() - THistory::kLimit);
}

// Whether bytes may be replaced by a history: they are one already (a file
// that begins with the format line), or there is nothing in them to lose.
bool Replaceable(const QByteArray& bytes)
{
    return bytes.isEmpty() || bytes.startsWith(kHeader + '\n') || bytes == kHeader;
}

QStringList Parse(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError() || text.contains(QChar(0))) return {};

    QStringList lines = text.split(QLatin1Char('\n'));
    // A file that ends with its last line's break splits into one empty
    // piece more.
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    if (lines.isEmpty() || lines.takeFirst() != QLatin1StringView(kHeader)) return {};

    QStringList entries;
    for (const QString& line : lines) {
        const std::optional<QString> expression = Decode(line);
        if (!expression) return {};
        if (Keepable(*expression)) Append(entries, *expression);
    }
    return entries;
}

QStringList Parse(const THistoryFileContents& contents)
{
    if (contents.state != THistoryFileContents::State::Own || !contents.complete) return {};
    return Parse(contents.bytes);
}

QByteArray Format(const QStringList& entries)
{
    QByteArray bytes = kHeader + '\n';
    for (const QString& expression : entries) bytes += Encode(expression).toUtf8() + '\n';
    return bytes;
}

}  // namespace

THistory::THistory(QString path) : FPath(std::move(path)), FEntries(Read(FPath)) {}

THistory::~THistory()
{
    if (!FPending.isEmpty()) Save({});
}

QString THistory::DefaultPath()
{
    const QString folder = ConfigHome();
    if (folder.isEmpty()) return QString();
    return folder + QStringLiteral("/tarvex/history");
}

bool THistory::Add(const QString& expression, const std::function<void()>& whileLocked)
{
    if (!Keepable(expression) || (!FEntries.isEmpty() && FEntries.constLast() == expression)) return false;
    Append(FEntries, expression);
    if (FPath.isEmpty() || FInMemoryOnly) return true;
    Append(FPending, expression);
    Save(whileLocked);
    return true;
}

void THistory::Save(const std::function<void()>& whileLocked)
{
    // Another window may have kept expressions since this one read the
    // file; they stay, with this one's after them.
    const auto merge = [this](const THistoryFileContents& contents) -> std::optional<QByteArray> {
        if (contents.state == THistoryFileContents::State::Own && !Replaceable(contents.bytes)) return std::nullopt;
        QStringList onDisk = Parse(contents);
        for (const QString& expression : std::as_const(FPending)) Append(onDisk, expression);
        return Format(onDisk);
    };
    switch (THistoryFile::Save(FPath, kLargestFile, merge, whileLocked)) {
    case THistoryFile::Saved::Yes:
        FPending.clear();
        break;
    case THistoryFile::Saved::Refused:
        // Not a file to replace: the history lives on in memory only, and
        // nothing is said, as with any other file that cannot be written.
        FInMemoryOnly = true;
        FPending.clear();
        break;
    case THistoryFile::Saved::Busy:
    case THistoryFile::Saved::Failed:
        // Tried again with the next expression.
        break;
    }
}

QStringList THistory::Read(const QString& path)
{
    return Parse(THistoryFile::Read(path, kLargestFile));
}

bool THistory::Write(const QString& path, const QStringList& entries)
{
    const auto replace = [&entries](const THistoryFileContents& contents) -> std::optional<QByteArray> {
        if (contents.state == THistoryFileContents::State::Own && !Replaceable(contents.bytes)) return std::nullopt;
        return Format(entries);
    };
    return THistoryFile::Save(path, kLargestFile, replace) == THistoryFile::Saved::Yes;
}

}  // namespace tarvex
