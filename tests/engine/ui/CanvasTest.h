#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "support/InputDriver.h"
#include "support/WorldTest.h"

namespace engine {

/// A world with one empty screen canvas.
class CanvasTest : public test::WorldTest {
protected:
    /// A new object of `size`, `offset` from the centre of `parent`.
    static SceneObject& Place(SceneObject& parent, std::string name, Vec2 offset = {},
                              Vec2 size = {200, 100}) {
        SceneObject& object = parent.AddChild(std::move(name), {offset, 0});
        object.Add<Rect>(anchor::kCentre, size);
        return object;
    }

    SceneObject& NewCanvas(std::string name, int sortOrder = 0) {
        return NewObject(std::move(name)).Add<Canvas>(Canvas::Space::Screen, sortOrder).Object();
    }

    /// A hidden canvas that blocks the whole screen when it is shown.
    SceneObject& NewDialog() {
        SceneObject& dialog = NewCanvas("Dialog", 1);
        dialog.Add<Image>(kBlack).blocksTouches = true;
        dialog.SetActive(false);
        return dialog;
    }

    Input& input = world.Use<Input>();
    Ui& ui = world.Use<Ui>();
    test::InputDriver player{world};
    SceneObject& hud = NewCanvas("Hud");
};

}  // namespace engine
