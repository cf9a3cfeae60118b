// Placeholder entry point; replaced by the real program wiring.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Quivora"));
    fenster.show();
    return app.exec();
}
