#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// One of 32 groups that physics queries and collisions tell apart. The game names its own.
enum class Layer : std::uint8_t { Default = 0 };

class LayerMask {
public:
    constexpr LayerMask() = default;  ///< No layer.
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= Bit(layer);
    }

    static constexpr LayerMask All() { return ~LayerMask{}; }

    constexpr bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }
    constexpr bool Shares(LayerMask other) const { return (bits & other.bits) != 0; }
    constexpr void Add(Layer layer) { bits |= Bit(layer); }

    /// Every layer but these.
    constexpr LayerMask operator~() const {
        LayerMask others;
        others.bits = ~bits;
        return others;
    }

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<unsigned>(layer); }

    std::uint32_t bits = 0;
};

}  // namespace engine
