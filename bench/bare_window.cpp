// The baselines for start-up: a bare Qt Widgets program with one empty
// window of the title window's size, and nothing else.
//
//   bare_window          the empty window
//   bare_window TEXT     the same with TEXT in two labels, set as the title
//                        window sets its own: large and bold in the game's
//                        Japanese gothic, and small in its regular face
//   bare_window TEXT field  and an empty text field, as the title window
//                        has for the players' names. A text field lays its
//                        text out as it is made, so Qt's font database is
//                        built before the window maps, where the labels alone
//                        build it at the first paint, after the map.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <cstring>

namespace {

void addLabel(QWidget& window, const QString& text, int points, bool bold, int top)
{
    auto* label = new QLabel(text, &window);
    QFont font(QStringLiteral("Noto Sans CJK JP"), points);
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(24, top, 420, 60);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(466, 332);
    if (argc > 1) {
        const QString text = QString::fromLocal8Bit(argv[1]);
        addLabel(window, text, 26, true, 8);
        addLabel(window, text, 9, false, 96);
    }
    if (argc > 2 && std::strcmp(argv[2], "field") == 0)
        (new QLineEdit(&window))->setGeometry(24, 200, 67, 25);
    window.show();
    return app.exec();
}
