/*
 * Answers region queries from a tree of still colliders plus a short list of moving ones. Find
 * first calls CatchUp, which returns at once unless entries came or went or a watched transform
 * changed. Otherwise it updates the runs, and Rebuild sorts them into tree and list. Results are
 * indices into the caller's entries, held in a buffer that the next Find overwrites.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>

#include "engine/physics/ColliderSet.h"

namespace engine {

const std::vector<std::uint32_t>& ColliderIndex::Find(std::span<ColliderEntry> entries,
                                                      const AlignedBox& region) {
    CatchUp(entries);
    tree.Find(region, found);
    for (std::uint32_t& box : found) box = held[box];  // Still in order, as `held` is.

    const std::size_t inTree = found.size();
    for (const std::uint32_t index : moving) {
        const Run& run = runs[index];
        const std::uint64_t version = entries[run.first].object->Version();
        for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
            entries[i].Refresh(version);
            if (entries[i].bounds.Overlaps(region)) found.push_back(i);
        }
    }
    if (found.size() > inTree) std::ranges::sort(found);
    return found;
}

void ColliderIndex::CatchUp(std::span<ColliderEntry> entries) {
    if (!stale && watch == transforms.Present() && seenChanges == transforms.Changes()) return;
    // Indices may have shifted, so the runs are made afresh, and which of them had moved is
    // forgotten.
    if (stale) {
        runs.clear();
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            if (runs.empty() || entries[i].object != entries[runs.back().first].object)
                runs.push_back({i, 0});
            ++runs.back().count;
        }
    } else {
        // Once set, the mark stays through later rebuilds, so an object that keeps moving does not
        // force a new tree each time.
        for (Run& run : runs) run.moves |= entries[run.first].object->Version() != entries[run.first].version;
    }
    Rebuild(entries);
}

void ColliderIndex::Rebuild(std::span<ColliderEntry> entries) {
    // When most have moved, the whole scene may have: then the tree is still the better way.
    std::size_t movingEntries = 0;
    for (const Run& run : runs) movingEntries += run.moves ? run.count : 0;
    // With 10 entries, 6 moving ones put everything back into the tree, while 5 stay in the list.
    if (movingEntries * 2 > entries.size()) {
        for (Run& run : runs) run.moves = false;
    }

    watch = transforms.Begin();
    held.clear();
    bounds.clear();
    moving.clear();
    for (std::uint32_t index = 0; index < runs.size(); ++index) {
        const Run& run = runs[index];
        if (run.moves) {
            moving.push_back(index);
            continue;
        }
        const SceneObject& object = *entries[run.first].object;
        const std::uint64_t version = object.Version();
        // Only objects in the tree are watched. Those in the list are asked at every query, so
        // their moves need not bring on a rebuild.
        object.Watch(transforms);
        for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
            entries[i].Refresh(version);
            held.push_back(i);
            bounds.push_back(entries[i].bounds);
        }
    }
    tree.Build(bounds);
    seenChanges = transforms.Changes();
    stale = false;
}

}  // namespace engine
