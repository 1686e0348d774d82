// SPDX-License-Identifier: MIT
// The calculator window: its controls and their layout, start-up and
// shut-down.
#include "ui/mainwindow.h"

#include <QAction>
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
#include "ui/accessiblewindow.h"
#include "ui/actionlist.h"
#include "ui/calculatecommand.h"
#include "ui/controls.h"
#include "ui/expressioninput.h"
#include "ui/expressionmemo.h"
#include "ui/installrecord.h"
#include "ui/keypad.h"
#include "ui/keypadart.h"
#include "ui/reasonlabel.h"
#include "ui/resultlabel.h"
#include "ui/workingview.h"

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

    CreateActions(this);
    actStayTop = findChild<QAction*>(QStringLiteral("actStayTop"), Qt::FindDirectChildrenOnly);
    pmMenu = CreateMenu(this);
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
    connect(FInput, &TExpressionInput::enterPressed, this, &TFmTarvex::actCalcExecute);
    FCalculate = new TCalculateCommand(mmo, lblRet, findChild<TReasonLabel*>(QStringLiteral("lblReason")), mmoRet, this);
    connect(FCalculate, &TCalculateCommand::shown, this, &TFmTarvex::calculated);
    AttachKeyboard();
    MakeWindowAccessible(this);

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
    BuildKeypad(this, LocaleDecimalSeparator(), [this](const QString& text) { InsertText(text); });

    mmo = new TExpressionMemo(this);
    PlaceMemo(mmo, "mmo", QRect(2, 133, 415, 119));
    mmo->setAccessibleName(tr("Expression"));

    CreateResultRow();
    mmoRet = new TWorkingView(this);
    PlaceMemo(mmoRet, "mmoRet", QRect(2, 279, 415, 278));
    mmoRet->setAccessibleName(tr("Working"));

    // In this window a press on a control is that control's business; only
    // presses on the window's own surface (and on the few controls attached
    // below) drag the window or open the popup.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);
    FMouseDown = new TFormMouseDown(this, pmMenu);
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
    connect(btnToggle, &QToolButton::clicked, this, &TFmTarvex::btnToggleClick);

    btnToggle2 = MakeSpeedButton(this, "btnToggle2", QRect(394, 253, 23, 23));
    btnToggle2->setIcon(KeypadGlyphPixmap(KeypadGlyph::ChevronsDown));
    btnToggle2->setAccessibleName(tr("Show working"));
    btnToggle2->hide();
    connect(btnToggle2, &QToolButton::clicked, this, &TFmTarvex::btnToggle2Click);

    // A long result stops short of the collapse button.
    lblRet->SetRoom(btnToggle->x() - 2 - lblRet->x());

    // Why a result is "Error", beside it in the caption's size, grey so that
    // the result still reads first.
    auto* lblReason = new TReasonLabel(lblRet, btnToggle->x() - 2, this);
    lblReason->setObjectName(QStringLiteral("lblReason"));
    lblReason->setFont(SkinFont(kTahoma, 11));
    SetTextColor(lblReason, kReasonColor);
}

void TFmTarvex::RecordInstall()
{
    WriteInstallRecord(InstallRecordPath(), QCoreApplication::applicationFilePath(),
                       QStringLiteral(TARVEX_VERSION));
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
