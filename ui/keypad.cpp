// SPDX-License-Identifier: MIT
// The keypad's key tables and the strips that hold them.
#include "ui/keypad.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <span>
#include <string_view>

#include "bridge/enginetext.h"
#include "skin/fonts.h"
#include "skin/paint.h"
#include "skin/paintpanel.h"
#include "ui/actionlist.h"
#include "ui/controls.h"
#include "ui/keypadart.h"

namespace tarvex {

namespace {

constexpr TColor kStripColor = 16763080;  // RGB 200, 200, 255

// How a key shows itself: its caption in the window font or in MS Sans
// Serif, or a picture.
enum class Face { Caption, CaptionMsSans, Picture };

struct TextKey {
    const char* name;
    int left;
    int width;
    Face face;
    const char* label;  // the caption, or for a picture what it shows
    KeypadGlyph glyph;  // picture keys only
    const char* inserts;
    const char* hint;  // what the key is for, in the tooltip; %1 is the caption
    // What a screen reader says for the key, where its caption is a bare
    // symbol that readers skip or spell out depending on their punctuation
    // setting; none where the caption (or the picture's name) reads well.
    const char* spoken = nullptr;
    // A key whose caption is short for what it computes says it in full.
    const char* description = nullptr;
};

constexpr KeypadGlyph kNoGlyph = KeypadGlyph::Dot;

// A text key's tooltip: what it is for, and what to type for the same.
QString TypingTip(const QString& hint, const QString& typed)
{
    return QCoreApplication::translate("Keypad", "%1. Type %2").arg(hint, typed);
}

// A command key's tooltip: what it does, and the keyboard's key for it, as
// menus show one.
QString CommandTip(const QString& hint, QKeyCombination key)
{
    if (key.key() == Qt::Key_unknown) return hint;
    return QCoreApplication::translate("Keypad", "%1 (%2)")
        .arg(hint, QKeySequence(key).toString(QKeySequence::NativeText));
}

const TextKey kDigitKeys[] = {
    {"btn1", 12, 23, Face::Caption, "1", kNoGlyph, "1", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn2", 36, 23, Face::Caption, "2", kNoGlyph, "2", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn3", 60, 23, Face::Caption, "3", kNoGlyph, "3", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn4", 84, 23, Face::Caption, "4", kNoGlyph, "4", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn5", 108, 23, Face::Caption, "5", kNoGlyph, "5", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn6", 132, 23, Face::Caption, "6", kNoGlyph, "6", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn7", 156, 23, Face::Caption, "7", kNoGlyph, "7", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn8", 180, 23, Face::Caption, "8", kNoGlyph, "8", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn9", 204, 23, Face::Caption, "9", kNoGlyph, "9", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    {"btn0", 228, 23, Face::Caption, "0", kNoGlyph, "0", QT_TRANSLATE_NOOP("Keypad", "The digit %1")},
    // The decimal key types, and shows, the locale's separator (see
    // DecimalKey); the texts here are written with a full stop.
    {"btnDot", 252, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Dot"), KeypadGlyph::Dot, ".",
     QT_TRANSLATE_NOOP("Keypad", "The decimal separator")},
    // The pi key types the number, not the constant's name.
    {"btnPI", 276, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Pi"), KeypadGlyph::Pi, "3.14159",
     QT_TRANSLATE_NOOP("Keypad", "Pi, to five decimals")},
    {"btnTrue", 307, 36, Face::CaptionMsSans, "TRUE", kNoGlyph, "TRUE",
     QT_TRANSLATE_NOOP("Keypad", "The truth value TRUE")},
    {"btnFalse", 344, 37, Face::CaptionMsSans, "FALSE", kNoGlyph, "FALSE",
     QT_TRANSLATE_NOOP("Keypad", "The truth value FALSE")},
};

// Infix operators carry a blank on each side so that the expression reads
// as the steps pane will show it; "^" binds tightly and has none.
const TextKey kOperatorKeys[] = {
    {"btn20", 12, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Plus"), KeypadGlyph::Plus, " + ",
     QT_TRANSLATE_NOOP("Keypad", "Addition")},
    {"btn19", 36, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Minus"), KeypadGlyph::Minus, " - ",
     QT_TRANSLATE_NOOP("Keypad", "Subtraction")},
    {"btn18", 60, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Multiply"), KeypadGlyph::Cross, " * ",
     QT_TRANSLATE_NOOP("Keypad", "Multiplication")},
    {"btn17", 84, 23, Face::Caption, "/", kNoGlyph, " / ", QT_TRANSLATE_NOOP("Keypad", "Division"),
     QT_TRANSLATE_NOOP("Accessibility", "Divide")},
    {"btn16", 115, 23, Face::Caption, "\\", kNoGlyph, " \\ ", QT_TRANSLATE_NOOP("Keypad", "Whole-number division"),
     QT_TRANSLATE_NOOP("Accessibility", "Integer divide")},
    {"btn15", 139, 23, Face::Caption, "^", kNoGlyph, "^", QT_TRANSLATE_NOOP("Keypad", "Power"),
     QT_TRANSLATE_NOOP("Accessibility", "Power")},
    {"btn14", 163, 23, Face::Caption, "%", kNoGlyph, " % ",
     QT_TRANSLATE_NOOP("Keypad", "Remainder of a whole-number division"),
     QT_TRANSLATE_NOOP("Accessibility", "Modulo")},
    {"btn13", 194, 23, Face::Caption, "OR", kNoGlyph, " OR ",
     QT_TRANSLATE_NOOP("Keypad", "OR: true when either side is true")},
    {"btn24", 218, 26, Face::Caption, "NOT", kNoGlyph, " NOT ",
     QT_TRANSLATE_NOOP("Keypad", "NOT: the opposite truth value")},
    {"btn25", 245, 26, Face::Caption, "AND", kNoGlyph, " AND ",
     QT_TRANSLATE_NOOP("Keypad", "AND: true when both sides are true")},
    {"btn21", 272, 23, Face::Caption, ">", kNoGlyph, " > ", QT_TRANSLATE_NOOP("Keypad", "Greater than"),
     QT_TRANSLATE_NOOP("Accessibility", "Greater than")},
    {"btn11", 296, 23, Face::CaptionMsSans, "<", kNoGlyph, " < ", QT_TRANSLATE_NOOP("Keypad", "Less than"),
     QT_TRANSLATE_NOOP("Accessibility", "Less than")},
    {"btn10", 320, 23, Face::CaptionMsSans, "=", kNoGlyph, " = ", QT_TRANSLATE_NOOP("Keypad", "Equal to"),
     QT_TRANSLATE_NOOP("Accessibility", "Equal to")},
    {"btn12", 344, 23, Face::Caption, "<>", kNoGlyph, " <> ", QT_TRANSLATE_NOOP("Keypad", "Not equal to"),
     QT_TRANSLATE_NOOP("Accessibility", "Not equal to")},
    {"btn22", 368, 23, Face::CaptionMsSans, ">=", kNoGlyph,
     " >= ", QT_TRANSLATE_NOOP("Keypad", "Greater than or equal to"),
     QT_TRANSLATE_NOOP("Accessibility", "Greater than or equal to")},
    {"btn23", 392, 23, Face::CaptionMsSans, "<=", kNoGlyph,
     " <= ", QT_TRANSLATE_NOOP("Keypad", "Less than or equal to"),
     QT_TRANSLATE_NOOP("Accessibility", "Less than or equal to")},
};

// Function keys open the bracket and leave the arguments to the user.
const TextKey kFunctionKeys[] = {
    {"btn26", 12, 23, Face::Caption, "(", kNoGlyph, "(", QT_TRANSLATE_NOOP("Keypad", "Open a bracket"),
     QT_TRANSLATE_NOOP("Accessibility", "Open bracket")},
    {"btn27", 36, 23, Face::Caption, ")", kNoGlyph, ")", QT_TRANSLATE_NOOP("Keypad", "Close a bracket"),
     QT_TRANSLATE_NOOP("Accessibility", "Close bracket")},
    {"btn41", 60, 43, Face::Caption, "Round", kNoGlyph, "Round(",
     QT_TRANSLATE_NOOP("Keypad", "Round to a whole number, halves to even"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Round to a whole number")},
    {"btn40", 104, 30, Face::Caption, "Sqrt", kNoGlyph, "Sqrt(", QT_TRANSLATE_NOOP("Keypad", "Square root"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Square root")},
    {"btn39", 135, 30, Face::Caption, "Sqr", kNoGlyph, "Sqr(", QT_TRANSLATE_NOOP("Keypad", "Square"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Square")},
    {"btn38", 166, 30, Face::Caption, "Sin", kNoGlyph, "Sin(", QT_TRANSLATE_NOOP("Keypad", "Sine"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Sine")},
    {"btn37", 197, 30, Face::Caption, "Cos", kNoGlyph, "Cos(", QT_TRANSLATE_NOOP("Keypad", "Cosine"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Cosine")},
    {"btn36", 228, 30, Face::Caption, "Max", kNoGlyph, "Max(",
     QT_TRANSLATE_NOOP("Keypad", "The largest of the arguments"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Maximum")},
    {"btn35", 258, 30, Face::Caption, "Min", kNoGlyph, "Min(",
     QT_TRANSLATE_NOOP("Keypad", "The smallest of the arguments"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Minimum")},
    {"btn29", 289, 30, Face::Caption, "Std", kNoGlyph, "Std(",
     QT_TRANSLATE_NOOP("Keypad", "Standard deviation of the arguments"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Standard deviation")},
    {"btn45", 320, 30, Face::Caption, "Ave", kNoGlyph, "Ave(", QT_TRANSLATE_NOOP("Keypad", "Average of the arguments"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Average")},
    {"btn46", 351, 30, Face::Caption, "Abs", kNoGlyph, "Abs(", QT_TRANSLATE_NOOP("Keypad", "Absolute value"),
     nullptr, QT_TRANSLATE_NOOP("Accessibility", "Absolute value")},
};

struct CommandKey {
    const char* name;
    int left;
    KeypadGlyph glyph;
    const char* label;  // what the picture shows
    TAct action;
    QKeyCombination key;  // the keyboard's key for the same command
};

const CommandKey kCommandKeys[] = {
    {"btnBack", 12, KeypadGlyph::BackArrow, QT_TRANSLATE_NOOP("Keypad", "Backspace"), TAct::Back, Qt::Key_Backspace},
    {"btnDel", 36, KeypadGlyph::Del, QT_TRANSLATE_NOOP("Keypad", "Delete"), TAct::Del, Qt::Key_Delete},
    {"btnCE", 60, KeypadGlyph::CE, QT_TRANSLATE_NOOP("Keypad", "Clear"), TAct::Clear, Qt::Key_unknown},
    {"btnCalc", 90, KeypadGlyph::Equals, QT_TRANSLATE_NOOP("Keypad", "Calculate"), TAct::Calc, Qt::Key_Return},
    {"btnPaste", 121, KeypadGlyph::Clipboard, QT_TRANSLATE_NOOP("Keypad", "Paste"), TAct::Paste, Qt::CTRL | Qt::Key_V},
    {"btnCopy", 145, KeypadGlyph::TwoPages, QT_TRANSLATE_NOOP("Keypad", "Copy"), TAct::Copy, Qt::CTRL | Qt::Key_C},
};

struct Separator {
    const char* name;
    int left;
};

struct Strip {
    const char* panel;
    const char* image;
    QRect geometry;
    int imageTop;
    std::span<const TextKey> keys;
    std::span<const CommandKey> commands;
    std::span<const Separator> separators;
};

const Separator kDigitSeparators[] = {{"pnl8", 302}};
const Separator kOperatorSeparators[] = {{"pnl6", 110}, {"pnl7", 189}};
const Separator kCommandSeparators[] = {{"pnl4", 86}, {"pnl5", 116}};

const Strip kStrips[] = {
    {"pnl1", "img1", QRect(2, 33, 415, 26), 0, kDigitKeys, {}, kDigitSeparators},
    {"pnl2", "img2", QRect(2, 58, 415, 26), 0, kOperatorKeys, {}, kOperatorSeparators},
    {"pnl9", "img4", QRect(2, 83, 415, 26), 0, kFunctionKeys, {}, {}},
    // The command strip is a pixel lower than the picture; the picture keeps
    // its bottom edge on the strip's.
    {"pnl3", "img3", QRect(2, 108, 415, 25), -1, {}, kCommandKeys, kCommandSeparators},
};

TExPaintPanel* MakeStrip(QWidget* window, const Strip& strip, const QPixmap& picture)
{
    auto* panel = new TExPaintPanel(window);
    panel->setObjectName(QLatin1String(strip.panel));
    panel->setColor(kStripColor);
    panel->setGeometry(strip.geometry);
    auto* image = new QLabel(panel);
    image->setObjectName(QLatin1String(strip.image));
    // Drawn unscaled from the top left; the strip's right edge clips it.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(picture);
    image->setGeometry(0, strip.imageTop, strip.geometry.width(), kStripSize.height());
    return panel;
}

// The decimal key as the locale writes numbers: a full stop and a comma have
// their pictures, any other separator is shown as a caption.
TextKey DecimalKey(const TextKey& key, char decimalSeparator, char (&caption)[2])
{
    TextKey shown = key;
    if (decimalSeparator == ',') {
        shown.label = QT_TRANSLATE_NOOP("Keypad", "Comma");
        shown.glyph = KeypadGlyph::Comma;
    } else if (decimalSeparator != '.') {
        caption[0] = decimalSeparator;
        shown.face = Face::Caption;
        shown.label = caption;
    }
    return shown;
}

void MakeTextKey(QWidget* strip, const TextKey& key, char decimalSeparator,
                 const std::function<void(const QString&)>& insert)
{
    QToolButton* button = MakeSpeedButton(strip, key.name, QRect(key.left, 1, key.width, 23));
    const QString label = QString::fromLatin1(key.label);
    if (key.face == Face::Picture) {
        button->setIcon(KeypadGlyphPixmap(key.glyph));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        button->setText(label);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (key.face == Face::CaptionMsSans) button->setFont(SkinFont(QStringLiteral("MS Sans Serif"), 11));
    }
    if (key.spoken != nullptr)
        button->setAccessibleName(QCoreApplication::translate("Accessibility", key.spoken));
    else
        button->setAccessibleName(key.face == Face::Picture ? QCoreApplication::translate("Keypad", key.label) : label);
    if (key.description != nullptr)
        button->setAccessibleDescription(QCoreApplication::translate("Accessibility", key.description));
    const QString text = InLocaleForm(key.inserts, decimalSeparator);
    QString hint = QCoreApplication::translate("Keypad", key.hint);
    if (hint.contains(QLatin1String("%1"))) hint = hint.arg(label);
    button->setToolTip(TypingTip(hint, text.trimmed()));
    QObject::connect(button, &QToolButton::clicked, strip, [insert, text] { insert(text); });
}

void MakeCommandKey(const TActionList& actions, QWidget* strip, const CommandKey& key)
{
    QToolButton* button = MakeSpeedButton(strip, key.name, QRect(key.left, 1, 23, 23));
    button->setIcon(KeypadGlyphPixmap(key.glyph));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAccessibleName(QCoreApplication::translate("Keypad", key.label));
    QAction* action = actions.action(key.action);
    // The button runs the action and shows its hint; it keeps its own
    // picture, which the action does not have.
    button->setToolTip(CommandTip(action->toolTip(), key.key));
    button->setAccessibleDescription(action->toolTip());
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
}

}  // namespace

void BuildKeypad(QWidget* window, const TActionList& actions, char decimalSeparator, const std::function<void(const QString&)>& insert)
{
    const QPixmap picture = QPixmap::fromImage(KeypadStripImage());
    char caption[2] = {};
    for (const Strip& strip : kStrips) {
        TExPaintPanel* panel = MakeStrip(window, strip, picture);
        for (const TextKey& key : strip.keys) {
            const bool decimal = std::string_view(key.name) == "btnDot";
            MakeTextKey(panel, decimal ? DecimalKey(key, decimalSeparator, caption) : key, decimalSeparator, insert);
        }
        for (const CommandKey& key : strip.commands) MakeCommandKey(actions, panel, key);
        for (const Separator& separator : strip.separators) MakeSeparator(panel, separator.name, separator.left);
    }
}

}  // namespace tarvex
