// SPDX-License-Identifier: MIT
// Shared set-up of the window tests, and finding the window's parts by
// their object names.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "skin/fonts.h"
#include "ui/mainwindow.h"
#include "ui/workingview.h"

namespace tarvex::test {

// How long a test waits for something the window does in its own time, a
// calculation above all: generous, for a machine busy with other work.
inline constexpr int kWaitMs = 20000;

// The fonts as the program registers them, and an install record and a
// configuration folder (where the expression history is kept) that point into
// a fresh temporary directory, so no test ever touches the machine's own.
inline void PrepareWindowTests(const QTemporaryDir& dir)
{
    RegisterFonts();
    qputenv("TARVEX_INSTALL_RECORD", dir.filePath(QStringLiteral("absent/Tarvex.conf")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
}

// The child of root named name, of type T. A missing part is a fault of the
// window, not of one check, so the run stops there with the name.
template <class T = QWidget>
T* Find(const QObject* root, const char* name)
{
    T* child = root ? root->findChild<T*>(QLatin1String(name)) : nullptr;
    if (child == nullptr) qFatal("the window has no %s named \"%s\"", T::staticMetaObject.className(), name);
    return child;
}

// An expression the engine needs about a second for: a chain of two million
// terms, in lines as if pasted. Long enough to see the window busy with it,
// which it shows after 150 ms, and to cancel it.
inline QString SlowExpression()
{
    return QStringLiteral("1+").repeated(1000).append(QLatin1Char('\n')).repeated(2000) + QLatin1Char('1');
}

// A window under test, w, and its parts by name.
struct WindowParts {
    std::unique_ptr<TFmTarvex> w;

    QPlainTextEdit* mmo() const { return Find<QPlainTextEdit>(w.get(), "mmo"); }
    TWorkingView* mmoRet() const { return Find<TWorkingView>(w.get(), "mmoRet"); }
    QLabel* lblRet() const { return Find<QLabel>(w.get(), "lblRet"); }
    QAbstractButton* Button(const char* name) const { return Find<QAbstractButton>(w.get(), name); }
    QAction* Action(const char* name) const { return Find<QAction>(w.get(), name); }
    QMenu* Menu(const char* name) const { return Find<QMenu>(w.get(), name); }
    QLabel* Label(const char* name) const { return Find<QLabel>(w.get(), name); }

    // Waits until the window shows the result of the Calculate command last
    // run; false if it is still calculating after a generous while.
    bool Calculated() const
    {
        return QTest::qWaitFor([this] { return !w->Calculating(); }, kWaitMs);
    }
};

}  // namespace tarvex::test
