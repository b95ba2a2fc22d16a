#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Names a picture: `Sprite{"icons/coin"}` is the asset "images/icons/coin.png"; any other kind of file
/// is named with its extension. Cheap to copy.
class Sprite {
public:
    Sprite() = default;  ///< None, as is an empty name.
    explicit Sprite(std::string_view name)
        : name(name.empty() ? nullptr : std::make_shared<const std::string>(name)) {}

    explicit operator bool() const { return name != nullptr; }
    std::string_view Name() const { return name ? std::string_view{*name} : std::string_view{}; }

    bool operator==(const Sprite& other) const { return name == other.name || Name() == other.Name(); }

private:
    std::shared_ptr<const std::string> name;
};

}  // namespace engine
