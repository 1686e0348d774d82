// Factories for the window's plain controls.
#include "ui/controls.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "skin/fonts.h"
#include "ui/keypadart.h"

namespace tarvex {

// Builds or dresses single controls at fixed pixel positions; the Make functions give each new
// widget to its parent, which then deletes it, while PlaceMemo works on a frame its caller already
// has.
QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(kGlyphSize);
    return button;
}

QFrame* MakeSeparator(QWidget* strip, const char* name, int left)
{
    auto* separator = new QFrame(strip);
    separator->setObjectName(QLatin1String(name));
    separator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    separator->setLineWidth(1);
    // The width of 2 is just the left and right lines of one pixel each, so none of the panel's
    // inside shows between them.
    separator->setGeometry(left, 2, 2, 22);
    return separator;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint position)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(position);
    // Comes after the font, since the size is measured with it; a later change of text does not
    // resize the label by itself.
    label->adjustSize();
    return label;
}

void PlaceMemo(QFrame* memo, const char* name, const QRect& geometry)
{
    memo->setObjectName(QLatin1String(name));
    memo->setGeometry(geometry);
    // The skin recolours this one-pixel ring.
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setLineWidth(1);
    memo->setFont(SkinFont(QStringLiteral("Courier New"), 12));
}

}  // namespace tarvex
