// The yardstick of the start-up benchmark: a bare Qt program that shows one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tallimo"));
    label.resize(244, 289);
    label.show();
    return app.exec();
}
