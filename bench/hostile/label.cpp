// SPDX-License-Identifier: MIT
// A second yardstick for start-up: the bare window with one word of text on
// it, which is as little as a window can show and still pay for setting up
// the fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(419, 561);
    auto* label = new QLabel(QStringLiteral("Tarvex"), &window);
    label->move(10, 8);
    label->adjustSize();
    window.show();
    return app.exec();
}
