// SPDX-License-Identifier: MIT
// TAccessibleButton: a button of the window as assistive technology sees
// it: a push button that can be pressed and, where keys run the same
// command, names those keys as its key bindings.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace tarvex {

class TAccessibleButton : public QAccessibleWidget {
public:
    explicit TAccessibleButton(QAbstractButton* button);

    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QAbstractButton* button() const;
};

}  // namespace tarvex
