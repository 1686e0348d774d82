// The window's keyboard shortcuts, which work wherever the focus is in it.
#include <QShortcut>

#include "ui/mainwindow.h"

namespace tarvex {

void TFmTarvex::CreateShortcuts()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("scEscape"));
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &TFmTarvex::EscapePressed);
}

}  // namespace tarvex
