#include "app/tform1.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalvorix"));
    TForm1 w;
    Form1 = &w;
    w.FormCreate();
    w.show();
    return app.exec();
}
