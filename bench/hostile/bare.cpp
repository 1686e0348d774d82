// The yardstick for start-up: a bare Qt 6 window of the calculator's size
// and kind, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(419, 561);
    window.show();
    return app.exec();
}
