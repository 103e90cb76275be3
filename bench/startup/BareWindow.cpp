// The peer of the client's start: a bare Qt window with one line of text, shown and painted once, then ended.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window("Korbalt");
    window.resize(360, 640);
    window.show();
    window.grab();
    return 0;
}
