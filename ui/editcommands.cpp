// The window's editing commands on the expression: the keypad's text,
// Backspace, Delete, Clear and Paste.
#include <QPlainTextEdit>

#include "ui/expressioninput.h"
#include "ui/mainwindow.h"
#include "ui/workingview.h"

namespace tarvex {

void TFmTarvex::InsertText(const QString& text)
{
    FInput->InsertText(text);
}

void TFmTarvex::SendEditKey(Qt::Key key)
{
    FInput->SendEditKey(key);
}

bool TFmTarvex::InHintState() const
{
    return FInput->InHintState();
}

void TFmTarvex::actBackExecute()
{
    SendEditKey(Qt::Key_Backspace);
}

void TFmTarvex::actDelExecute()
{
    SendEditKey(Qt::Key_Delete);
}

void TFmTarvex::actClearExecute()
{
    // The result label keeps the last result, and the hint colour stays.
    FInput->Clear();
    mmoRet->Clear();
}

void TFmTarvex::actPasteExecute()
{
    mmo->paste();
}

}  // namespace tarvex
