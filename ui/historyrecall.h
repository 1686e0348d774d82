// THistoryRecall: Up on the memo's first line and Down on its last step
// through the expressions calculated before, as a shell does.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "ui/history.h"

class QKeyEvent;
class QPlainTextEdit;

namespace tarvex {

class THistoryRecall : public QObject {
    Q_OBJECT

public:
    // Recalls into memo the entries of the history kept at path.
    THistoryRecall(QPlainTextEdit* memo, const QString& path);

    const THistory& history() const { return FHistory; }

    // Up: the entry before the one shown, the newest when the memo holds
    // its own text. Down: the entry after, and after the newest the text the
    // memo held before the first Up. Each leaves the caret at the end.
    // Returns false when there is nothing to go to.
    bool RecallOlder();
    bool RecallNewer();

public slots:
    // expression was calculated: keep it as the newest entry and start the
    // next recall from the newest again.
    void Remember(const QString& expression);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(const QKeyEvent* event);
    void GoTo(int position);
    QString TextAt(int position) const;

    QPlainTextEdit* FMemo;
    THistory FHistory;
    // The entry shown: an index into the history, or its size for the
    // memo's own text.
    int FPosition = 0;
    // What the memo held at each position when it was left, where that
    // differs from the entry: a recalled entry edits as a copy, and the
    // edit is still there when the user comes back to it.
    QHash<int, QString> FEdits;
};

}  // namespace tarvex
