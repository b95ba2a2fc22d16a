// A scene that only shows the engine at work in a real window, and logs what it hears.
// Usage: engine_demo DATA_FOLDER

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Logs the events and changes of input it is told about, and owns the listeners of the scene's
// button and field, which end with it.
class Witness final : public Component {
public:
    // Counts from zero in this run; the button's listener in BuildScene raises it.
    int clicks = 0;

private:
    PreferenceStore& Preferences() const { return GetWorld().Service<PreferenceStore>(); }

    // Shows the count that OnAppQuit stored in the run before, so two runs with one data folder
    // show that preferences last.
    void OnStart() override { log::Info("started after {} clicks", Preferences().GetInt("clicks")); }

    void OnUpdate(float) override {
        const Input& input = GetWorld().Use<Input>();
        Report(walking, fmt::format("walking {}", input.KeyHeld(Key::W)));
        Report(screen, fmt::format("screen {}x{}", input.ScreenSize().x, input.ScreenSize().y));
        // A frame late, because the window turns text input on between frames.
        Report(typing, fmt::format("typing {}", std::exchange(wantedText, input.WantsText())));
    }

    // Stores the new text and logs it only if it differs from the old, so a key held for 100
    // frames gives one line. The stored texts start empty, so the first frame logs each value
    // once.
    static void Report(std::string& last, const std::string& now) {
        if (std::exchange(last, now) != now) log::Info("{}", now);
    }

    void OnAppFocus(bool focused) override { log::Info("focused {}", focused); }
    void OnAppPause(bool paused) override { log::Info("paused {}", paused); }
    void OnDestroy() override { log::Info("destroyed"); }

    void OnAppQuit() override {
        log::Info("quitting");
        // Replaces the stored count with this run's clicks; it does not add to it.
        Preferences().SetInt("clicks", clicks);
    }

    std::string walking, screen, typing;
    bool wantedText = false;
};

/// A blue sky with a red button in its top left corner, which turns green, and a field in the middle.
void BuildScene(SceneObject& scene) {
    Witness& witness = scene.AddChild("Witness").Add<Witness>();
    scene.AddChild("Camera").Add<Camera>().background = Rgb(0x0000FF);
    SceneObject& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();

    // Half of the 300 by 200 size, to the right and down, which puts the button's edges in the
    // corner when its position is its centre.
    SceneObject& button = canvas.AddChild("Button", {150, -100, 0});
    button.Add<Rect>(anchor::kTopLeft, Vec2{300, 200});
    Image& face = button.Add<Image>(Rgb(0xFF0000));
    // The lambda refers to the image and the witness themselves, not to locals of BuildScene, so
    // it may run after the function has returned.
    button.Add<Button>().onClick.Add(witness, [&] {
        face.color = Rgb(0x00FF00);
        log::Info("click {}", ++witness.clicks);
    });

    SceneObject& box = canvas.AddChild("Field");
    box.Add<Rect>(anchor::kCentre, Vec2{500, 100});
    box.Add<Image>(kBlack);
    InputField& field = box.Add<InputField>();
    field.label = box.AddChild("Label").Add<Text>();
    field.onSubmit.Add(witness, [](const std::string& text) { log::Info("submitted '{}'", text); });
}

}  // namespace

int main(int argc, char** argv) {
    return ExitStatusOf([&] {
        // Thrown inside the lambda, so a wrong call leaves through ExitStatusOf like other errors.
        if (argc != 2) throw std::invalid_argument("Usage: engine_demo DATA_FOLDER");
        const Application demo{
            .window = {.title = "Demo", .size = {640, 360}},
            .dataFolder = argv[1],
            .icon = "images/window_icon.png",
            .soundFolder = "sounds",
        };
        demo.Run([](World& world) {
            // The scene is registered first because LoadScene finds it by this name.
            world.RegisterScene("Demo", BuildScene);
            world.LoadScene("Demo");
        });
    });
}
