// TExpressionMemo: the memo that holds the expression. It wraps at word
// boundaries like any memo, and keeps a pasted text of any size quick to
// show and edit.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace tarvex {

class TExpressionMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TExpressionMemo(QWidget* parent = nullptr);

    // Longest line that a paste leaves as it is. Laying out one long
    // unbroken word costs far more than linear time, so a longer pasted line
    // is split into lines of kPastedLineLength characters. That changes
    // nothing about the expression: the lines of the memo are joined with
    // nothing between them before they are calculated.
    static constexpr qsizetype kLongestPastedLine = 8192;
    static constexpr qsizetype kPastedLineLength = 1024;
    static QString BreakLongLines(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace tarvex
