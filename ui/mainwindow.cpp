// SPDX-License-Identifier: MIT
// The calculator window: its controls and their layout, which object runs
// each command, start-up and shut-down.
#include "ui/mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "bridge/enginetext.h"
#include "skin/background.h"
#include "skin/chrome.h"
#include "skin/fonts.h"
#include "skin/paint.h"
#include "skin/placement.h"
#include "skin/skinedobj.h"
#include "skin/skinpalette.h"
#include "skin/speedbutton.h"
#include "skin/textcolor.h"
#include "tarvex_config.h"
#include "ui/accessibility/window.h"
#include "ui/calculatecommand.h"
#include "ui/checkcommand.h"
#include "ui/checksheet.h"
#include "ui/controls.h"
#include "ui/copyworking.h"
#include "ui/explainsteps.h"
#include "ui/expressioninput.h"
#include "ui/expressionmemo.h"
#include "ui/history.h"
#include "ui/historyrecall.h"
#include "ui/installrecord.h"
#include "ui/keypad.h"
#include "ui/keyboardmenu.h"
#include "ui/keypadart.h"
#include "ui/presentcommand.h"
#include "ui/printworking.h"
#include "ui/reasonlabel.h"
#include "ui/resultlabel.h"
#include "ui/saveworking.h"
#include "ui/shortcuts.h"
#include "ui/windowcommands.h"
#include "ui/exportedworking.h"
#include "ui/workingtoggle.h"
#include "ui/workingview.h"
#include "ui/zoom.h"

namespace tarvex {

namespace {

constexpr int kClientWidth = 419;
constexpr int kClientHeight = 561;

const QString kTahoma = QStringLiteral("Tahoma");

constexpr TColor kCaptionColor = 7571574;  // RGB 118, 136, 115
const QColor kResultColor(0, 0, 255);
// Dark enough to read at 4.5:1 and more against every band of the window's
// ground, light enough to stay second to the result.
const QColor kReasonColor(89, 89, 89);

const char* const kExample1 = "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
                              "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)";
const char* const kExample2 = "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)";

TExSpeedButton* MakeTitleButton(QWidget* window, const char* name, int left, const QString& accessibleName)
{
    auto* button = new TExSpeedButton(window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 8, 12, 12);
    button->applyStandardLook();
    button->setTrans(true);
    button->setAccessibleName(accessibleName);
    return button;
}

}  // namespace

TFmTarvex::TFmTarvex(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FmTarvex"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(SkinFont(kTahoma, 11));
    // First, so that every control and menu made below reads on the skin.
    PinSkinPalette(this);

    FActions = std::make_unique<TActionList>(this);
    CreateControls();

    setWindowTitle(QStringLiteral("Tarvex"));
    // The icon's pictures are decoded once the window is up: the desktop
    // shows the icon a moment later, the window itself sooner. They are read
    // as what they are, PNG: left to guess, the reader would load every
    // image format plugin to ask each whether it knows the file.
    QTimer::singleShot(0, this, [this] {
        QIcon icon;
        for (const char* size : {"48x48", "256x256"})
            icon.addPixmap(QPixmap::fromImage(
                QImage(QStringLiteral(":/icons/%1/apps/tarvex.png").arg(QLatin1String(size)), "PNG")));
        setWindowIcon(icon);
    });
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tarvex"));
    RecordInstall();
    BuildBackground(FBackground, size(), FrameRings::OuterAndInner);
    AttachSkins(this, &FBackground, FSkins, true);

    // Made after the skin hooks so that the memo's key presses reach the
    // input handling before anything else.
    FInput = new TExpressionInput(mmo);
    FCalculate =
        new TCalculateCommand(mmo, lblRet, findChild<TReasonLabel*>(QStringLiteral("lblReason")), mmoRet, this);
    connect(FCalculate, &TCalculateCommand::shown, this, &TFmTarvex::calculated);
    ConnectCommands();
    AttachKeyboard();
    MakeWindowAccessible(this, *FActions);

    // Centred, but never with the title row off the screen, which a screen
    // smaller than the window (as at a large scale) would otherwise give.
    if (const QScreen* s = screen()) {
        const QRect available = s->availableGeometry();
        move(KeptOnScreen(QRect(CentredOver(available, size()), size()), available));
    }
    mmo->setFocus();
}

TFmTarvex::~TFmTarvex()
{
    // The hooks point at FBackground, so they go before it does.
    AttachSkins(this, &FBackground, FSkins, false);
}

void TFmTarvex::CreateControls()
{
    CreateTitleRow();
    BuildKeypad(this, *FActions, LocaleDecimalSeparator(), [this](const QString& text) { FInput->InsertText(text); });

    mmo = new TExpressionMemo(this);
    PlaceMemo(mmo, "mmo", QRect(2, 133, 415, 119));
    mmo->setAccessibleName(tr("Expression"));

    CreateResultRow();
    mmoRet = new TWorkingView(this);
    PlaceMemo(mmoRet, "mmoRet", QRect(2, 279, 415, 278));
    mmoRet->setAccessibleName(tr("Working"));
    // The toggle hides and brings back the check sheet while it stands in
    // the steps pane's place, and the learner's lines with it.
    FToggle = new TWorkingToggle(
        btnToggle, btnToggle2,
        [this]() -> QWidget* {
            if (FCheck != nullptr && FCheck->Active()) return mmoCheck;
            return mmoRet;
        },
        [this](int height) { SetClientHeight(height); });
    mmoCheck = new TCheckSheet(this);
    PlaceMemo(mmoCheck, "mmoCheck", mmoRet->geometry());
    mmoCheck->setAccessibleName(tr("Check My Working"));
    mmoCheck->hide();

    // In this window a press on a control is that control's business; only
    // presses on the window's own surface (and on the few controls attached
    // below) drag the window or open the popup.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);
    FMouseDown = new TFormMouseDown(this, FActions->popup());
    FMouseDown->attach(this);
    for (const char* name : {"lblCap", "lbl1", "img1", "img4", "img3"})
        FMouseDown->attach(findChild<QWidget*>(QLatin1String(name)));
}

void TFmTarvex::CreateTitleRow()
{
    QLabel* lblCap = MakeLabel(this, "lblCap", QStringLiteral("Tarvex"), SkinFont(kTahoma, 16, true), {10, 8});
    SetTextColor(lblCap, ToQColor(kCaptionColor));

    TExSpeedButton* btnMin = MakeTitleButton(this, "btnMin", 379, tr("Minimize"));
    btnMin->OnDraw = btnMinDraw;
    connect(btnMin, &TExSpeedButton::OnClick, this, [this] { btnMinClick(this); });
    TExSpeedButton* btnClose = MakeTitleButton(this, "btnClose", 397, tr("Close"));
    btnClose->OnDraw = btnCloseDraw;
    connect(btnClose, &TExSpeedButton::OnClick, this, [this] { btnCloseClick(this); });
}

void TFmTarvex::CreateResultRow()
{
    QLabel* lbl1 = MakeLabel(this, "lbl1", tr("Result:"), SkinFont(kTahoma, 14), {2, 256});

    lblRet = new TResultLabel(this);
    lblRet->setObjectName(QStringLiteral("lblRet"));
    lblRet->setAccessibleName(tr("Result"));
    lblRet->setFont(SkinFont(kTahoma, 14, true));
    SetTextColor(lblRet, kResultColor);
    // A caption longer than "Result:" (in another language) moves the result
    // along rather than running into it.
    lblRet->setGeometry(std::max(55, lbl1->x() + lbl1->sizeHint().width() + 2), 256, 4, 17);

    btnToggle = MakeSpeedButton(this, "btnToggle", QRect(394, 254, 23, 23));
    QIcon collapse(KeypadGlyphPixmap(KeypadGlyph::ChevronsUp));
    collapse.addPixmap(KeypadGlyphPixmap(KeypadGlyph::ChevronsDown), QIcon::Disabled);
    btnToggle->setIcon(collapse);
    btnToggle->setAccessibleName(tr("Hide working"));

    btnToggle2 = MakeSpeedButton(this, "btnToggle2", QRect(394, 253, 23, 23));
    btnToggle2->setIcon(KeypadGlyphPixmap(KeypadGlyph::ChevronsDown));
    btnToggle2->setAccessibleName(tr("Show working"));
    btnToggle2->hide();

    // A long result stops short of the collapse button.
    lblRet->SetRoom(btnToggle->x() - 2 - lblRet->x());

    // Why a result is "Error", beside it in the caption's size, grey so that
    // the result still reads first.
    auto* lblReason = new TReasonLabel(lblRet, btnToggle->x() - 2, this);
    lblReason->setObjectName(QStringLiteral("lblReason"));
    lblReason->setFont(SkinFont(kTahoma, 11));
    SetTextColor(lblReason, kReasonColor);
}

void TFmTarvex::ConnectCommands()
{
    const auto on = [this](TAct act, auto&& work) {
        connect(action(act), &QAction::triggered, this, std::forward<decltype(work)>(work));
    };
    on(TAct::Calc, [this] { FCalculate->Run(); });
    connect(FInput, &TExpressionInput::enterPressed, FCalculate, &TCalculateCommand::Run);
    on(TAct::Example1, [this] { ShowExample(kExample1); });
    on(TAct::Example2, [this] { ShowExample(kExample2); });
    on(TAct::Back, [this] { FInput->SendEditKey(Qt::Key_Backspace); });
    on(TAct::Del, [this] { FInput->SendEditKey(Qt::Key_Delete); });
    on(TAct::Clear, [this] { Clear(); });
    on(TAct::Paste, [this] { mmo->paste(); });
    // The clipboard reports no failure; the copy simply does not happen.
    on(TAct::Copy, [this] {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(lblRet->Result());
    });
    on(TAct::StayTop, [this](bool checked) { SetStaysOnTop(this, checked); });
    new TExplainSteps(action(TAct::Explain), mmoRet, TWindowSettings(TWindowSettings::DefaultPath()));
    // Offered beside Copy in the pane's own menu too, where the working is.
    mmoRet->AddCommand(action(TAct::Explain));
    auto* zoom = new TZoom(action(TAct::ZoomIn), action(TAct::ZoomOut), action(TAct::ZoomReset), mmo, mmoRet,
                           TWindowSettings(TWindowSettings::DefaultPath()));
    // The sheet takes the steps pane's font; the wheel zooms over it too.
    zoom->AlsoOver(mmoCheck);
    FCheck = new TCheckCommand(
        action(TAct::Check), action(TAct::ShowWorking), mmoCheck, mmoRet,
        findChild<TReasonLabel*>(QStringLiteral("lblReason")),
        // The expression as typed, on one line; none while the memo shows
        // its hint.
        [this] { return FInput->InHintState() ? QString() : mmo->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed(); },
        [this] {
            if (!btnToggle2->isHidden()) FToggle->Expand();
        });
    // A new calculation shows its own working.
    connect(FCalculate, &TCalculateCommand::shown, FCheck, [this] { FCheck->Calculated(); });
    mmoRet->AddCommand(action(TAct::Check));
    mmoCheck->AddCommand(action(TAct::ShowWorking));
    auto* present =
        new TPresentCommand(action(TAct::Present), mmoRet, findChild<TReasonLabel*>(QStringLiteral("lblReason")), this);
    // While the sheet is on, its working is the one presented.
    present->PresentChecked([this]() -> const TCheckSheet* { return FCheck->Active() ? mmoCheck : nullptr; });
    // The working on show, as the commands that take it out of the window
    // find it.
    auto current = [this] { return ExportedWorking(*mmoRet, lblRet->Result(), LocaleDecimalSeparator()); };
    auto* copy = new TCopyWorking(this, current);
    copy->setObjectName(QStringLiteral("copyWorking"));
    on(TAct::CopyWorking, [copy] { copy->Copy(); });
    on(TAct::CopyMarkdown, [copy] { copy->Copy(ExportFormat::Markdown); });
    on(TAct::CopyLatex, [copy] { copy->Copy(ExportFormat::Latex); });
    on(TAct::CopyHtml, [copy] { copy->Copy(ExportFormat::Html); });
    auto* save = new TSaveWorking(this, current);
    save->setObjectName(QStringLiteral("saveWorking"));
    on(TAct::SaveWorking, [save] { save->Run(); });
    auto* print = new TPrintWorking(this, current);
    print->setObjectName(QStringLiteral("printWorking"));
    on(TAct::PrintWorking, [print] { print->Run(); });
    for (TAct act : {TAct::CopyWorking, TAct::SaveWorking, TAct::PrintWorking}) mmoRet->AddCommand(action(act));
    on(TAct::GotoWeb, &OpenHomePage);
    on(TAct::About, [this] { ShowAbout(this); });
    on(TAct::Exit, [this] { close(); });
}

void TFmTarvex::AttachKeyboard()
{
    FHistory = new THistoryRecall(mmo, THistory::DefaultPath());
    // Every way of calculating keeps the expression: the Calculate button and
    // menu item, Enter, and the examples, whose work has put their
    // expression into the memo by the time these run.
    auto remember = [this] { FHistory->Remember(mmo->toPlainText()); };
    connect(FInput, &TExpressionInput::enterPressed, FHistory, remember);
    for (TAct act : {TAct::Calc, TAct::Example1, TAct::Example2})
        connect(action(act), &QAction::triggered, FHistory, remember);

    QMenu* popup = FActions->popup();
    InstallShortcuts(this, *FActions, [this] { CancelAndClear(); }, mmo, mmoRet);
    new TKeyboardMenu(this, popup, action(TAct::Copy), [this] { return !lblRet->Result().isEmpty(); });
    // Edit > Paste is there when the clipboard holds text, as the memo's
    // own Paste item and the paste keys are.
    QAction* paste = FActions->item(TAct::Paste);
    if (auto* edit = qobject_cast<QMenu*>(paste->parent()))
        connect(edit, &QMenu::aboutToShow, paste, [this, paste] { paste->setEnabled(mmo->canPaste()); });
}

QAction* TFmTarvex::action(TAct act) const
{
    return FActions->action(act);
}

bool TFmTarvex::InHintState() const
{
    return FInput->InHintState();
}

bool TFmTarvex::Calculating() const
{
    return FCalculate->Running();
}

void TFmTarvex::CancelCalculation()
{
    FCalculate->Cancel();
}

void TFmTarvex::ShowExample(const char* expression)
{
    // Shown as the user would type it, so that it runs under any separator.
    FInput->SetExpression(InLocaleForm(expression, LocaleDecimalSeparator()));
    FCalculate->Run();
}

void TFmTarvex::Clear()
{
    FInput->Clear();
    mmoRet->Clear();
}

void TFmTarvex::CancelAndClear()
{
    // On the sheet, Escape goes back to the calculator's working, and the
    // learner's lines stay for another look.
    if (FCheck->Active()) {
        FCheck->Leave();
        return;
    }
    FCalculate->Forget();
    Clear();
}

void TFmTarvex::SetClientHeight(int height)
{
    setFixedSize(width(), height);
    BuildBackground(FBackground, size(), FrameRings::OuterAndInner);
    update();
}

void TFmTarvex::RecordInstall()
{
    WriteInstallRecord(InstallRecordPath(), QCoreApplication::applicationFilePath(), QStringLiteral(TARVEX_VERSION));
}

void TFmTarvex::paintEvent(QPaintEvent*)
{
    FormPaint(this, FBackground);
}

void TFmTarvex::closeEvent(QCloseEvent* event)
{
    // Closing never waits for the engine: a running calculation is dropped
    // at once and stops at its next step.
    FCalculate->Cancel();
    QWidget::closeEvent(event);
}

}  // namespace tarvex
