// The calculator window: layout, keypad, editing commands, the Calculate
// command and the window-level commands.
#include "ui/mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <string>
#include <vector>

#include "engine/outcome.h"
#include "engine/logtext.h"
#include "skin/about.h"
#include "skin/background.h"
#include "skin/chrome.h"
#include "skin/fonts.h"
#include "skin/paint.h"
#include "skin/paintpanel.h"
#include "skin/skinedobj.h"
#include "skin/speedbutton.h"
#include "tarvex_config.h"
#include "bridge/enginetext.h"
#include "ui/installrecord.h"
#include "ui/keypadart.h"

namespace tarvex {

namespace {

constexpr int kClientWidth = 419;
constexpr int kClientHeight = 561;
// After the steps pane comes back the window is this high, 27 pixels more
// than at start, with background showing below the pane.
constexpr int kExpandedHeight = 588;

const QString kTahoma = QStringLiteral("Tahoma");
const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
const QString kCourierNew = QStringLiteral("Courier New");

const QColor kHintColour(255, 0, 0);
const QColor kTypingColour(0, 0, 0);

constexpr TColor kStripColour = 16763080;  // RGB 200, 200, 255
constexpr TColor kCaptionColour = 7571574;  // RGB 118, 136, 115

const char* const kExample1 =
    "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
    "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)";
const char* const kExample2 = "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)";

// How a keypad button shows itself: its caption in the window font or in
// MS Sans Serif, or a picture.
enum class Face { Caption, CaptionMsSans, Picture };

struct KeyDef {
    QToolButton* TFmTarvex::*field;
    const char* name;
    int left;
    int width;
    Face face;
    const char* label;  // the caption, or for a picture what it shows
    KeypadGlyph glyph;  // picture keys only
    const char* inserts;
};

constexpr KeypadGlyph kNoGlyph = KeypadGlyph::Dot;

const KeyDef kDigitKeys[] = {
    {&TFmTarvex::btn1, "btn1", 12, 23, Face::Caption, "1", kNoGlyph, "1"},
    {&TFmTarvex::btn2, "btn2", 36, 23, Face::Caption, "2", kNoGlyph, "2"},
    {&TFmTarvex::btn3, "btn3", 60, 23, Face::Caption, "3", kNoGlyph, "3"},
    {&TFmTarvex::btn4, "btn4", 84, 23, Face::Caption, "4", kNoGlyph, "4"},
    {&TFmTarvex::btn5, "btn5", 108, 23, Face::Caption, "5", kNoGlyph, "5"},
    {&TFmTarvex::btn6, "btn6", 132, 23, Face::Caption, "6", kNoGlyph, "6"},
    {&TFmTarvex::btn7, "btn7", 156, 23, Face::Caption, "7", kNoGlyph, "7"},
    {&TFmTarvex::btn8, "btn8", 180, 23, Face::Caption, "8", kNoGlyph, "8"},
    {&TFmTarvex::btn9, "btn9", 204, 23, Face::Caption, "9", kNoGlyph, "9"},
    {&TFmTarvex::btn0, "btn0", 228, 23, Face::Caption, "0", kNoGlyph, "0"},
    {&TFmTarvex::btnDot, "btnDot", 252, 23, Face::Picture, "Dot", KeypadGlyph::Dot, "."},
    // The pi key types the number, not the constant's name.
    {&TFmTarvex::btnPI, "btnPI", 276, 23, Face::Picture, "Pi", KeypadGlyph::Pi, "3.14159"},
    {&TFmTarvex::btnTrue, "btnTrue", 307, 36, Face::CaptionMsSans, "TRUE", kNoGlyph, "TRUE"},
    {&TFmTarvex::btnFalse, "btnFalse", 344, 37, Face::CaptionMsSans, "FALSE", kNoGlyph, "FALSE"},
};

// Infix operators carry a blank on each side so that the expression reads
// as the steps pane will show it; "^" binds tightly and has none.
const KeyDef kOperatorKeys[] = {
    {&TFmTarvex::btn20, "btn20", 12, 23, Face::Picture, "Plus", KeypadGlyph::Plus, " + "},
    {&TFmTarvex::btn19, "btn19", 36, 23, Face::Picture, "Minus", KeypadGlyph::Minus, " - "},
    {&TFmTarvex::btn18, "btn18", 60, 23, Face::Picture, "Multiply", KeypadGlyph::Cross, " * "},
    {&TFmTarvex::btn17, "btn17", 84, 23, Face::Caption, "/", kNoGlyph, " / "},
    {&TFmTarvex::btn16, "btn16", 115, 23, Face::Caption, "\\", kNoGlyph, " \\ "},
    {&TFmTarvex::btn15, "btn15", 139, 23, Face::Caption, "^", kNoGlyph, "^"},
    {&TFmTarvex::btn14, "btn14", 163, 23, Face::Caption, "%", kNoGlyph, " % "},
    {&TFmTarvex::btn13, "btn13", 194, 23, Face::Caption, "OR", kNoGlyph, " OR "},
    {&TFmTarvex::btn24, "btn24", 218, 26, Face::Caption, "NOT", kNoGlyph, " NOT "},
    {&TFmTarvex::btn25, "btn25", 245, 26, Face::Caption, "AND", kNoGlyph, " AND "},
    {&TFmTarvex::btn21, "btn21", 272, 23, Face::Caption, ">", kNoGlyph, " > "},
    {&TFmTarvex::btn11, "btn11", 296, 23, Face::CaptionMsSans, "<", kNoGlyph, " < "},
    {&TFmTarvex::btn10, "btn10", 320, 23, Face::CaptionMsSans, "=", kNoGlyph, " = "},
    {&TFmTarvex::btn12, "btn12", 344, 23, Face::Caption, "<>", kNoGlyph, " <> "},
    {&TFmTarvex::btn22, "btn22", 368, 23, Face::CaptionMsSans, ">=", kNoGlyph, " >= "},
    {&TFmTarvex::btn23, "btn23", 392, 23, Face::CaptionMsSans, "<=", kNoGlyph, " <= "},
};

// Function keys open the bracket and leave the arguments to the user.
const KeyDef kFunctionKeys[] = {
    {&TFmTarvex::btn26, "btn26", 12, 23, Face::Caption, "(", kNoGlyph, "("},
    {&TFmTarvex::btn27, "btn27", 36, 23, Face::Caption, ")", kNoGlyph, ")"},
    {&TFmTarvex::btn41, "btn41", 60, 43, Face::Caption, "Round", kNoGlyph, "Round("},
    {&TFmTarvex::btn40, "btn40", 104, 30, Face::Caption, "Sqrt", kNoGlyph, "Sqrt("},
    {&TFmTarvex::btn39, "btn39", 135, 30, Face::Caption, "Sqr", kNoGlyph, "Sqr("},
    {&TFmTarvex::btn38, "btn38", 166, 30, Face::Caption, "Sin", kNoGlyph, "Sin("},
    {&TFmTarvex::btn37, "btn37", 197, 30, Face::Caption, "Cos", kNoGlyph, "Cos("},
    {&TFmTarvex::btn36, "btn36", 228, 30, Face::Caption, "Max", kNoGlyph, "Max("},
    {&TFmTarvex::btn35, "btn35", 258, 30, Face::Caption, "Min", kNoGlyph, "Min("},
    {&TFmTarvex::btn29, "btn29", 289, 30, Face::Caption, "Std", kNoGlyph, "Std("},
    {&TFmTarvex::btn45, "btn45", 320, 30, Face::Caption, "Ave", kNoGlyph, "Ave("},
    {&TFmTarvex::btn46, "btn46", 351, 30, Face::Caption, "Abs", kNoGlyph, "Abs("},
};

struct CommandDef {
    QToolButton* TFmTarvex::*field;
    const char* name;
    int left;
    KeypadGlyph glyph;
    const char* label;  // what the picture shows
    QAction* TFmTarvex::*action;
};

const CommandDef kCommandKeys[] = {
    {&TFmTarvex::btnBack, "btnBack", 12, KeypadGlyph::BackArrow, "Backspace", &TFmTarvex::actBack},
    {&TFmTarvex::btnDel, "btnDel", 36, KeypadGlyph::Del, "Delete", &TFmTarvex::actDel},
    {&TFmTarvex::btnCE, "btnCE", 60, KeypadGlyph::CE, "Clear", &TFmTarvex::actClear},
    {&TFmTarvex::btnCalc, "btnCalc", 90, KeypadGlyph::Equals, "Calculate", &TFmTarvex::actCalc},
    {&TFmTarvex::btnPaste, "btnPaste", 121, KeypadGlyph::Clipboard, "Paste", &TFmTarvex::actPaste},
    {&TFmTarvex::btnCopy, "btnCopy", 145, KeypadGlyph::TwoPages, "Copy", &TFmTarvex::actCopy},
};

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    // Speed buttons never take the focus, so the memo keeps its caret and
    // selection while the keypad is used.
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
    separator->setGeometry(left, 2, 2, 22);
    return separator;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setGeometry(geometry);
    // The skin recolours this one-pixel ring.
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->setLineWidth(1);
    memo->setFont(SkinFont(kCourierNew, 12));
    memo->setTabChangesFocus(true);
    return memo;
}

void SetTextColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

// A menu item linked to an action: choosing it runs the action, and a
// checkable item shows the action's check state.
QAction* LinkItem(QMenu* menu, const char* name, QAction* action, const QString& caption = {})
{
    QAction* item = menu->addAction(caption.isEmpty() ? action->text() : caption);
    item->setObjectName(QLatin1String(name));
    if (action->isCheckable()) {
        item->setCheckable(true);
        item->setChecked(action->isChecked());
        QObject::connect(action, &QAction::toggled, item, &QAction::setChecked);
    }
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    return item;
}

QAction* Separator(QMenu* menu, const char* name)
{
    QAction* item = menu->addSeparator();
    item->setObjectName(QLatin1String(name));
    return item;
}

}  // namespace

TFmTarvex::TFmTarvex(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FmTarvex"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(SkinFont(kTahoma, 11));

    CreateActions();
    CreateMenu();
    CreateControls();

    setWindowTitle(QStringLiteral("Tarvex"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/48x48/apps/tarvex.png"));
    icon.addFile(QStringLiteral(":/icons/256x256/apps/tarvex.png"));
    setWindowIcon(icon);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tarvex"));
    RecordInstall();
    BuildBackground(FBackground, size(), FrameRings::OuterAndInner);
    AttachSkins(this, &FBackground, FSkins, true);

    // Installed after the skin hooks so that the memo's key presses reach
    // mmoKeyPress before anything else.
    mmo->installEventFilter(this);
    mmo->viewport()->installEventFilter(this);

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    mmo->setFocus();
}

TFmTarvex::~TFmTarvex()
{
    // The hooks point at FBackground, so they go before it does.
    AttachSkins(this, &FBackground, FSkins, false);
}

void TFmTarvex::CreateActions()
{
    auto make = [this](const char* name, const QString& caption, const QString& hint, void (TFmTarvex::*handler)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        if (!hint.isEmpty()) action->setToolTip(hint);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    actExample1 = make("actExample1", QStringLiteral("Show Example1"), {}, &TFmTarvex::actExample1Execute);
    actAbout = make("actAbout", QStringLiteral("About..."), {}, &TFmTarvex::actAboutExecute);
    actBack = make("actBack", {}, QStringLiteral("Backspace"), &TFmTarvex::actBackExecute);
    actDel = make("actDel", {}, QStringLiteral("Delete"), &TFmTarvex::actDelExecute);
    actClear = make("actClear", {}, QStringLiteral("Clear"), &TFmTarvex::actClearExecute);
    actCalc = make("actCalc", {}, QStringLiteral("Calculate"), &TFmTarvex::actCalcExecute);
    actPaste = make("actPaste", {}, QStringLiteral("Paste"), &TFmTarvex::actPasteExecute);
    actExit = make("actExit", QStringLiteral("&Exit"), {}, &TFmTarvex::actExitExecute);
    actGotoWeb = make("actGotoWeb", QStringLiteral("HomePage"), {}, &TFmTarvex::actGotoWebExecute);
    actExample2 = make("actExample2", QStringLiteral("Show Example2"), {}, &TFmTarvex::actExample2Execute);
    actStayTop = make("actStayTop", QStringLiteral("StayOnTop"), {}, &TFmTarvex::actStayTopExecute);
    // Triggering a checkable action flips its check first, so the handler
    // reads the new state.
    actStayTop->setCheckable(true);
    actCopy = make("actCopy", {}, QStringLiteral("Copy result to clipboard"), &TFmTarvex::actCopyExecute);
}

void TFmTarvex::CreateMenu()
{
    pmMenu = new QMenu(this);
    pmMenu->setObjectName(QStringLiteral("pmMenu"));
    mniStayontop1 = LinkItem(pmMenu, "mniStayontop1", actStayTop);
    mniN12 = Separator(pmMenu, "mniN12");

    mniEdit1 = pmMenu->addMenu(QStringLiteral("Edit"));
    mniEdit1->setObjectName(QStringLiteral("mniEdit1"));
    mniN11 = LinkItem(mniEdit1, "mniN11", actBack, QStringLiteral("Backspace"));
    mniN21 = LinkItem(mniEdit1, "mniN21", actDel, QStringLiteral("Delete"));
    mniN31 = LinkItem(mniEdit1, "mniN31", actClear, QStringLiteral("Clear"));
    mniN4 = Separator(mniEdit1, "mniN4");
    mniN5 = LinkItem(mniEdit1, "mniN5", actCalc, QStringLiteral("Calculate"));
    mniN6 = Separator(mniEdit1, "mniN6");
    mniN7 = LinkItem(mniEdit1, "mniN7", actPaste, QStringLiteral("Paste"));
    mniN13 = Separator(pmMenu, "mniN13");

    mniHelp1 = pmMenu->addMenu(QStringLiteral("Help"));
    mniHelp1->setObjectName(QStringLiteral("mniHelp1"));
    mniShowExample11 = LinkItem(mniHelp1, "mniShowExample11", actExample1);
    mniShowExample21 = LinkItem(mniHelp1, "mniShowExample21", actExample2);
    mniHomepage1 = LinkItem(mniHelp1, "mniHomepage1", actGotoWeb);
    mniN8 = Separator(mniHelp1, "mniN8");
    mniN9 = LinkItem(mniHelp1, "mniN9", actAbout);
    mniN10 = Separator(pmMenu, "mniN10");
    mniExit1 = LinkItem(pmMenu, "mniExit1", actExit);
}

void TFmTarvex::CreateControls()
{
    lblCap = new QLabel(QStringLiteral("Tarvex"), this);
    lblCap->setObjectName(QStringLiteral("lblCap"));
    lblCap->setFont(SkinFont(kTahoma, 16, true));
    SetTextColour(lblCap, QPalette::WindowText, ToQColor(kCaptionColour));
    lblCap->move(10, 8);
    lblCap->adjustSize();

    auto makeTitleButton = [this](const char* name, int left, const QString& accessibleName) {
        auto* button = new TExSpeedButton(this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(left, 8, 12, 12);
        button->applyStandardLook();
        button->setTrans(true);
        button->setAccessibleName(accessibleName);
        return button;
    };
    btnMin = makeTitleButton("btnMin", 379, QStringLiteral("Minimize"));
    btnMin->OnDraw = btnMinDraw;
    connect(btnMin, &TExSpeedButton::OnClick, this, [this] { btnMinClick(this); });
    btnClose = makeTitleButton("btnClose", 397, QStringLiteral("Close"));
    btnClose->OnDraw = btnCloseDraw;
    connect(btnClose, &TExSpeedButton::OnClick, this, [this] { btnCloseClick(this); });

    CreateKeypad();

    mmo = MakeMemo(this, "mmo", QRect(2, 133, 415, 119));
    mmo->setAccessibleName(QStringLiteral("Expression"));
    mmo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetMemoColour(kHintColour);

    lbl1 = new QLabel(QStringLiteral("Result:"), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setFont(SkinFont(kTahoma, 14));
    lbl1->move(2, 256);
    lbl1->adjustSize();

    lblRet = new QLabel(this);
    lblRet->setObjectName(QStringLiteral("lblRet"));
    lblRet->setAccessibleName(QStringLiteral("Result"));
    lblRet->setFont(SkinFont(kTahoma, 14, true));
    SetTextColour(lblRet, QPalette::WindowText, QColor(0, 0, 255));
    lblRet->setGeometry(55, 256, 4, 17);

    btnToggle = MakeSpeedButton(this, "btnToggle", QRect(394, 254, 23, 23));
    QIcon collapse(KeypadGlyphPixmap(KeypadGlyph::ChevronsUp));
    collapse.addPixmap(KeypadGlyphPixmap(KeypadGlyph::ChevronsDown), QIcon::Disabled);
    btnToggle->setIcon(collapse);
    btnToggle->setAccessibleName(QStringLiteral("Hide working"));
    connect(btnToggle, &QToolButton::clicked, this, &TFmTarvex::btnToggleClick);

    btnToggle2 = MakeSpeedButton(this, "btnToggle2", QRect(394, 253, 23, 23));
    btnToggle2->setIcon(KeypadGlyphPixmap(KeypadGlyph::ChevronsDown));
    btnToggle2->setAccessibleName(QStringLiteral("Show working"));
    btnToggle2->hide();
    connect(btnToggle2, &QToolButton::clicked, this, &TFmTarvex::btnToggle2Click);

    mmoRet = MakeMemo(this, "mmoRet", QRect(2, 279, 415, 278));
    mmoRet->setAccessibleName(QStringLiteral("Working"));
    mmoRet->setReadOnly(true);
    mmoRet->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmoRet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmoRet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    setTabOrder(mmo, mmoRet);

    // In this window a press on a control is that control's business; only
    // presses on the window's own surface (and on the few controls attached
    // below) drag the window or open the popup.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);
    FMouseDown = new TFormMouseDown(this, pmMenu);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblCap), static_cast<QWidget*>(lbl1),
                       static_cast<QWidget*>(img1), static_cast<QWidget*>(img4), static_cast<QWidget*>(img3)})
        FMouseDown->attach(w);
}

void TFmTarvex::CreateKeypad()
{
    const QPixmap strip = QPixmap::fromImage(KeypadStripImage());
    auto makeStrip = [this, &strip](TExPaintPanel*& panel, const char* panelName, QLabel*& image,
                                    const char* imageName, const QRect& geometry, int imageTop) {
        panel = new TExPaintPanel(this);
        panel->setObjectName(QLatin1String(panelName));
        panel->setColor(kStripColour);
        panel->setGeometry(geometry);
        image = new QLabel(panel);
        image->setObjectName(QLatin1String(imageName));
        // Drawn unscaled from the top left; the strip's right edge clips it.
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setPixmap(strip);
        image->setGeometry(0, imageTop, geometry.width(), kStripSize.height());
        return panel;
    };
    makeStrip(pnl1, "pnl1", img1, "img1", QRect(2, 33, 415, 26), 0);
    makeStrip(pnl2, "pnl2", img2, "img2", QRect(2, 58, 415, 26), 0);
    makeStrip(pnl9, "pnl9", img4, "img4", QRect(2, 83, 415, 26), 0);
    // The command strip is a pixel lower than the picture; the picture keeps
    // its bottom edge on the strip's.
    makeStrip(pnl3, "pnl3", img3, "img3", QRect(2, 108, 415, 25), -1);

    const QFont msSansSerif = SkinFont(kMsSansSerif, 11);
    auto makeKeys = [this, &msSansSerif](QWidget* strip, const auto& keys) {
        for (const KeyDef& key : keys) {
            QToolButton* button = MakeSpeedButton(strip, key.name, QRect(key.left, 1, key.width, 23));
            const QString label = QString::fromLatin1(key.label);
            if (key.face == Face::Picture) {
                button->setIcon(KeypadGlyphPixmap(key.glyph));
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            } else {
                button->setText(label);
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                if (key.face == Face::CaptionMsSans) button->setFont(msSansSerif);
            }
            button->setAccessibleName(label);
            const QString text = QString::fromLatin1(key.inserts);
            connect(button, &QToolButton::clicked, this, [this, text] { InsertText(text); });
            this->*key.field = button;
        }
    };
    makeKeys(pnl1, kDigitKeys);
    pnl8 = MakeSeparator(pnl1, "pnl8", 302);

    makeKeys(pnl2, kOperatorKeys);
    pnl6 = MakeSeparator(pnl2, "pnl6", 110);
    pnl7 = MakeSeparator(pnl2, "pnl7", 189);

    makeKeys(pnl9, kFunctionKeys);

    for (const CommandDef& key : kCommandKeys) {
        QToolButton* button = MakeSpeedButton(pnl3, key.name, QRect(key.left, 1, 23, 23));
        button->setIcon(KeypadGlyphPixmap(key.glyph));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAccessibleName(QString::fromLatin1(key.label));
        QAction* action = this->*key.action;
        // The button runs the action and shows its hint; it keeps its own
        // picture, which the action does not have.
        button->setToolTip(action->toolTip());
        button->setAccessibleDescription(action->toolTip());
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        this->*key.field = button;
    }
    pnl4 = MakeSeparator(pnl3, "pnl4", 86);
    pnl5 = MakeSeparator(pnl3, "pnl5", 116);
}

void TFmTarvex::RecordInstall()
{
    WriteInstallRecord(InstallRecordPath(), QCoreApplication::applicationFilePath(),
                       QStringLiteral(TARVEX_VERSION));
}

// ---------------------------------------------------------------------------
// Expression input

bool TFmTarvex::InHintState() const
{
    return mmo->palette().color(QPalette::Text) == kHintColour;
}

void TFmTarvex::SetMemoColour(const QColor& colour)
{
    SetTextColour(mmo, QPalette::Text, colour);
}

void TFmTarvex::EndHintState()
{
    if (!InHintState()) return;
    SetMemoColour(kTypingColour);
    mmo->clear();
    mmo->setFocus();
}

void TFmTarvex::InsertText(const QString& text)
{
    EndHintState();
    // Each character goes the way a typed one does, through mmoKeyPress and
    // the memo's own key handling, so it lands at the caret and the first
    // one replaces any selection.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const int key = (u > 0x20 && u < 0x7F) ? QChar(u).toUpper().unicode()
                        : u == u' '            ? int(Qt::Key_Space)
                                               : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(mmo, &press);
    }
    mmo->setFocus();
    mmo->viewport()->update();
}

void TFmTarvex::SendEditKey(Qt::Key key)
{
    EndHintState();
    // Like a key the user presses, it goes to whichever control of this
    // window has the focus, and only after the command has returned; the
    // release follows 50 ms later without holding up the window meanwhile.
    QPointer<QWidget> target = focusWidget();
    if (!target) return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QTimer::singleShot(50, target, [target, key] {
        if (target) QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    });
}

bool TFmTarvex::mmoKeyPress(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->text() == QLatin1String("\r");
    if (!enter) return false;
    // Enter calculates; it never puts a line break into the expression.
    actCalcExecute();
    return true;
}

void TFmTarvex::mmoMouseDown()
{
    // Unlike the keypad this leaves the focus to the press itself.
    if (!InHintState()) return;
    SetMemoColour(kTypingColour);
    mmo->clear();
}

bool TFmTarvex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mmo && event->type() == QEvent::KeyPress)
        return mmoKeyPress(static_cast<QKeyEvent*>(event));
    if (watched == mmo->viewport() && event->type() == QEvent::MouseButtonPress) mmoMouseDown();
    return QWidget::eventFilter(watched, event);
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
    mmo->clear();
    mmoRet->clear();
}

void TFmTarvex::actPasteExecute()
{
    mmo->paste();
}

// ---------------------------------------------------------------------------
// Calculate command and result display

void TFmTarvex::actCalcExecute()
{
    try {
        // Lines of the memo join with nothing between them, so an expression
        // pasted over two lines reads as one.
        QString expression = mmo->toPlainText();
        expression.remove(QLatin1Char('\n'));

        const Working working = CalculateWorking(expression, LocaleDecimalSeparator());
        lblRet->setText(working.result);
        lblRet->adjustSize();

        mmoRet->setPlainText(working.workingText);
    } catch (...) {
        // Whatever goes wrong, the user sees "Error" and nothing else.
        lblRet->setText(QStringLiteral("Error"));
        lblRet->adjustSize();
        mmoRet->setPlainText(QStringLiteral("Error"));
    }
}

void TFmTarvex::actExample1Execute()
{
    mmo->setPlainText(QString::fromLatin1(kExample1));
    actCalcExecute();
}

void TFmTarvex::actExample2Execute()
{
    mmo->setPlainText(QString::fromLatin1(kExample2));
    actCalcExecute();
}

void TFmTarvex::actCopyExecute()
{
    // The clipboard reports no failure; the copy simply does not happen.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(lblRet->text());
}

// ---------------------------------------------------------------------------
// Window-level commands

void TFmTarvex::SetClientHeight(int height)
{
    setFixedSize(width(), height);
    BuildBackground(FBackground, size(), FrameRings::OuterAndInner);
    update();
}

void TFmTarvex::btnToggleClick()
{
    mmoRet->hide();
    btnToggle->hide();
    btnToggle2->show();
    // The result row becomes the window's last row.
    SetClientHeight(btnToggle->y() + btnToggle->height() + 1);
}

void TFmTarvex::btnToggle2Click()
{
    mmoRet->show();
    btnToggle2->hide();
    btnToggle->show();
    SetClientHeight(kExpandedHeight);
}

void TFmTarvex::actStayTopExecute()
{
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, actStayTop->isChecked());
    // Changing the flags of a shown window hides it.
    if (wasVisible && !isVisible()) show();
}

void TFmTarvex::actGotoWebExecute()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(TARVEX_HOMEPAGE)));
}

void TFmTarvex::actAboutExecute()
{
    TFmAbout about(this);
    about.exec();
}

void TFmTarvex::actExitExecute()
{
    close();
}

void TFmTarvex::paintEvent(QPaintEvent*)
{
    FormPaint(this, FBackground);
}

}  // namespace tarvex
