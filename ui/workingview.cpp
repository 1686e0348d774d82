// The steps pane.
#include "ui/workingview.h"

#include <QPlainTextEdit>

#include "ui/controls.h"

namespace tarvex {

QPlainTextEdit* MakeWorkingView(QWidget* parent, const QRect& geometry)
{
    QPlainTextEdit* view = MakeMemo(parent, "mmoRet", geometry);
    view->setAccessibleName(QStringLiteral("Working"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return view;
}

void ShowWorking(QPlainTextEdit* view, const QString& text)
{
    view->setPlainText(text);
}

}  // namespace tarvex
