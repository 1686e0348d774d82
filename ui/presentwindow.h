// SPDX-License-Identifier: MIT
// TPresentWindow: a working presented to a room: full screen, dark text on a
// light ground, the values each step produced in the window's blue, one
// more line on show at each key or click. It opens with the expression
// alone; when the lines on show are more than the screen holds, the newest
// stays in view at the bottom.
#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

#include "ui/presentsteps.h"

class QScreen;

namespace tarvex {

class TPresentWindow : public QWidget {
    Q_OBJECT

public:
    // A window over steps, written in face's family; owner's child, so it
    // goes when the calculator does. It deletes itself once closed.
    TPresentWindow(TPresentSteps steps, const QFont& face, QWidget* owner);

    // Full screen on screen, in the platform's own full-screen state (on
    // Wayland the compositor places it).
    void ShowOn(QScreen* screen);

    qsizetype Shown() const { return FShown; }
    qsizetype Count() const { return FSteps.Count(); }
    const TPresentSteps& Steps() const { return FSteps; }
    // Runs move, as its key or a click would.
    void Move(TPresentMove move);
    // Where line is drawn now; empty when it is not on show or out of view.
    QRect LineRect(qsizetype line) const;
    // The pixel size of the lines, fitted to the window's width.
    int PixelSize() const { return FFont.pixelSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A line and the words under it, as laid out for the window.
    struct Block {
        qsizetype line;
        int top;
        int lineHeight;
        int noteHeight;
    };
    void Fit();
    // The blocks in view, top to bottom: the newest line on show and as
    // many before it as the screen holds.
    QList<Block> Layout() const;
    int NoteHeight(qsizetype line) const;
    QRect NoteRect(const Block& block) const;
    void DrawLine(QPainter& painter, const Block& block) const;
    void DrawCheckedLine(QPainter& painter, const Block& block) const;
    void Announce();

    TPresentSteps FSteps;
    QFont FFont;
    QFont FBold;
    QFont FNoteFont;
    qreal FAdvance = 1;
    qsizetype FShown = 1;
};

}  // namespace tarvex
