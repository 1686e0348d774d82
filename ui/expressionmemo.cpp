// The expression memo.
#include "ui/expressionmemo.h"

#include <QMimeData>

namespace tarvex {

// Wraps the expression to the memo's width and splits overlong lines before they enter the
// document. Pasted or dropped text arrives at insertFromMimeData, which leaves short text to the
// base class and passes longer text through BreakLongLines.
TExpressionMemo::TExpressionMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Ordinary expressions break between words; a word wider than the memo
    // breaks where it must.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QString TExpressionMemo::BreakLongLines(const QString& text)
{
    if (text.size() <= kLongestPastedLine) return text;
    QString out;
    out.reserve(text.size() + text.size() / kPastedLineLength + 1);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool lastLine = end < 0;
        if (lastLine) end = text.size();
        if (end - start <= kLongestPastedLine) {
            out += QStringView(text).mid(start, end - start);
        } else {
            // A line of 9000 characters gives pieces starting at 0, 1024 and so on up to 8192:
            // eight of 1024 characters and a last one of 808, with eight breaks added.
            for (qsizetype piece = start; piece < end; piece += kPastedLineLength) {
                if (piece > start) out += QLatin1Char('\n');
                out += QStringView(text).mid(piece, std::min(kPastedLineLength, end - piece));
            }
        }
        if (!lastLine) out += QLatin1Char('\n');
        // Steps past the break. After the last line this is size + 1, which ends the loop; a text
        // that ends in a break stops at size, with that break already copied.
        start = end + 1;
    }
    return out;
}

void TExpressionMemo::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Read once: from another program's clipboard each reading converts
    // the whole text again.
    const QString text = source->text();
    if (text.size() <= kLongestPastedLine) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPlainText(BreakLongLines(text));
    ensureCursorVisible();
}

}  // namespace tarvex
