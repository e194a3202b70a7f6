// The sound cues: which file each cue plays, and where it is looked for.
#include "board_fakes.h"
#include "services/current_directory.h"
#include "sound/sound_cues.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace numorika {
namespace {

using ::testing::ElementsAre;

TEST(SoundCues, PathIsTheCurrentDirectoryAndTheCueFile)
{
    EXPECT_EQ(cuePath(Cue::CardTurned, "/games"), "/games/snd011.wav");
    EXPECT_EQ(cuePath(Cue::PairFound, "/games"), "/games/snd031.wav");
    EXPECT_EQ(cuePath(Cue::KeepGoing, "/games"), "/games/がんばれ.wav");
    EXPECT_EQ(cuePath(Cue::AllFound, "/games"), "/games/やったね.wav");

    // Taken anew for every cue.
    const auto before = std::filesystem::current_path();
    testing::RecordingSound sound;
    CuePlayer player(sound);
    std::filesystem::current_path("/tmp");
    player.play(Cue::PairFound);
    std::filesystem::current_path("/");
    player.play(Cue::PairFound);
    std::filesystem::current_path(before);
    EXPECT_THAT(sound.played, ElementsAre("/tmp/snd031.wav", "/snd031.wav"));
}

// The tick goes with its card at once, under the card's words; every other
// cue is heard after the words, never over them.
TEST(SoundCues, OnlyTheCardsTickGoesOverTheWords)
{
    const struct {
        Cue cue;
        bool afterWords;
    } cases[] = {
        {Cue::CardTurned, false},
        {Cue::PairFound, true},
        {Cue::KeepGoing, true},
        {Cue::AllFound, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cueFileLiteral(c.cue));
        testing::RecordingSound sound;
        CuePlayer player(sound);
        player.play(c.cue);
        EXPECT_EQ(waitsForWords(c.cue), c.afterWords);
        EXPECT_EQ(sound.played.size(), 1u);
        EXPECT_EQ(sound.afterWords.size(), c.afterWords ? 1u : 0u);
    }
}

// The folder the game is in can be removed while it runs, or before its
// first cue: the cue then names only its file, which the sound output
// takes from the game's own sounds.
TEST(SoundCues, AFolderRemovedUnderTheGameLeavesTheBareFileName)
{
    testing::RecordingSound sound;
    CuePlayer player(sound);
    testing::TempDir dir;
    testing::InDirectory here(dir.path());
    std::filesystem::remove(dir.path());

    EXPECT_EQ(currentDirectory(), std::nullopt);
    player.play(Cue::AllFound);
    EXPECT_THAT(sound.played, ElementsAre("やったね.wav"));
}

}  // namespace
}  // namespace numorika
