// The yardstick of the start-up benchmark: a bare Qt program that shows one plain top-level
// QWidget (painted with its palette's background), the size given as WIDTHxHEIGHT.
// Usage: bare_window [WIDTHxHEIGHT]   (default 244x289)
#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int width = 244, height = 289;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: bare_window [WIDTHxHEIGHT]\n");
        return 2;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(width, height);
    window.show();
    return app.exec();
}
