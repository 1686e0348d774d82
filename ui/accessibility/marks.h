// SPDX-License-Identifier: MIT
// How the window's controls are marked to present themselves to assistive
// technology (screen readers, UI automation) beyond what Qt gives them:
// roles for containers, decorations kept out of the tree, buttons that name
// the keys doing the same job, and a result label that speaks its value and
// announces each new one.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QObject;
class QWidget;

namespace tarvex {

// What a control or menu item was marked as, for the factory that makes
// its interface (ui/accessibility/factory.h).
enum class AccessibleKind { None, Container, Button, Result, Menu, MenuItem, Working, Sheet };
AccessibleKind KindOf(const QObject* object);
// The factory made object's interface: a later mark keeps it rather than
// dropping it as one Qt made before the mark.
void NoteInterfaceMade(QObject* object);
QAccessible::Role ContainerRole(const QWidget* container);

// widget only holds other controls; it has role, and its decorative
// children stay out of the tree.
void SetAccessibleContainer(QWidget* widget, QAccessible::Role role);

// A picture or line that only decorates; a screen reader never stops on it.
void SetDecorative(QWidget* widget);
bool IsDecorative(const QWidget* widget);

// A button pressed through assistive technology as with the mouse. Its key
// bindings are the shortcuts of actions, the window's actions and popup items
// that do its job (read when asked, so shortcuts given later show too: an
// item that shows a window shortcut beside its caption names the key),
// followed by keys, the keys that do the same job without a shortcut of
// their own (those the expression itself takes).
void SetAccessibleButton(QAbstractButton* button, const QList<QAction*>& actions = {},
                         const QList<QKeySequence>& keys = {});
QStringList KeyBindings(const QAbstractButton* button);

// A popup menu, with every item it holds now or later read as by
// SetAccessibleMenuItem with no name of its own.
void SetAccessibleMenu(QMenu* menu);
// An item of a menu, spoken as name (its caption without the underlining
// mark when name is empty); a checkable item says whether it is ticked.
void SetAccessibleMenuItem(QAction* item, const QString& name = {});
QString SpokenMenuItem(const QAction* item);

// The result label: labelled by caption, and named "<its accessible name>:
// <value>", where the value is the result last announced while the label
// still shows it, and the label's own text otherwise.
void SetAccessibleResult(QLabel* result, QLabel* caption);
QString ResultValue(const QLabel* result);
QString SpokenResult(const QLabel* result);

// Call after result shows a new result, value in full (the label may show it
// cut short), with the reason when the result is "Error". Sends the
// name-change and text-change events that screen readers announce.
void AnnounceResult(QLabel* result, const QString& value, const QString& reason = {});

// The steps pane: read as read-only text, one line per step.
void SetAccessibleWorking(QWidget* working);
// The check sheet: editable text whose lines are read with their marks.
void SetAccessibleSheet(QWidget* sheet);

// Call when the caret or the selection of a text that assistive technology
// reads through its own interface has moved; offsets count characters from
// the start of the text. Sends the caret event and, when the selection
// changed, the selection event.
void AnnounceCaret(QObject* text, qsizetype caret, qsizetype selectionStart, qsizetype selectionEnd);

}  // namespace tarvex
