// Answers kept for texts set again: each worked out once, each text its own,
// and no more kept than the memo holds.
#include "text_layout/bounded_memo.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>

namespace numorika {
namespace {

// A memo of each text's length that counts how often it worked one out.
struct CountingMemo {
    explicit CountingMemo(qsizetype capacity) : memo(capacity) {}

    qsizetype lengthOf(const QString& text)
    {
        return memo.get(text, [&] {
            ++workedOut[text];
            return text.size();
        });
    }

    BoundedMemo<QString, qsizetype> memo;
    std::map<QString, int> workedOut;
};

TEST(BoundedMemo, WorksOutEachKeyOnceAndAnswersItsOwn)
{
    CountingMemo memo(8);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(memo.lengthOf("ねこ"), 2);
        EXPECT_EQ(memo.lengthOf("ひよこ"), 3);
        EXPECT_EQ(memo.lengthOf(""), 0);
    }
    EXPECT_EQ(memo.workedOut, (std::map<QString, int>{{"", 1}, {"ねこ", 1}, {"ひよこ", 1}}));
}

TEST(BoundedMemo, StartsAfreshWhenFullAndKeepsAnsweringRight)
{
    CountingMemo memo(2);
    memo.lengthOf("a");
    memo.lengthOf("bb");
    EXPECT_EQ(memo.lengthOf("ccc"), 3);  // full: the first two are let go
    EXPECT_EQ(memo.lengthOf("a"), 1);
    EXPECT_EQ(memo.workedOut["a"], 2);
    EXPECT_EQ(memo.workedOut["ccc"], 1);
}

}  // namespace
}  // namespace numorika
