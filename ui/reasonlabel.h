// SPDX-License-Identifier: MIT
// TReasonLabel: why the last result is "Error", in plain words, beside the
// result in a smaller grey font, so nobody has to hover to find out. A
// reason too long for the room before the collapse button is cut short with
// "…", and the whole of it is the tooltip and what a screen reader reads.
#pragma once

#include <QLabel>
#include <QString>

namespace tarvex {

class TReasonLabel : public QLabel {
    Q_OBJECT

public:
    // Stands beside result, on its baseline, and ends before x = right of
    // the parent; it follows the result as that grows and shrinks.
    TReasonLabel(QLabel* result, int right, QWidget* parent);

    // Shows reason; an empty one hides the label.
    void SetReason(const QString& reason);
    QString Reason() const { return FReason; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Relayout();

    QLabel* FResult;
    int FRight;
    QString FReason;
};

}  // namespace tarvex
