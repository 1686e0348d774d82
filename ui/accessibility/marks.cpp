// SPDX-License-Identifier: MIT
// What the window's controls tell the accessibility factory. Each control
// carries its part as dynamic properties, so the interfaces always read the
// control's current state.
#include "ui/accessibility/marks.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace tarvex {

namespace {

using BindingActions = QList<QPointer<QAction>>;

constexpr const char* kKind = "tarvexAccessibleKind";
constexpr const char* kMadeHere = "tarvexAccessibleMadeHere";
constexpr const char* kRole = "tarvexAccessibleRole";
constexpr const char* kDecorative = "tarvexDecorative";
constexpr const char* kSpokenName = "tarvexSpokenName";
constexpr const char* kBindingActions = "tarvexBindingActions";
constexpr const char* kBindingKeys = "tarvexBindingKeys";
// The result as last announced: the text the label showed then, the whole
// value and, for "Error", why.
constexpr const char* kShown = "tarvexResultShown";
constexpr const char* kValue = "tarvexResultValue";
constexpr const char* kReason = "tarvexResultReason";
// The longest result a name carries whole.
constexpr qsizetype kLongestSpoken = 1000;
// The selection last announced, as its start and end.
constexpr const char* kSelection = "tarvexAnnouncedSelection";

// Qt makes and keeps a control's interface as soon as anything asks for it
// (setting an accessible name does), so one made before the control was
// marked is dropped and made again by the factory.
void Refresh(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface != nullptr && !object->property(kMadeHere).toBool())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void Mark(QObject* object, AccessibleKind kind)
{
    object->setProperty(kKind, int(kind));
    Refresh(object);
}

}  // namespace

AccessibleKind KindOf(const QObject* object)
{
    return static_cast<AccessibleKind>(object->property(kKind).toInt());
}

void NoteInterfaceMade(QObject* object)
{
    object->setProperty(kMadeHere, true);
}

QAccessible::Role ContainerRole(const QWidget* container)
{
    return static_cast<QAccessible::Role>(container->property(kRole).toInt());
}

void SetAccessibleContainer(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(kRole, int(role));
    Mark(widget, AccessibleKind::Container);
}

void SetDecorative(QWidget* widget)
{
    widget->setProperty(kDecorative, true);
}

bool IsDecorative(const QWidget* widget)
{
    return widget->property(kDecorative).toBool();
}

void SetAccessibleButton(QAbstractButton* button, const QList<QAction*>& actions, const QList<QKeySequence>& keys)
{
    QStringList portable;
    for (const QKeySequence& key : keys) portable << key.toString(QKeySequence::PortableText);
    // Held weakly: a button outlives none of the window's actions, but the
    // window's teardown may ask it for its bindings in any order.
    BindingActions held;
    for (QAction* action : actions) held << action;
    button->setProperty(kBindingActions, QVariant::fromValue(held));
    button->setProperty(kBindingKeys, portable);
    Mark(button, AccessibleKind::Button);
}

QStringList KeyBindings(const QAbstractButton* button)
{
    QList<QKeySequence> keys;
    for (const QPointer<QAction>& action : button->property(kBindingActions).value<BindingActions>())
        if (action) keys << action->shortcuts();
    for (const QString& key : button->property(kBindingKeys).toStringList())
        keys << QKeySequence(key, QKeySequence::PortableText);
    QStringList bindings;
    for (const QKeySequence& key : keys) {
        const QString text = key.toString(QKeySequence::NativeText);
        if (!text.isEmpty() && !bindings.contains(text)) bindings << text;
    }
    return bindings;
}

void SetAccessibleMenu(QMenu* menu)
{
    Mark(menu, AccessibleKind::Menu);
    for (QAction* action : menu->actions()) Refresh(action);
}

void SetAccessibleMenuItem(QAction* item, const QString& name)
{
    item->setProperty(kSpokenName, name);
    Mark(item, AccessibleKind::MenuItem);
}

QString SpokenMenuItem(const QAction* item)
{
    const QString name = item->property(kSpokenName).toString();
    if (!name.isEmpty()) return name;
    // "&&" shows one ampersand; a single one underlines the next letter.
    QString caption = item->text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

void SetAccessibleResult(QLabel* result, QLabel* caption)
{
    // The caption names no key of its own, so its buddy only ties the two
    // together: Qt reports it as "label for" and "labelled by".
    caption->setBuddy(result);
    Mark(result, AccessibleKind::Result);
}

QString ResultValue(const QLabel* result)
{
    if (result->property(kShown).toString() == result->text() && result->property(kValue).isValid())
        return result->property(kValue).toString();
    return result->text();
}

QString SpokenResult(const QLabel* result)
{
    const QString value = ResultValue(result);
    QString spoken = result->accessibleName();
    if (value.isEmpty()) return spoken;
    // A result can run to millions of digits; the name says its beginning,
    // and the label's text has the whole of it.
    spoken += QStringLiteral(": ") + value.left(kLongestSpoken);
    if (value.size() > kLongestSpoken) spoken += QChar(0x2026);
    const QString reason = result->property(kReason).toString();
    if (!reason.isEmpty() && result->property(kShown).toString() == result->text())
        spoken += QStringLiteral(", ") + reason;
    return spoken;
}

void AnnounceResult(QLabel* result, const QString& value, const QString& reason)
{
    const QString before = ResultValue(result);
    result->setProperty(kShown, result->text());
    result->setProperty(kValue, value);
    result->setProperty(kReason, reason);
    // The name carries the value and the reason, so a screen reader that
    // speaks name changes says both; the text change serves those that
    // follow the label's text.
    QAccessibleEvent nameChanged(result, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    // The event carries both texts whole, so a huge result goes without it;
    // its name has already told of it.
    if (before.size() > kLongestSpoken || value.size() > kLongestSpoken) return;
    QAccessibleTextUpdateEvent textChanged(result, 0, before, value);
    QAccessible::updateAccessibility(&textChanged);
}

void SetAccessibleWorking(QWidget* working)
{
    Mark(working, AccessibleKind::Working);
}

void SetAccessibleSheet(QWidget* sheet)
{
    Mark(sheet, AccessibleKind::Sheet);
}

void AnnounceCaret(QObject* text, qsizetype caret, qsizetype selectionStart, qsizetype selectionEnd)
{
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent moved(text, int(caret));
    QAccessible::updateAccessibility(&moved);
    const QPoint selection{int(selectionStart), int(selectionEnd)};
    if (text->property(kSelection).toPoint() == selection) return;
    text->setProperty(kSelection, selection);
    QAccessibleTextSelectionEvent selected(text, selection.x(), selection.y());
    QAccessible::updateAccessibility(&selected);
}

}  // namespace tarvex
