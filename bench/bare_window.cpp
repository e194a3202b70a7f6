// The baselines for start-up: a bare Qt Widgets program with one empty
// window of the title window's size, and nothing else.
//
//   bare_window          the empty window
//   bare_window TEXT     the same with TEXT in two labels, set as the title
//                        window sets its own: large and bold in the game's
//                        Japanese gothic, and small in its regular face
#include <QApplication>
#include <QLabel>
#include <QWidget>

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
    window.show();
    return app.exec();
}
