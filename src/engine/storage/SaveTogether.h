#pragma once

namespace engine {

class Database;
class World;

/// While it lives, whatever the save and preference stores are asked to save is held back, and reaches the
/// disk in one write when it ends: a crash leaves all of it or none. They may nest; the outermost writes.
///
///     const SaveTogether together{GetWorld()};
class SaveTogether {
public:
    explicit SaveTogether(World& world);
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;

private:
    Database& database;
};

}  // namespace engine
