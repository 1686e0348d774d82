// The skin palette and the windows it is pinned to.
#include "skin/skinpalette.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tarvex {

namespace {

struct RoleColor {
    QPalette::ColorRole role;
    QColor color;
};

// The classic light desktop the skin was drawn for.
const RoleColor kActive[] = {
    {QPalette::Window, QColor(240, 240, 240)},
    {QPalette::WindowText, QColor(0, 0, 0)},
    {QPalette::Base, QColor(255, 255, 255)},
    {QPalette::AlternateBase, QColor(245, 245, 245)},
    {QPalette::Text, QColor(0, 0, 0)},
    {QPalette::PlaceholderText, QColor(109, 109, 109)},
    {QPalette::Button, QColor(240, 240, 240)},
    {QPalette::ButtonText, QColor(0, 0, 0)},
    {QPalette::BrightText, QColor(255, 255, 255)},
    {QPalette::Light, QColor(255, 255, 255)},
    {QPalette::Midlight, QColor(227, 227, 227)},
    {QPalette::Mid, QColor(160, 160, 160)},
    {QPalette::Dark, QColor(105, 105, 105)},
    {QPalette::Shadow, QColor(0, 0, 0)},
    {QPalette::Highlight, QColor(0, 102, 204)},
    {QPalette::HighlightedText, QColor(255, 255, 255)},
    {QPalette::Link, QColor(0, 0, 255)},
    {QPalette::LinkVisited, QColor(128, 0, 128)},
    {QPalette::ToolTipBase, QColor(255, 255, 225)},
    {QPalette::ToolTipText, QColor(0, 0, 0)},
};

// Disabled text is grey on the same light surfaces.
const RoleColor kDisabled[] = {
    {QPalette::WindowText, QColor(109, 109, 109)},
    {QPalette::Text, QColor(109, 109, 109)},
    {QPalette::ButtonText, QColor(109, 109, 109)},
    {QPalette::Highlight, QColor(204, 204, 204)},
    {QPalette::HighlightedText, QColor(0, 0, 0)},
};

// Menus, popups and dialogs are windows of their own, which Qt gives the
// application's palette rather than their parent's; this gives the pinned
// palette to each one whose parents lead back to the pinned window, before
// it is first shown.
class TPalettePin : public QObject {
public:
    explicit TPalettePin(QWidget* window) : QObject(window), FWindow(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && FromPinnedWindow(widget)) widget->setPalette(SkinPalette());
        return false;
    }

private:
    bool FromPinnedWindow(const QWidget* widget) const
    {
        for (const QWidget* p = widget->parentWidget(); p != nullptr; p = p->parentWidget())
            if (p == FWindow) return true;
        return false;
    }

    QPointer<QWidget> FWindow;
};

}  // namespace

QPalette SkinPalette()
{
    QPalette palette;
    for (const RoleColor& rc : kActive) palette.setColor(rc.role, rc.color);
    for (const RoleColor& rc : kDisabled) palette.setColor(QPalette::Disabled, rc.role, rc.color);
    return palette;
}

void PinSkinPalette(QWidget* window)
{
    if (window == nullptr) return;
    window->setPalette(SkinPalette());
    // Popups made before now, such as a window's menus.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isWindow()) child->setPalette(SkinPalette());
    new TPalettePin(window);
}

}  // namespace tarvex
