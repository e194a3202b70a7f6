#include "title_window/about_window.h"

#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace numorika {
namespace {

QString blanks(int count)
{
    return QString(count, QChar(0x3000));
}

// What the about window says, in one place.
QString caption() { return QStringLiteral("ヌモリカについて"); }
QString summaryText() { return QStringLiteral("ペアになるカードを2枚ずつ見つけて消していくゲームです。"); }

// Each sentence after the first is pushed onto a line of its own by a run
// of full-width blanks.
QString howToPlay()
{
    return blanks(1) + QStringLiteral("まず、｢ファイル」のボタンを押して，カードの種類を選びます。")
         + blanks(36) + QStringLiteral("次に、カードの枚数を選びます。カードによっては枚数の少ないものもあります。")
         + blanks(26) + QStringLiteral("そして、｢スタート」のボタンを押すとカードが並べられた画面になります。")
         + blanks(29) + QStringLiteral("「スタート」のボタンで始まります。")
         + blanks(17) + QStringLiteral("カードの色と字の大きさが変えられます。")
         + blanks(11)
         + QStringLiteral("カードに表示するデータは、テキストファイルなので簡単に作れます。"
                           "付属のものを参考にして作成してください。データを区切っている記号は"
                           "\"、\"でも\"，\"でも\",\"でもいいです。");
}

// The same, and the keys, for a child who reads only kana or listens: one
// short line each, in ASCII digits and letters that a speech engine reads.
QStringList kanaLines()
{
    return {
        QStringLiteral("「ファイルからさがす」で カードを えらぶ"),
        QStringLiteral("なんまいで あそぶか えらぶ"),
        QStringLiteral("「スタート」を おす"),
        QStringLiteral("うえの ながい ボタンで カードを くばる"),
        QStringLiteral("2まい めくって、おなじ ペアを さがそう"),
        QStringLiteral("タブ：つぎの ボタンへ"),
        QStringLiteral("やじるし：となりの カードへ"),
        QStringLiteral("スペース か エンター：カードを めくる"),
        QStringLiteral("T：なんびょう たったか"),
        QStringLiteral("R：いまの おしらせを もういちど"),
        QStringLiteral("S：だれの ばんか、なんくみ そろったか"),
        QStringLiteral("F11：がめんいっぱい"),
        QStringLiteral("エスケープ：この まどを とじる"),
    };
}

constexpr int kDesignedHeight = 278;
constexpr int kLineHeight = 22;
constexpr int kKanaTop = kDesignedHeight + 30;

// The kana lines below the window's sentences, one list item a line, so
// that the arrow keys reach each line and a screen reader reads it.
QListWidget* kanaList(QWidget* window)
{
    const QStringList lines = kanaLines();
    auto* list = placed(new QListWidget(window), "kanaHelpList", {24, kKanaTop, 305, int(lines.size()) * kLineHeight + 4});
    list->setFont(gameFont(kPGothic, 12));
    list->setFrameShape(QFrame::NoFrame);
    list->setAutoFillBackground(false);
    list->viewport()->setAutoFillBackground(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAccessibleName(QStringLiteral("あそびかた"));
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, list);
        item->setSizeHint({0, kLineHeight});
    }
    // No line is current until the list has the keys: then the first one
    // becomes current, and a screen reader reads it as the window opens.
    tellCurrentLineWhenWindowComesForward(*list);
    return list;
}

int windowHeight()
{
    return kKanaTop + int(kanaLines().size()) * kLineHeight + 20;
}

}  // namespace

AboutWindow::AboutWindow()
    : GameWindow({caption(), QSize(341, windowHeight()), std::nullopt})
{
    auto* title = placed(new Label(caption(), Alignment::Left, this), "titleLabel", {32, 24, 289, 25});
    title->setFont(gameFont(kPGothic, 14.25));
    auto* summary = placed(new Label(summaryText(), Alignment::Left, this), "summaryLabel", {24, 64, 297, 41});
    summary->setFont(gameFont(kPGothic, 12));
    placed(new Label(howToPlay(), Alignment::Left, this), "howToPlayLabel", {24, 120, 305, 137});
    auto* heading = placed(new Label(QStringLiteral("あそびかた"), Alignment::Left, this), "kanaHelpHeading",
                           {24, kDesignedHeight, 297, 25});
    heading->setFont(gameFont(kPGothic, 14.25));
    kanaList(this)->setFocus();
}

void AboutWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Labels keep their clicks, so a release here began on the background.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        close();
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        GameWindow::keyPressEvent(event);
}

}  // namespace numorika
