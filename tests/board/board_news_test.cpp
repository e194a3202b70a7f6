// What a screen reader's user is told of the board, made from the Board
// alone: each card turned by its place and face and how its turn went,
// the faces left out while the game's voice says them, the win and whose
// turn it is after a pause, the clock.
#include "board/board_news.h"
#include "board_fakes.h"

#include <gtest/gtest.h>

#include <string>

namespace numorika {
namespace {

// A board of eight cards dealt, for players taking turns.
struct NewsRig : testing::BoardFixture {
    explicit NewsRig(int players = 1)
    {
        open(testing::cardSetOf({"いぬ", "いぬ", "ねこ", "ねこ", "犬《いぬ》", "犬《いぬ》", "うし", "うし"}), 8);
        board.setPlayers(players);
        board.deal();
    }
    // The slots of each pair of the deal.
    std::pair<int, int> pairOf(const std::string& face) const
    {
        std::vector<int> slots;
        for (int i = 0; i < 8; ++i)
            if (board.face(i).text == face)
                slots.push_back(i);
        return {slots.at(0), slots.at(1)};
    }
    News turn(int slot, bool voiceSaysFaces = false)
    {
        board.turnCard(slot);
        return turnedCardsNews(board, board.takeTurnedCards(), voiceSaysFaces);
    }
};

std::string place(int slot) { return std::to_string(slot + 1) + "まいめ　"; }

TEST(BoardNews, ACardIsNamedByItsPlaceAndWhatItShowsAsRead)
{
    testing::BoardFixture laidOut;
    laidOut.open(testing::cardSetOf({"いぬ", "いぬ", "ねこ", "ねこ", "犬《いぬ》", "犬《いぬ》", "うし", "うし"}), 8);
    // Before the deal the cards lie face up in the set's order.
    EXPECT_EQ(cardName(2, laidOut.board.slot(2)), "3まいめ　ねこ");
    EXPECT_EQ(cardName(4, laidOut.board.slot(4)), "5まいめ　いぬ");

    NewsRig rig;
    const int kanji = rig.pairOf("犬《いぬ》").first;
    EXPECT_EQ(cardName(kanji, rig.board.slot(kanji)), place(kanji) + "うら");
    rig.turn(kanji);
    EXPECT_EQ(cardName(kanji, rig.board.slot(kanji)), place(kanji) + "いぬ");
}

// A screen reader's voice reads no kanji: a card that shows kanji without a
// reading is named as the dictionary reads it, once the board is given one.
TEST(BoardNews, KanjiWithoutAReadingAreNamedAsTheDictionaryReadsThem)
{
    const CardSet cards = testing::cardSetOf({"犬", "いぬ", "大きい 猫", "ねこ", "｜子犬《こいぬ》", "こいぬ", "うし", "牛"});
    testing::BoardFixture asWritten;
    asWritten.open(cards, 8);
    EXPECT_EQ(cardName(0, asWritten.board.slot(0)), "1まいめ　犬");

    testing::BoardFixture read(1, &japaneseWords());
    read.open(cards, 8);
    EXPECT_EQ(cardName(0, read.board.slot(0)), "1まいめ　いぬ");
    EXPECT_EQ(cardName(2, read.board.slot(2)), "3まいめ　おおきい ねこ");
    EXPECT_EQ(cardName(4, read.board.slot(4)), "5まいめ　こいぬ") << "the teacher's reading stays";
    EXPECT_EQ(cardName(7, read.board.slot(7)), "8まいめ　うし");
}

struct TurnCase {
    const char* name;
    bool voiceSaysFaces;
    bool secondMatches;
    // What is said of the first card and of the second; "" for nothing.
    const char* first;
    const char* secondOutcome;
};

class TurnedCards : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedCards, TellEachCardAndHowTheTurnWent)
{
    const TurnCase& c = GetParam();
    NewsRig rig;
    const auto [dog, otherDog] = rig.pairOf("いぬ");
    const int second = c.secondMatches ? otherDog : rig.pairOf("ねこ").first;
    const std::string secondFace = c.secondMatches ? "いぬ" : "ねこ";

    const News first = rig.turn(dog, c.voiceSaysFaces);
    if (std::string(c.first).empty())
        EXPECT_TRUE(first.empty());
    else
        EXPECT_EQ(first, News{place(dog) + c.first});

    const News then = rig.turn(second, c.voiceSaysFaces);
    const std::string facePart = c.voiceSaysFaces ? "" : place(second) + secondFace + "。";
    EXPECT_EQ(then, News{facePart + c.secondOutcome});
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedCards,
    ::testing::Values(TurnCase{"Pair", false, true, "いぬ", "そろった！"},
                      TurnCase{"Miss", false, false, "いぬ", "ざんねん"},
                      TurnCase{"PairWhileTheVoiceSaysFaces", true, true, "", "そろった！"},
                      TurnCase{"MissWhileTheVoiceSaysFaces", true, false, "", "ざんねん"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardNews, CardsTurnedTogetherAreToldInTheOrderTheyTurned)
{
    NewsRig rig;
    const auto [cat, otherCat] = rig.pairOf("ねこ");
    rig.board.turnCard(cat);
    rig.board.turnCard(otherCat);
    EXPECT_EQ(turnedCardsNews(rig.board, rig.board.takeTurnedCards(), false),
              (News{place(cat) + "ねこ", place(otherCat) + "ねこ。そろった！"}));
}

TEST(BoardNews, AFaceWithReadingsIsToldAsRead)
{
    NewsRig rig;
    const int kanji = rig.pairOf("犬《いぬ》").first;
    EXPECT_EQ(rig.turn(kanji), News{place(kanji) + "いぬ"});
}

struct PauseCase {
    const char* name;
    int players;
    bool miss;
    const char* said;
};

class PauseEnd : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseEnd, TellsWhoseTurnItIsNowAfterAMissOfSeveral)
{
    const PauseCase& c = GetParam();
    NewsRig rig(c.players);
    const auto [dog, otherDog] = rig.pairOf("いぬ");
    rig.turn(dog);
    rig.turn(c.miss ? rig.pairOf("ねこ").first : otherDog);
    const BeforePauseEnd before = BeforePauseEnd::of(rig.board);
    rig.board.endPause();
    const News said = pauseEndNews(rig.board, before, {"たろう", "はな", "", ""});
    EXPECT_EQ(said, std::string(c.said).empty() ? News{} : News{c.said});
}

INSTANTIATE_TEST_SUITE_P(Pauses, PauseEnd,
                         ::testing::Values(PauseCase{"MissOfTwo", 2, true, "つぎは　はな"},
                                           PauseCase{"PairOfTwoKeepsTheTurn", 2, false, ""},
                                           PauseCase{"MissOfOne", 1, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardNews, TheLastPairTellsTheWinWithItsSeconds)
{
    NewsRig rig(2);
    rig.clock.now += 45.5;
    for (const std::string face : {"いぬ", "ねこ", "犬《いぬ》", "うし"}) {
        const auto [first, second] = rig.pairOf(face);
        rig.turn(first);
        rig.turn(second);
        const BeforePauseEnd before = BeforePauseEnd::of(rig.board);
        rig.board.endPause();
        const News said = pauseEndNews(rig.board, before, {"", "", "", ""});
        EXPECT_EQ(said, face == "うし" ? News{"やったね！　45びょう"} : News{}) << face;
    }
    // Once won, the next pause's end tells the win no more.
    EXPECT_TRUE(pauseEndNews(rig.board, BeforePauseEnd::of(rig.board), {}).empty());
}

TEST(BoardNews, TheClockIsToldInSeconds)
{
    EXPECT_EQ(clockNews("12"), "12びょう");
}

// Made ahead for a voice: how a turn went, and each one's turn when several
// play.
TEST(BoardNews, TheRecurringNewsAreTheOutcomesAndEachPlayersTurn)
{
    const CalledNames names{"たろう", "はな", "うさぎさん", "くまさん"};
    EXPECT_EQ(recurringNews(1, names), (News{"そろった！", "ざんねん"}));
    EXPECT_EQ(recurringNews(3, names), (News{"そろった！", "ざんねん", "つぎは　たろう", "つぎは　はな", "つぎは　うさぎさん"}));
}

// Where the game is, told by key, after the pairs given were found (and the
// misses, which pass the turn among several).
struct StateCase {
    const char* name;
    int players;
    std::vector<std::string> pairsFound;
    int misses;
    const char* told;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class GameState : public ::testing::TestWithParam<StateCase> {};

TEST_P(GameState, TellsWhoseTurnEachOnesPairsAndTheClock)
{
    const StateCase& c = GetParam();
    NewsRig rig(c.players);
    rig.clock.now += 12.5;
    const auto endTurn = [&rig] {
        rig.board.endPause();
        rig.board.tick();
    };
    for (int miss = 0; miss < c.misses; ++miss) {
        rig.turn(rig.pairOf("いぬ").first);
        rig.turn(rig.pairOf("ねこ").first);
        endTurn();
    }
    for (const std::string& face : c.pairsFound) {
        rig.turn(rig.pairOf(face).first);
        rig.turn(rig.pairOf(face).second);
        endTurn();
    }
    rig.board.tick();
    EXPECT_EQ(stateNews(rig.board, {"たろう", "はな", "うさぎさん", ""}), c.told);
}

INSTANTIATE_TEST_SUITE_P(
    States, GameState,
    ::testing::Values(
        StateCase{"OnePlayerAtTheStart", 1, {}, 0, "0くみ　そろった。12びょう"},
        StateCase{"OnePlayerAfterAPairAndAMiss", 1, {"ねこ"}, 1, "1くみ　そろった。12びょう"},
        StateCase{"OnePlayerAfterTheWin", 1, {"いぬ", "ねこ", "犬《いぬ》", "うし"}, 0,
                  "おわり。4くみ　そろった。12びょう"},
        StateCase{"TwoPlayersTheSecondAfterAMiss", 2, {"うし"}, 1, "つぎは　はな。たろう　0くみ、はな　1くみ。12びょう"},
        StateCase{"ThreePlayersTheFirstPlaysOn", 3, {"いぬ", "ねこ"}, 0,
                  "つぎは　たろう。たろう　2くみ、はな　0くみ、うさぎさん　0くみ。12びょう"},
        StateCase{"TwoPlayersAfterTheWin", 2, {"いぬ", "ねこ", "犬《いぬ》", "うし"}, 1,
                  "おわり。たろう　0くみ、はな　4くみ。12びょう"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numorika
