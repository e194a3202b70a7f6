#include "title_window/about_window.h"

#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QKeyEvent>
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

}  // namespace

AboutWindow::AboutWindow()
    : GameWindow({caption(), QSize(341, 278), std::nullopt})
{
    auto* title = placed(new Label(caption(), Alignment::Left, this), "titleLabel", {32, 24, 289, 25});
    title->setFont(gameFont(kPGothic, 14.25));
    auto* summary = placed(new Label(summaryText(), Alignment::Left, this), "summaryLabel", {24, 64, 297, 41});
    summary->setFont(gameFont(kPGothic, 12));
    placed(new Label(howToPlay(), Alignment::Left, this), "howToPlayLabel", {24, 120, 305, 137});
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
