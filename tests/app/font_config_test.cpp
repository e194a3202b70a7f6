/*
 * Checks that the game's own fontconfig file replaces the system set-up only when it fully can.
 * `fontFoldersIn` is checked alone on config text. The `GameFontConfig` fixture writes config
 * files into a scratch folder and calls `useGameFontConfig`. Afterwards it reads fontconfig's
 * current set-up through `fontFoldersOf` and `filesReadFor`, and reads the `FONTCONFIG_FILE`
 * variable. Guards put fontconfig's current set-up and both fontconfig variables back as they were
 * after each test, so tests in the same process do not see each other's changes.
 */
#include "app/font_config.h"

#include "environment_guard.h"
#include "temp_files.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace numorika {
namespace {

using testing::EnvironmentGuard;
using testing::TempDir;

TEST(FontConfig, FindsEveryFolderNamed)
{
    struct Case {
        const char* config;
        std::vector<std::filesystem::path> folders;
    };
    const Case cases[] = {
        {"<fontconfig></fontconfig>", {}},
        {"<fontconfig><dir>/a/b</dir></fontconfig>", {"/a/b"}},
        {"<dir>/a</dir>\n  <cachedir>/c</cachedir>\n  <dir>/b c</dir>", {"/a", "/b c"}},
        // An element left open names nothing.
        {"<dir>/a</dir><dir>/b", {"/a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fontFoldersIn(c.config), c.folders) << c.config;
}

// Fontconfig's set-up for this process, put back as it was when the test is
// done: the other tests in the process draw text with it.
class CurrentFontConfigGuard {
public:
    // `FcConfigReference(nullptr)` takes a reference to the current config. The destructor makes
    // that config current again, then drops the reference taken here.
    CurrentFontConfigGuard() : saved_(FcConfigReference(nullptr)) {}
    ~CurrentFontConfigGuard()
    {
        FcConfigSetCurrent(saved_);
        FcConfigDestroy(saved_);
    }
    // A copy would drop the one saved reference twice.
    CurrentFontConfigGuard(const CurrentFontConfigGuard&) = delete;
    CurrentFontConfigGuard& operator=(const CurrentFontConfigGuard&) = delete;

private:
    FcConfig* saved_;
};

std::vector<std::filesystem::path> fontFoldersOf(FcConfig* config)
{
    std::vector<std::filesystem::path> folders;
    // The list from `FcConfigGetFontDirs` must be released with `FcStrListDone` once walked, even
    // when it is empty.
    FcStrList* list = FcConfigGetFontDirs(config);
    while (const FcChar8* folder = FcStrListNext(list))
        folders.emplace_back(reinterpret_cast<const char*>(folder));
    FcStrListDone(list);
    return folders;
}

// Every set-up file fontconfig has read for config, rules applied or not.
std::vector<std::filesystem::path> filesReadFor(FcConfig* config)
{
    std::vector<std::filesystem::path> files;
    FcConfigFileInfoIter file;
    // Init places the iterator on the first file, so the body runs before the first Next. The name
    // and description are handed to the caller and freed here after copying.
    FcConfigFileInfoIterInit(config, &file);
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcFalse;
        if (FcConfigFileInfoIterGet(config, &file, &name, &description, &enabled)) {
            files.emplace_back(reinterpret_cast<const char*>(name));
            FcStrFree(name);
            FcStrFree(description);
        }
    } while (FcConfigFileInfoIterNext(config, &file));
    return files;
}

class GameFontConfig : public ::testing::Test {
protected:
    // Writes one dir element per folder given; an empty list gives a file that names no font
    // folder.
    std::filesystem::path writeConfig(const std::vector<std::filesystem::path>& folders)
    {
        const std::filesystem::path file = dir_.path() / "fonts.conf";
        std::ofstream out(file);
        out << "<fontconfig>\n";
        for (const std::filesystem::path& folder : folders)
            out << "  <dir>" << folder.string() << "</dir>\n";
        // Every written file also names a cache folder, after the dir lines.
        out << "  <cachedir>/nowhere</cachedir>\n</fontconfig>\n";
        return file;
    }
    std::filesystem::path folder(const char* name)
    {
        std::filesystem::create_directory(dir_.path() / name);
        return dir_.path() / name;
    }
    // An unset variable reads as the empty string, so tests can compare against "".
    static std::string chosenFile()
    {
        const char* chosen = std::getenv("FONTCONFIG_FILE");
        return chosen ? chosen : "";
    }

    TempDir dir_;
    CurrentFontConfigGuard current_;
    // Both variables are held unset for the test and restored after it. Tests then start with no
    // player set-up that would make `useGameFontConfig` refuse.
    EnvironmentGuard noFile_{"FONTCONFIG_FILE", std::nullopt};
    EnvironmentGuard noPath_{"FONTCONFIG_PATH", std::nullopt};
};

TEST_F(GameFontConfig, UsedWhenEveryFolderIsThere)
{
    const std::filesystem::path noto = folder("noto");
    const std::filesystem::path reggae = folder("reggae");
    const std::filesystem::path config = writeConfig({noto, reggae});
    // On success the game's file is both named in `FONTCONFIG_FILE` and already loaded as the
    // current config.
    EXPECT_TRUE(useGameFontConfig(config));
    EXPECT_EQ(chosenFile(), config.string());
    // Made fontconfig's set-up at once, its own file the only one read: not
    // the system's rule files besides, as fontconfig's own first start reads.
    FcConfig* current = FcConfigGetCurrent();
    EXPECT_EQ(fontFoldersOf(current), (std::vector{noto, reggae}));
    // The file read is compared in canonical form, so the scratch path must resolve the way
    // fontconfig reports it.
    EXPECT_EQ(filesReadFor(current), std::vector{std::filesystem::canonical(config)});
}

TEST_F(GameFontConfig, SystemSetUpKeptWhenTheGamesCannotStandIn)
{
    // A folder gone since the build, a file naming no folder, no file.
    const std::filesystem::path withGoneFolder = writeConfig({folder("noto"), dir_.path() / "gone"});
    // The three failing files below share one folder, `fonts.conf`, each `writeConfig` overwriting
    // the last.
    EXPECT_FALSE(useGameFontConfig(withGoneFolder));
    const std::filesystem::path withoutFolders = writeConfig({});
    EXPECT_FALSE(useGameFontConfig(withoutFolders));
    EXPECT_FALSE(useGameFontConfig(dir_.path() / "missing.conf"));
    // A file fontconfig cannot read, though its folders are there.
    const std::filesystem::path broken = dir_.path() / "broken.conf";
    // The unclosed match element makes the file unreadable even though its dir element names a
    // real folder.
    std::ofstream(broken) << "<fontconfig><dir>" << folder("noto").string() << "</dir><match>";
    EXPECT_FALSE(useGameFontConfig(broken));
    // After every refusal above, `FONTCONFIG_FILE` is still unset.
    EXPECT_EQ(chosenFile(), "");
}

TEST_F(GameFontConfig, PlayersOwnSetUpWins)
{
    const std::filesystem::path config = writeConfig({folder("noto")});
    // Either variable alone, set by the player, makes the game keep away. The variable's value is
    // left as the player set it.
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"}) {
        EnvironmentGuard own(variable, "/home/player/fonts");
        EXPECT_FALSE(useGameFontConfig(config)) << variable;
        EXPECT_STREQ(std::getenv(variable), "/home/player/fonts");
    }
    EXPECT_EQ(chosenFile(), "");
}

}  // namespace
}  // namespace numorika
