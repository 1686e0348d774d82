// SPDX-License-Identifier: MIT
// The keypad's key tables and the strips that hold them.
#include "ui/keypad.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <span>
#include <string_view>

#include "bridge/enginetext.h"
#include "skin/fonts.h"
#include "skin/paint.h"
#include "skin/paintpanel.h"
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
};

constexpr KeypadGlyph kNoGlyph = KeypadGlyph::Dot;

const TextKey kDigitKeys[] = {
    {"btn1", 12, 23, Face::Caption, "1", kNoGlyph, "1"},
    {"btn2", 36, 23, Face::Caption, "2", kNoGlyph, "2"},
    {"btn3", 60, 23, Face::Caption, "3", kNoGlyph, "3"},
    {"btn4", 84, 23, Face::Caption, "4", kNoGlyph, "4"},
    {"btn5", 108, 23, Face::Caption, "5", kNoGlyph, "5"},
    {"btn6", 132, 23, Face::Caption, "6", kNoGlyph, "6"},
    {"btn7", 156, 23, Face::Caption, "7", kNoGlyph, "7"},
    {"btn8", 180, 23, Face::Caption, "8", kNoGlyph, "8"},
    {"btn9", 204, 23, Face::Caption, "9", kNoGlyph, "9"},
    {"btn0", 228, 23, Face::Caption, "0", kNoGlyph, "0"},
    // The decimal key types, and shows, the locale's separator (see
    // DecimalKey); the texts here are written with a full stop.
    {"btnDot", 252, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Dot"), KeypadGlyph::Dot, "."},
    // The pi key types the number, not the constant's name.
    {"btnPI", 276, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Pi"), KeypadGlyph::Pi, "3.14159"},
    {"btnTrue", 307, 36, Face::CaptionMsSans, "TRUE", kNoGlyph, "TRUE"},
    {"btnFalse", 344, 37, Face::CaptionMsSans, "FALSE", kNoGlyph, "FALSE"},
};

// Infix operators carry a blank on each side so that the expression reads
// as the steps pane will show it; "^" binds tightly and has none.
const TextKey kOperatorKeys[] = {
    {"btn20", 12, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Plus"), KeypadGlyph::Plus, " + "},
    {"btn19", 36, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Minus"), KeypadGlyph::Minus, " - "},
    {"btn18", 60, 23, Face::Picture, QT_TRANSLATE_NOOP("Keypad", "Multiply"), KeypadGlyph::Cross, " * "},
    {"btn17", 84, 23, Face::Caption, "/", kNoGlyph, " / "},
    {"btn16", 115, 23, Face::Caption, "\\", kNoGlyph, " \\ "},
    {"btn15", 139, 23, Face::Caption, "^", kNoGlyph, "^"},
    {"btn14", 163, 23, Face::Caption, "%", kNoGlyph, " % "},
    {"btn13", 194, 23, Face::Caption, "OR", kNoGlyph, " OR "},
    {"btn24", 218, 26, Face::Caption, "NOT", kNoGlyph, " NOT "},
    {"btn25", 245, 26, Face::Caption, "AND", kNoGlyph, " AND "},
    {"btn21", 272, 23, Face::Caption, ">", kNoGlyph, " > "},
    {"btn11", 296, 23, Face::CaptionMsSans, "<", kNoGlyph, " < "},
    {"btn10", 320, 23, Face::CaptionMsSans, "=", kNoGlyph, " = "},
    {"btn12", 344, 23, Face::Caption, "<>", kNoGlyph, " <> "},
    {"btn22", 368, 23, Face::CaptionMsSans, ">=", kNoGlyph, " >= "},
    {"btn23", 392, 23, Face::CaptionMsSans, "<=", kNoGlyph, " <= "},
};

// Function keys open the bracket and leave the arguments to the user.
const TextKey kFunctionKeys[] = {
    {"btn26", 12, 23, Face::Caption, "(", kNoGlyph, "("},
    {"btn27", 36, 23, Face::Caption, ")", kNoGlyph, ")"},
    {"btn41", 60, 43, Face::Caption, "Round", kNoGlyph, "Round("},
    {"btn40", 104, 30, Face::Caption, "Sqrt", kNoGlyph, "Sqrt("},
    {"btn39", 135, 30, Face::Caption, "Sqr", kNoGlyph, "Sqr("},
    {"btn38", 166, 30, Face::Caption, "Sin", kNoGlyph, "Sin("},
    {"btn37", 197, 30, Face::Caption, "Cos", kNoGlyph, "Cos("},
    {"btn36", 228, 30, Face::Caption, "Max", kNoGlyph, "Max("},
    {"btn35", 258, 30, Face::Caption, "Min", kNoGlyph, "Min("},
    {"btn29", 289, 30, Face::Caption, "Std", kNoGlyph, "Std("},
    {"btn45", 320, 30, Face::Caption, "Ave", kNoGlyph, "Ave("},
    {"btn46", 351, 30, Face::Caption, "Abs", kNoGlyph, "Abs("},
};

struct CommandKey {
    const char* name;
    int left;
    KeypadGlyph glyph;
    const char* label;  // what the picture shows
    const char* action;
};

const CommandKey kCommandKeys[] = {
    {"btnBack", 12, KeypadGlyph::BackArrow, QT_TRANSLATE_NOOP("Keypad", "Backspace"), "actBack"},
    {"btnDel", 36, KeypadGlyph::Del, QT_TRANSLATE_NOOP("Keypad", "Delete"), "actDel"},
    {"btnCE", 60, KeypadGlyph::CE, QT_TRANSLATE_NOOP("Keypad", "Clear"), "actClear"},
    {"btnCalc", 90, KeypadGlyph::Equals, QT_TRANSLATE_NOOP("Keypad", "Calculate"), "actCalc"},
    {"btnPaste", 121, KeypadGlyph::Clipboard, QT_TRANSLATE_NOOP("Keypad", "Paste"), "actPaste"},
    {"btnCopy", 145, KeypadGlyph::TwoPages, QT_TRANSLATE_NOOP("Keypad", "Copy"), "actCopy"},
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
    button->setAccessibleName(key.face == Face::Picture ? QCoreApplication::translate("Keypad", key.label) : label);
    const QString text = InLocaleForm(key.inserts, decimalSeparator);
    QObject::connect(button, &QToolButton::clicked, strip, [insert, text] { insert(text); });
}

void MakeCommandKey(QWidget* window, QWidget* strip, const CommandKey& key)
{
    QToolButton* button = MakeSpeedButton(strip, key.name, QRect(key.left, 1, 23, 23));
    button->setIcon(KeypadGlyphPixmap(key.glyph));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAccessibleName(QCoreApplication::translate("Keypad", key.label));
    auto* action = window->findChild<QAction*>(QLatin1String(key.action), Qt::FindDirectChildrenOnly);
    Q_ASSERT(action);
    if (action == nullptr) return;
    // The button runs the action and shows its hint; it keeps its own
    // picture, which the action does not have.
    button->setToolTip(action->toolTip());
    button->setAccessibleDescription(action->toolTip());
    QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
}

}  // namespace

void BuildKeypad(QWidget* window, char decimalSeparator, const std::function<void(const QString&)>& insert)
{
    const QPixmap picture = QPixmap::fromImage(KeypadStripImage());
    char caption[2] = {};
    for (const Strip& strip : kStrips) {
        TExPaintPanel* panel = MakeStrip(window, strip, picture);
        for (const TextKey& key : strip.keys) {
            const bool decimal = std::string_view(key.name) == "btnDot";
            MakeTextKey(panel, decimal ? DecimalKey(key, decimalSeparator, caption) : key, decimalSeparator, insert);
        }
        for (const CommandKey& key : strip.commands) MakeCommandKey(window, panel, key);
        for (const Separator& separator : strip.separators) MakeSeparator(panel, separator.name, separator.left);
    }
}

}  // namespace tarvex
