/*
 * Lists card sets as large buttons in a scrolling column, with the shared bottom row under them.
 * setsToChoose puts playable sets first and gives each set that shares a title a telling name
 * (place or file name). CardSetChooser then makes one CardSetButton per entry and puts the
 * keyboard on the first enabled one. A set's click stores its file and accepts the dialog. The
 * other-file button sets a flag and accepts it too, so callers read chosenFile() or
 * otherFileAsked() after exec(). Each CardSetButton paints its own picture, title and detail, and
 * fixes its height from its size hint once it is built.
 */
#include "dialogs/card_set_chooser.h"

#include "cards/card_picture.h"
#include "dialogs/bottom_row.h"
#include "messages/card_set_messages.h"
#include "text_layout/card_picture_file.h"
#include "services/file_paths.h"
#include "widgets/fonts.h"
#include "widgets/full_width.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

namespace numorika {
namespace {

// What the chooser says, in one place.
QString chooserCaption() { return QStringLiteral("カードを えらぶ"); }
QString headingText() { return QStringLiteral("どの カードで あそぶ？"); }
QString noSetsText() { return QStringLiteral("カードの ファイルが みつかりません。"); }
QString otherFileCaption() { return QStringLiteral("ほかの ファイル…"); }
QString otherFileName() { return QStringLiteral("ほかの ファイル"); }
QString unplayableName() { return QStringLiteral("あそべません。"); }

// The counts a set fills as the title window's count buttons name them:
// "８まい　１０まい".
QString countsCaption(const std::vector<int>& counts)
{
    QStringList captions;
    for (int count : counts)
        captions << cardCountCaption(count);
    return captions.join(QChar(0x3000));
}

// The same for a screen reader, in ASCII digits, which its voice reads as
// numbers: "8まい 10まい".
QString countsName(const std::vector<int>& counts)
{
    QStringList names;
    for (int count : counts)
        names << cardCountName(count);
    return names.join(u' ');
}

// The set's title, or its file name when it has none.
QString titleOf(const ListedCardSet& set)
{
    const std::string title = set.title();
    // The file name alone, without its folder.
    return title.empty() ? toQString(set.file.filename()) : QString::fromStdString(title);
}

// The large line: the title, and which set it is when another has it too.
QString shownTitle(const ChoosableSet& choosable)
{
    const QString title = titleOf(choosable.set);
    // A title "どうぶつ" with which "じぶんの" is shown as "どうぶつ（じぶんの）".
    return choosable.which.isEmpty() ? title : QStringLiteral("%1（%2）").arg(title, choosable.which);
}

// What a screen reader says of a set's button: what it shows, with the
// counts in digits its voice reads well.
QString readOutName(const ChoosableSet& choosable)
{
    const ListedCardSet& set = choosable.set;
    if (set.isPlayable())
        return shownTitle(choosable) + u'、' + countsName(set.counts());
    // An unplayable set reads as its title, then 「あそべません。」, then the reason taken from its
    // reading.
    return shownTitle(choosable) + u'、' + unplayableName() + unplayableReason(set.reading);
}

QString placeName(SetPlace place)
{
    switch (place) {
    case SetPlace::Here: return QStringLiteral("この フォルダの");
    case SetPlace::Yours: return QStringLiteral("じぶんの");
    case SetPlace::Everyones: return QStringLiteral("みんなの");
    case SetPlace::Games: return QStringLiteral("ゲームの");
    }
    // Reached only for a value outside the four places; the set is then named by nothing.
    return {};
}

SetPlace placeOf(const std::filesystem::path& file, const std::vector<CardSetFolder>& folders)
{
    // The error_code overload of equivalent returns false rather than throwing when a path is
    // missing, and the loop goes on. The first matching folder wins.
    std::error_code error;
    for (const CardSetFolder& folder : folders)
        if (std::filesystem::equivalent(file.parent_path(), folder.path, error))
            return folder.place;
    return SetPlace::Here;
}

// Which of the sets listed under one title each is: its place, or its file
// when another of that place has the title too.
void nameWhichIsWhich(std::vector<ChoosableSet*>& sameTitle, const std::vector<CardSetFolder>& folders)
{
    // A title held by one set keeps an empty which, so its title is shown bare.
    if (sameTitle.size() < 2)
        return;
    // Counting sets per place first tells two sets of one place apart. Example: two "どうぶつ" in
    // Yours and one in Games give the two their file names and the third 「ゲームの」.
    std::map<SetPlace, int> inPlace;
    for (const ChoosableSet* choosable : sameTitle)
        ++inPlace[placeOf(choosable->set.file, folders)];
    for (ChoosableSet* choosable : sameTitle) {
        const SetPlace place = placeOf(choosable->set.file, folders);
        choosable->which = inPlace[place] > 1 ? toQString(choosable->set.file.filename()) : placeName(place);
    }
}

// The fill colour of every set button.
const QColor kSetButtonColor(255, 255, 192);
// Letters on a greyed set that can still be read from a child's seat.
const QColor kGreyedLetters(64, 64, 64);

// Every set button is this wide; its text wraps within it, less the margins and any picture.
constexpr int kSetButtonWidth = 440;
constexpr int kSetButtonPadding = 12;
constexpr int kLineGap = 4;
constexpr QSize kChooserSize(500, 520);

// A set's picture, left of its title, as tall as a button of two lines.
constexpr int kPictureSide = 64;

QFont titleFont() { return gameFont(kPGothic, 22, true); }

QImage firstPictureOf(const ListedCardSet& set)
{
    if (!set.isPlayable())
        return {};
    // Only a playable set's cards are looked at, for the first picture card.
    const auto picture = firstPicture(set.reading.cards->items, set.reading.cards->titleIndex);
    if (!picture)
        return {};
    const QImage image = loadPicture(set.file.parent_path(), picture->file).image;
    // Fitted inside 64×64 with its shape kept: 200×100 becomes 64×32. A picture that fails to load
    // stays null, and the button is laid out as if it had none.
    return image.isNull() ? image
                          : image.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
QFont detailFont() { return gameFont(kPGothic, 12, true); }

}  // namespace

std::vector<ChoosableSet> setsToChoose(const std::vector<ListedCardSet>& sets,
                                       const std::vector<CardSetFolder>& folderPlaces)
{
    std::vector<ChoosableSet> listed;
    for (const ListedCardSet& set : sets)
        listed.push_back({set, QString()});
    // stable_partition keeps each part in the order the sets were given.
    std::stable_partition(listed.begin(), listed.end(),
                          [](const ChoosableSet& choosable) { return choosable.set.isPlayable(); });
    // The pointers into listed stay valid because listed is not grown after this point. Titles are
    // keyed as shown, so untitled sets that share a file name are told apart too.
    std::map<QString, std::vector<ChoosableSet*>> byTitle;
    for (ChoosableSet& choosable : listed)
        byTitle[titleOf(choosable.set)].push_back(&choosable);
    for (auto& [title, sameTitle] : byTitle)
        nameWhichIsWhich(sameTitle, folderPlaces);
    return listed;
}

CardSetButton::CardSetButton(const ChoosableSet& choosable, QWidget* parent)
    : FlatButton(QString(), kSetButtonColor, parent),
      file_(choosable.set.file),
      picture_(firstPictureOf(choosable.set)),
      title_(shownTitle(choosable)),
      detail_(choosable.set.isPlayable() ? countsCaption(choosable.set.counts())
                                         : unplayableReason(choosable.set.reading))
{
    // A disabled button takes no clicks; captionColor greys its letters.
    setEnabled(choosable.set.isPlayable());
    setAccessibleName(readOutName(choosable));
    setFixedWidth(kSetButtonWidth);
    // The height comes from the text wrapped at the fixed width, so a long title makes a taller
    // button.
    setFixedHeight(sizeHint().height());
}

int CardSetButton::lettersLeft() const
{
    // Without a picture the letters start at 12. With one they start at 2·12 + 64 = 88.
    return picture_.isNull() ? kSetButtonPadding : 2 * kSetButtonPadding + kPictureSide;
}

QRect CardSetButton::titleBox() const
{
    // At the fixed width of 440 with a picture, the title is 440 − 88 − 12 = 340 wide.
    return QRect(lettersLeft(), kSetButtonPadding, width() - lettersLeft() - kSetButtonPadding,
                 int(std::ceil(titleBlock().height())));
}

QRect CardSetButton::detailBox() const
{
    // QRect::bottom() is top + height − 1, so the + 1 gives the first row below the title, then
    // the gap follows.
    const int top = titleBox().bottom() + 1 + kLineGap;
    return QRect(lettersLeft(), top, width() - lettersLeft() - kSetButtonPadding,
                 int(std::ceil(detailBlock().height())));
}

const TextBlock& CardSetButton::titleBlock() const
{
    // Laid out at the fixed button width less the margins, so the result does not depend on the
    // button's current width.
    return titleCache_.get(title_, titleFont(), QSize(kSetButtonWidth - lettersLeft() - kSetButtonPadding, 0));
}

const TextBlock& CardSetButton::detailBlock() const
{
    return detailCache_.get(detail_, detailFont(), QSize(kSetButtonWidth - lettersLeft() - kSetButtonPadding, 0));
}

QSize CardSetButton::sizeHint() const
{
    const int letters = int(std::ceil(titleBlock().height())) + kLineGap + int(std::ceil(detailBlock().height()));
    // Title 30 and detail 17 give 30 + 4 + 17 = 51. With a picture the height is 24 + max(51, 64)
    // = 88; without one it is 24 + 51 = 75.
    const int height = 2 * kSetButtonPadding + std::max(letters, picture_.isNull() ? 0 : kPictureSide);
    return QSize(kSetButtonWidth, height);
}

QRect CardSetButton::pictureBox() const
{
    // The picture sits in the left column, which runs the button's full height less the padding.
    return pictureRect(picture_.size(), QRect(kSetButtonPadding, kSetButtonPadding, kPictureSide,
                                              height() - 2 * kSetButtonPadding), 0);
}

void CardSetButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintButton(painter);
    // A pressed button's letters sink with it.
    const int sunk = isSunk() ? 1 : 0;
    painter.setPen(captionColor());
    if (!picture_.isNull())
        painter.drawImage(pictureBox().translated(sunk, sunk), picture_);
    titleBlock().draw(painter, titleBox().translated(sunk, sunk), Placement::Top);
    detailBlock().draw(painter, detailBox().translated(sunk, sunk), Placement::Top);
    // The keyboard frame is drawn last, over the picture and letters.
    paintKeyboardFrame(painter);
}

QColor CardSetButton::captionColor() const
{
    // Disabled letters use a dark grey instead of the base class's colour.
    return isEnabled() ? FlatButton::captionColor() : kGreyedLetters;
}

CardSetChooser::CardSetChooser(const std::vector<ListedCardSet>& sets, QWidget* parent,
                               const std::vector<CardSetFolder>& folderPlaces)
    : QDialog(parent)
{
    setWindowTitle(chooserCaption());
    auto* heading = new Label(headingText(), Alignment::Centred, this);
    heading->setObjectName(QStringLiteral("headingLabel"));
    heading->setFont(gameFont(kPGothic, 18, true));
    heading->setFixedHeight(40);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("setList"));
    // The sets' buttons take the keyboard; the list itself need not.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list widget takes the scroll area's width; with the horizontal bar off, the list only
    // ever scrolls up and down.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(createSetList(setsToChoose(sets, folderPlaces)));

    auto* column = new QVBoxLayout(this);
    column->addWidget(heading);
    // The stretch factor gives the list all the spare height between the heading and the row.
    column->addWidget(scrollArea_, 1);
    column->addWidget(createBottomRow());
    setFixedSize(kChooserSize);
    // Must come after createBottomRow(), because it may fall back to otherFileButton_, which is
    // null until then.
    focusFirstChoice();
    new KeyboardUse(*this);
}

QWidget* CardSetChooser::createSetList(const std::vector<ChoosableSet>& sets)
{
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // With no sets, a label says so, and the keyboard goes to the other-file button.
    if (sets.empty()) {
        auto* none = new Label(noSetsText(), Alignment::Centred, list);
        none->setObjectName(QStringLiteral("noSetsLabel"));
        none->setFont(detailFont());
        column->addWidget(none);
    }
    for (const ChoosableSet& set : sets) {
        auto* button = new CardSetButton(set, list);
        button->setObjectName(QStringLiteral("setButton"));
        // The button's file is read when it is clicked.
        connect(button, &QPushButton::clicked, this, [this, button] { choose(button->file()); });
        column->addWidget(button);
    }
    return list;
}

QWidget* CardSetChooser::createBottomRow()
{
    // Qualified because the member createBottomRow hides the free function of the same name.
    QWidget* row = numorika::createBottomRow(*this, {otherFileCaption(), otherFileName(), "otherFileButton", 200});
    otherFileButton_ = moreChoicesButton(*row);
    connect(otherFileButton_, &QPushButton::clicked, this, &CardSetChooser::askForOtherFile);
    return row;
}

std::vector<CardSetButton*> CardSetChooser::setButtons() const
{
    std::vector<CardSetButton*> buttons;
    // Only the set buttons are direct children of the list widget, and they are created, and so
    // returned, in listing order.
    for (auto* button : scrollArea_->widget()->findChildren<CardSetButton*>(Qt::FindDirectChildrenOnly))
        buttons.push_back(button);
    return buttons;
}

// Where Enter goes at first: the first set a game can be played with, or
// else the way to another file.
void CardSetChooser::focusFirstChoice()
{
    for (CardSetButton* button : setButtons()) {
        if (button->isEnabled()) {
            button->setFocus();
            return;
        }
    }
    // Reached when no set is enabled, including an empty list.
    otherFileButton_->setFocus();
}

void CardSetChooser::choose(const std::filesystem::path& file)
{
    // Stored before accept(), so it is there when exec() returns.
    chosen_ = file;
    accept();
}

void CardSetChooser::askForOtherFile()
{
    otherFileAsked_ = true;
    accept();
}

}  // namespace numorika
