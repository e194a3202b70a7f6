#include "windows/form3.h"

#include "platform/qt_controls.h"
#include "platform/qt_fonts.h"

#include <QMouseEvent>

namespace numorika {
namespace {

QString blanks(int count)
{
    return QString(count, QChar(0x3000));
}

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

Form3::Form3()
    : GameWindow({QStringLiteral("ヌモリカについて"), QSize(341, 278), std::nullopt})
{
    setAttribute(Qt::WA_DeleteOnClose);
    Label1 = new Label(QStringLiteral("ヌモリカについて"), Alignment::Left, this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(32, 24, 289, 25);
    Label1->setFont(gameFont(kPGothic, 14.25));
    Label2 = new Label(QStringLiteral("ペアになるカードを2枚ずつ見つけて消していくゲームです。"), Alignment::Left, this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(24, 64, 297, 41);
    Label2->setFont(gameFont(kPGothic, 12));
    Label3 = new Label(howToPlay(), Alignment::Left, this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(24, 120, 305, 137);
}

void Form3::Form_Click()
{
    close();
}

void Form3::mouseReleaseEvent(QMouseEvent* event)
{
    // Labels keep their clicks, so a release here began on the background.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Form_Click();
}

}  // namespace numorika
