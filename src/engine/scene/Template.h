#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;

/// Fills a fresh, sleeping object with children and components.
using Builder = std::function<void(SceneObject&)>;

/// A recipe for objects that are spawned during play. Copies are the same template, and share a pool.
class Template {
public:
    Template() = default;  ///< None.
    Template(std::string name, Builder build)
        : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;

private:
    friend class World;

    struct Recipe {
        std::string name;
        Builder build;
    };

    std::shared_ptr<const Recipe> recipe;
};

}  // namespace engine
