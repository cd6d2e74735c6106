#include <algorithm>
#include <csignal>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace plinkora::app {
namespace {

using testing::HasSubstr;

// The two executables, run as a user runs them, on a machine with neither display nor sound.
class ProgramsTest : public testing::Test {
 protected:
  // Runs in the test's own folder, and keeps its data there too. A program named alone is the
  // build's; by its full path, that one.
  std::string Command(const std::filesystem::path& program, std::string_view options,
                      std::string_view environment = "") const {
    return fmt::format(
        "cd '{0}' && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
        "XDG_DATA_HOME='{0}' SDL_AUDIODRIVER=none {1} '{2}' {3}",
        folder().string(), environment, (test::BuildDir() / "bin" / program).string(), options);
  }
  void Write(const std::string& name, std::string_view text) {
    ASSERT_TRUE(WriteFile(folder() / name, text));
  }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  test::TempDir folder_;
};

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
  Write("broken.json", "{");
  Write("scene.json", R"({"app": {"firstScene": "Nowhere"}})");
  const struct {
    const char* program;
    const char* options;
    const char* complaint;
  } cases[] = {
      {"plinkora", "--bogus", "--bogus"},
      {"playtest", "--size 720", "--size"},
      {"playtest", "--size 0x10", "--size"},
      {"playtest", "--now 2026-02-30T00:00:00Z", "--now"},
      {"playtest", "--settings absent.json", "absent.json"},
      {"playtest", "--settings scene.json --settings broken.json", "broken.json"},
      {"playtest", "--settings scene.json", "Nowhere"},
      {"plinkora", "", "no display"},
  };
  for (const auto& [program, options, complaint] : cases) {
    test::ChildProcess run(Command(program, options) + " 2>&1 </dev/null");
    const std::string said = run.ReadToEnd();
    EXPECT_THAT(said, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_EQ(run.Wait(), 1);
  }
}

TEST_F(ProgramsTest, TheGameRefusesASecondCopyAndQuitsCleanlyOnASignal) {
  Write("chatty.json", R"({"logLevel": "info"})");
  const std::string command =
      Command("plinkora", "--size 180x320 --settings chatty.json 2>&1", "SDL_VIDEODRIVER=dummy");
  for (const int signal : {SIGINT, SIGTERM}) {
    test::ChildProcess game(command);
    ASSERT_NE(game.ReadLine(), "");
    EXPECT_EQ(test::ChildProcess(command + " >/dev/null 2>&1").Wait(), 1);

    game.Signal(signal);
    EXPECT_THAT(game.ReadToEnd(), HasSubstr("drew"));
    EXPECT_EQ(game.Wait(), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(folder() / "plinkora/settings.db"));
}

// Where there is no sound card, the sound library below SDL complains in eight lines of its own at
// every start. The game says once, as a warning, why it plays in silence, and keeps the library's
// lines for its log at debug. No sound card has a device of this name, so this holds on any
// machine.
TEST_F(ProgramsTest, WithoutSoundTheGameSaysWhyInOneLineAndTheSoundLibraryOnlyInItsLog) {
  Write("debug.json", R"({"logLevel": "debug"})");
  const std::string environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=none-such";
  for (const char* options : {"", "--settings debug.json"}) {
    test::ChildProcess game(
        Command("plinkora", fmt::format("--size 180x320 {} 2>&1", options), environment));
    // Up to the game's word on the sound, or the library's first line of its own.
    std::string said;
    for (std::string line;
         !line.starts_with("ALSA lib") && line.find("without sound") == std::string::npos;) {
      line = game.ReadLine();
      ASSERT_NE(line, "") << said;
      said += line + "\n";
    }
    game.Signal(SIGTERM);
    said += game.ReadToEnd();
    EXPECT_EQ(game.Wait(), 0);

    EXPECT_THAT("\n" + said, testing::Not(HasSubstr("\nALSA lib"))) << said;
    if (*options == '\0') {
      EXPECT_THAT(said, testing::StartsWith("warning: playing without sound: "));
      EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    } else {
      EXPECT_THAT(said, HasSubstr("debug: ALSA lib "));
      EXPECT_THAT(said, HasSubstr("Unknown PCM none-such\n"));
    }
  }
}

// A prefix such as /opt/plinkora is on neither PATH nor the icons' search path, so the desktop
// entry names the program and its icon in full; the entry's rules quote a path with a space.
TEST_F(ProgramsTest, TheInstalledGameStartsAsItsDesktopEntrySays) {
  Write("chatty.json", R"({"logLevel": "info"})");
  const struct {
    const char* folder;
    const char* quote;
  } prefixes[] = {{"opt-plinkora", ""}, {"opt plinkora", "\""}};
  for (const auto& [name, quote] : prefixes) {
    // By component, so that the build's own list of what it installed, which a user may keep to
    // uninstall by, is left alone.
    const std::filesystem::path prefix = folder() / name;
    test::ChildProcess install(
        fmt::format("cmake --install '{}' --component Unspecified --prefix '{}' >/dev/null",
                    test::BuildDir().string(), prefix.string()));
    ASSERT_EQ(install.Wait(), 0);
    const auto entry = ReadFile(prefix / "share/applications/plinkora.desktop");
    ASSERT_TRUE(entry);
    const std::filesystem::path program = prefix / "bin/plinkora";
    EXPECT_THAT(*entry, HasSubstr(fmt::format("\nExec={0}{1}{0}\n", quote, program.string())));
    const std::filesystem::path icon = prefix / "share/icons/hicolor/scalable/apps/plinkora.svg";
    EXPECT_THAT(*entry, HasSubstr(fmt::format("\nIcon={}\n", icon.string())));
    EXPECT_TRUE(std::filesystem::exists(icon));

    test::ChildProcess game(
        Command(program, "--size 180x320 --settings chatty.json 2>&1", "SDL_VIDEODRIVER=dummy"));
    for (std::string line; line != "info: drew the first frame";) {
      line = game.ReadLine();
      ASSERT_NE(line, "") << name;
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
  }
}

TEST_F(ProgramsTest, PlaytestAnswersEachLineAndQuitsAtTheEnd) {
  Write("script", "wait 0.5\ndance\nscreenshot shot.png");
  test::ChildProcess run(Command("playtest", "--seed 3 --now 2026-12-31T23:59:00Z <script"));
  EXPECT_EQ(run.ReadToEnd(), R"({"ok":true}
{"ok":false,"error":"unknown command \"dance\""}
{"ok":true}
)");
  EXPECT_EQ(run.Wait(), 0);
  EXPECT_TRUE(std::filesystem::exists(folder() / "shot.png"));
}

// FFmpeg would cost every start-up time and memory; it is a module that opens on the first video.
TEST_F(ProgramsTest, TheGameStartsWithoutTheVideoDecoder) {
  const auto module = test::BuildDir() / "lib/plinkora/libplinkora_video.so";
  ASSERT_TRUE(std::filesystem::exists(module));
  for (const char* program : {"plinkora", "playtest"}) {
    test::ChildProcess ldd(fmt::format("ldd '{}'", (test::BuildDir() / "bin" / program).string()));
    const std::string libraries = ldd.ReadToEnd();
    EXPECT_THAT(libraries, HasSubstr("libSDL2"));
    EXPECT_THAT(libraries, testing::Not(HasSubstr("libav"))) << program;
    EXPECT_EQ(ldd.Wait(), 0);
  }
  test::ChildProcess ldd(fmt::format("ldd '{}'", module.string()));
  EXPECT_THAT(ldd.ReadToEnd(), HasSubstr("libavcodec"));
}

}  // namespace
}  // namespace plinkora::app
