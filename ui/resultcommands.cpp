// SPDX-License-Identifier: MIT
// The window's commands around a calculation: Calculate, the two examples
// that run it, cancelling it, and copying the result.
#include <QClipboard>
#include <QGuiApplication>

#include "bridge/enginetext.h"
#include "ui/calculatecommand.h"
#include "ui/expressioninput.h"
#include "ui/mainwindow.h"
#include "ui/resultlabel.h"

namespace tarvex {

namespace {

const char* const kExample1 =
    "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
    "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)";
const char* const kExample2 = "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)";

}  // namespace

void TFmTarvex::actCalcExecute()
{
    FCalculate->Run();
}

bool TFmTarvex::Calculating() const
{
    return FCalculate->Running();
}

void TFmTarvex::ShowExample(const char* expression)
{
    // Shown as the user would type it, so that it runs under any separator.
    FInput->SetExpression(InLocaleForm(expression, LocaleDecimalSeparator()));
    actCalcExecute();
}

void TFmTarvex::actExample1Execute()
{
    ShowExample(kExample1);
}

void TFmTarvex::actExample2Execute()
{
    ShowExample(kExample2);
}

void TFmTarvex::actCopyExecute()
{
    // The clipboard reports no failure; the copy simply does not happen.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(lblRet->Result());
}

}  // namespace tarvex
