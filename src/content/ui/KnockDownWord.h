#pragma once

#include <string>
#include <vector>

#include "content/Prelude.h"

namespace content {

/// Says, on the level's notice, what knocked the player down and which of the carried gizmits fell.
class KnockDownWord final : public Component {
public:
    enum class Blow { Wave, Rival, Monster };

    static std::string Saying(Blow blow, const std::vector<std::string>& dropped);

private:
    void OnLateUpdate(float dt) override;
    Blow BlowFrom(Vec3 hitFrom) const;

    bool wasDown = false;
};

}  // namespace content
