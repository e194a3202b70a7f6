// The dialogs Qt lends the game: they speak the children's language.
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace numorika {
namespace {

TEST(QtDialogs, SpeakJapanese)
{
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "開く(&O)");
}

}  // namespace
}  // namespace numorika
