/*
 * Runs the demo and the game as real processes and judges them by their output, their exit status
 * and pixels of a screenshot. The fixture gives a test its own display, data folder and running
 * demo, and input goes in through xdotool. WaitFor searches onward from its last match, so the
 * order of the waits is also the order in which the texts must appear. The Executable tests use no
 * Desktop and set the environment themselves.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/ui/Ui.h"
#include "window/Desktop.h"

namespace test {
namespace {

using engine::Rgb;
using testing::HasSubstr;

class EngineWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.WaitFor("screen 640x360"));
        // A button takes no press in its first moment on the screen.
        std::this_thread::sleep_for(std::chrono::duration<float>(2 * engine::Ui::kSettleSeconds));
    }

    void TearDown() override {
        if (HasFailure()) std::puts(demo.Output().c_str());
    }

    // Polls, because the demo draws in its own time and a screenshot right after an input may
    // still show the old frame.
    bool Shows(int x, int y, engine::Color color) const {
        return Eventually([&] { return glm::distance(desktop.Screenshot().At(x, y), color) < 0.05f; });
    }

    // The search selects the window that the following command acts on.
    void SendToWindow(const std::string& command) const { desktop.Send("search --name ^Demo$ " + command); }

    // The order of these members matters: the demo needs the display and the folder when it
    // starts, and is destroyed before them.
    const Desktop desktop{640, 360};
    const TempFolder data;
    const std::vector<std::string> command{ENGINE_DEMO_PROGRAM, data.Path()};
    Process demo = desktop.Start(command);
};

TEST_F(EngineWindowTest, DrawsAndAnswersRealKeysClicksAndTyping) {
    ASSERT_TRUE(Shows(70, 50, Rgb(0xFF0000)));
    ASSERT_TRUE(Shows(70, 310, Rgb(0x0000FF)));

    desktop.Click(70, 310);
    desktop.Send("keydown w");
    ASSERT_TRUE(demo.WaitFor("walking true"));
    desktop.Send("keyup w");
    ASSERT_TRUE(demo.WaitFor("walking false"));

    desktop.Click(70, 50);
    ASSERT_TRUE(demo.WaitFor("click 1"));
    ASSERT_TRUE(Shows(70, 50, Rgb(0x00FF00)));

    desktop.Click(320, 180);
    ASSERT_TRUE(demo.WaitFor("typing true"));
    desktop.Type("Wow 42");
    // BackSpace takes the 2 from "Wow 42", so Return submits "Wow 4".
    desktop.Send("key BackSpace Return");
    ASSERT_TRUE(demo.WaitFor("submitted 'Wow 4'"));

    SendToWindow("windowsize 320 180");
    ASSERT_TRUE(demo.WaitFor("screen 320x180"));
    ASSERT_TRUE(Shows(100, 20, Rgb(0x0000FF)));
}

TEST_F(EngineWindowTest, ASignalQuitsInOrderAndTheNextRunFindsWhatWasSaved) {
    desktop.Click(70, 50);
    ASSERT_TRUE(demo.WaitFor("click 1"));
    demo.Signal(SIGTERM);
    EXPECT_TRUE(demo.WaitFor("quitting") && demo.WaitFor("destroyed"));
    // A program killed by the signal would give 128 + 15 = 143, so 0 shows that it handled SIGTERM
    // and ended by itself.
    ASSERT_EQ(demo.ExitStatus(), 0);

    // The same command means the same data folder, and the first run has ended by now, so its one
    // click is there to be found.
    Process next = desktop.Start(command);
    ASSERT_TRUE(next.WaitFor("started after 1 clicks"));
    next.Signal(SIGINT);
    EXPECT_TRUE(next.WaitFor("quitting"));
    EXPECT_EQ(next.ExitStatus(), 0);
}

TEST_F(EngineWindowTest, MinimisingPausesAndReleasesTheKeys) {
    desktop.Send("keydown w");
    ASSERT_TRUE(demo.WaitFor("walking true"));
    SendToWindow("windowunmap");
    ASSERT_TRUE(demo.WaitFor("focused false") && demo.WaitFor("paused true"));
    // The key goes up while the window is unmapped, yet the log must still tell, after the pause,
    // that the walk is over.
    desktop.Send("keyup w");
    SendToWindow("windowmap");
    ASSERT_TRUE(demo.WaitFor("paused false") && demo.WaitFor("walking false"));

    // A paused program must answer a signal too.
    SendToWindow("windowunmap");
    ASSERT_TRUE(demo.WaitFor("paused true"));
    demo.Signal(SIGTERM);
    EXPECT_TRUE(demo.WaitFor("quitting"));
}

/// The game must end at once, with one line that holds `reason`.
void ExpectRefusal(Process game, const std::string& reason) {
    // ExitStatus waits for the end, so the output read below is complete.
    EXPECT_EQ(game.ExitStatus(), 1);
    EXPECT_THAT(game.Output(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

TEST_F(EngineWindowTest, ASecondGameOnTheSameFolderIsRefused) {
    ExpectRefusal(desktop.Start({GIZMITS_PROGRAM, "--data-dir", data.Path()}),
                  "already using the data folder");
    // The refused game must leave the running demo working.
    desktop.Click(70, 50);
    EXPECT_TRUE(demo.WaitFor("click 1"));
}

TEST(Executable, SaysInOneLineWhyItCannotRun) {
    const TempFolder data;
    const auto start = [&](const char* option, const std::string& driver = "SDL_VIDEODRIVER") {
        // A bare name removes the variable, so by default the game finds no display at all; a
        // driver with "=" sets one instead.
        return Process{{GIZMITS_PROGRAM, "--data-dir", data.Path(), option},
                       {"DISPLAY", "WAYLAND_DISPLAY", driver}};
    };
    ExpectRefusal(start("--size=640x360"), "no display");
    ExpectRefusal(start("--size=640x360", "SDL_VIDEODRIVER=dummy"), "OpenGL ES 3");
    // In turn: no numbers, zeros, a third part, and a width too large for 32 bits.
    for (const char* size : {"--size=big", "--size=0x0", "--size=640x360x2", "--size=99999999999x400"}) {
        ExpectRefusal(start(size), "--size must be");
    }
    ExpectRefusal(start("--fly"), "--fly");

    ExpectRefusal(Process{{GIZMITS_PROGRAM, "--data-dir", data.Path()},
                          {"DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY=gone"}},
                  "no display");

    Process help = start("--help");
    EXPECT_EQ(help.ExitStatus(), 0);
    EXPECT_THAT(help.Output(), HasSubstr("--data-dir"));
}

TEST(Executable, PlaysOnWithoutASoundCardAndSaysSoInOneLine) {
    const TempFolder data;
    Process game{{GIZMITS_PROGRAM, "--data-dir", data.Path(), "--size=320x180"},
                 {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=alsa", "AUDIODEV=no_such_card"}};
    ASSERT_TRUE(game.WaitFor("Data folder")) << game.Output();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_THAT(game.Output(), HasSubstr("no sound device"));
    // The output includes the error stream, where the ALSA library would print messages of its
    // own.
    EXPECT_THAT(game.Output(), testing::Not(HasSubstr("ALSA lib")));
}

}  // namespace
}  // namespace test
