// The peer of the program's start-up: the least a Qt window showing Japanese
// text costs, one label in the main window's font.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("葉の周囲をなぞって ソパリを求めよう！！"));
    QFont font;
    font.setFamilies(
        {QStringLiteral("IPAGothic"), QStringLiteral("VL Gothic"), QStringLiteral("Noto Sans Mono CJK JP")});
    font.setPointSize(12);
    font.setBold(true);
    label.setFont(font);
    label.resize(541, 518);
    label.show();
    return app.exec();
}
