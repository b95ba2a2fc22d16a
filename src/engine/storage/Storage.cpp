/*
 * Creates the database, provides it and both stores to a world, and adds a system that commits new
 * changes from OnPresent. SaveTogether holds commits back from its constructor to its destructor.
 */
#include "engine/storage/Storage.h"

#include "engine/scene/World.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveTogether.h"

namespace engine {
namespace {

class WriteBehind final : public System {
public:
    explicit WriteBehind(Database& database) : database(database) {}

private:
    void OnPresent() override { database.CommitNewChanges(); }

    Database& database;
};

}  // namespace

Storage::Storage() : database(std::make_unique<Database>()) {}

Storage::Storage(const std::string& folder) : database(std::make_unique<Database>(folder)) {}

Storage::~Storage() {
    // Unlike CommitNewChanges, this also retries changes whose last write failed.
    database->Commit();
}

void Storage::ProvideTo(World& world) {
    world.Provide<SaveStore>(saves);
    world.Provide<PreferenceStore>(preferences);
    world.Provide<Database>(*database);
    world.AddSystem<WriteBehind>(*database);
}

// Asks the world for the database that ProvideTo hands over, so ProvideTo has to come first.
SaveTogether::SaveTogether(World& world) : database(world.Service<Database>()) {
    database.Hold();
}

SaveTogether::~SaveTogether() {
    database.Release();
}

}  // namespace engine
