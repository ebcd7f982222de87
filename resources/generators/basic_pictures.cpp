// Generator of the program's plain built-in pictures: "GFree", the blank picture that scaling
// starts from. Usage: falbrin-gen-basic OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[argc - 1]) + QStringLiteral("/10");
    QDir().mkpath(folder);
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank.save(folder + QStringLiteral("/GFree.png")) ? 0 : 1;
}
