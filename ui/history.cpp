// SPDX-License-Identifier: MIT
// The expression history and its file.
//
// The file is UTF-8 text: a first line naming the format, then one
// expression a line, oldest first. An expression pasted over several lines
// keeps its line breaks, written as %0A (line feed) and %0D (carriage
// return), with "%" itself written %25; no other character is changed, so
// the file reads as the expressions do.
#include "ui/history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace tarvex {

namespace {

const QByteArray kHeader = QByteArrayLiteral("Tarvex history 1");

// A file this large is no history of ours; it is not read at all.
constexpr qint64 kLargestFile = qint64(THistory::kLimit + 1) * THistory::kLongestKept * 4;
constexpr qint64 kReadPiece = 64 * 1024;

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

}  // namespace

THistory::THistory(QString path) : FPath(std::move(path)), FEntries(Read(FPath)) {}

QString THistory::DefaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) return QString();
    return folder + QStringLiteral("/tarvex/history");
}

bool THistory::Add(const QString& expression)
{
    if (!Keepable(expression) || (!FEntries.isEmpty() && FEntries.constLast() == expression)) return false;
    Append(FEntries, expression);
    // Another window may have kept expressions since this one read the
    // file; they stay, with this one after them.
    QStringList onDisk = Read(FPath);
    Append(onDisk, expression);
    Write(FPath, onDisk);
    return true;
}

QStringList THistory::Read(const QString& path)
{
    if (path.isEmpty()) return {};
    QFile file(path);
    if (file.size() > kLargestFile || !file.open(QIODevice::ReadOnly)) return {};
    // Read in pieces, so that a small file (the usual case) never asks for a
    // buffer of the largest size; a file grown past it since is refused too.
    QByteArray bytes;
    while (bytes.size() <= kLargestFile) {
        const QByteArray piece = file.read(std::min<qint64>(kReadPiece, kLargestFile + 1 - bytes.size()));
        if (piece.isEmpty()) break;
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestFile) return {};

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

bool THistory::Write(const QString& path, const QStringList& entries)
{
    if (path.isEmpty()) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes = kHeader + '\n';
    for (const QString& expression : entries) bytes += Encode(expression).toUtf8() + '\n';
    file.write(bytes);
    return file.commit();
}

}  // namespace tarvex
