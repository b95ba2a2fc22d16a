/*
 * Turns the touches of one fixed step into enter, stay and exit calls. Collisions are handed in
 * and trigger contacts are searched for among the collider entries; both gather in `found`. Report
 * compares that list with `known`, tells the listeners the difference and makes it the new
 * `known`. A step therefore adds its collisions and finds its triggers before it reports.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/ContactListener.h"

namespace engine {
namespace {

/// Whether two colliders that are apart now have met since the last step.
bool MetOnTheWay(const ColliderEntry& a, const ColliderEntry& b) {
    // Seen from `b`, only `a` moves. If `a` went 3 m right and `b` 1 m left, `a` is put back 4 m
    // and swept right by 4 m against `b` where it is now.
    const Vec3 way = a.travel - b.travel;
    return Sweep(a.shape.MovedBy(-way), Normalized(way), glm::length(way), b.shape).has_value();
}

}  // namespace

void ContactTracker::AddCollision(const ColliderEntry& body, const ColliderEntry& solid, Vec3 normal) {
    Add(body, solid, normal);
}

void ContactTracker::Add(const ColliderEntry& a, const ColliderEntry& b, std::optional<Vec3> normalAtA) {
    // The normal points at the first collider, so swapping the two flips it. One order per pair
    // lets Report match contacts by ids alone.
    if (a.id > b.id) return Add(b, a, normalAtA ? std::optional{-*normalAtA} : std::nullopt);
    found.push_back({{a.id, b.id}, a.collider, b.collider, normalAtA});
}

void ContactTracker::FindTriggerContacts() {
    // A pair that only met on the way was recorded though it is apart. Unless one of the two
    // counts as changed, the next loop would carry that contact over and its exit would never
    // come.
    for (const ColliderId id : passers) {
        if (ColliderEntry* passer = colliders.Find(id)) passer->changed = true;
    }
    passers.clear();

    for (const Contact& contact : known) {
        const ColliderEntry* a = colliders.Find(contact.ids.first);
        const ColliderEntry* b = colliders.Find(contact.ids.second);
        // Trigger contacts between unchanged colliders are carried over untested. Collisions are
        // not, because they must be added anew in each step.
        if (!contact.normal && a && b && !a->changed && !b->changed) found.push_back(contact);
    }

    reaches.clear();
    for (const ColliderEntry& entry : colliders.Entries())
        reaches.emplace_back(entry.bounds.Swept(-entry.travel), &entry);
    for (const auto& [reach, entry] : reaches) {
        if (!entry->changed) continue;
        for (const auto& [otherReach, other] : reaches) {
            if (!reach.Overlaps(otherReach)) continue;
            // Two changed colliders come up twice, and the lower id tests them: 5 and 7 are tested
            // at 5 and skipped at 7. The equal case keeps a collider from being tested against
            // itself.
            const bool isOthersTurn = other->changed && other->id <= entry->id;
            if (!isOthersTurn) TestPair(*entry, *other);
        }
    }
    for (ColliderEntry& entry : colliders.Entries()) entry.changed = false;
}

void ContactTracker::TestPair(const ColliderEntry& a, const ColliderEntry& b) {
    if (!(a.isTrigger || b.isTrigger) || !colliders.CanMeet(a, b)) return;
    if (ShapesTouch(a.shape, b.shape)) return Add(a, b, std::nullopt);
    if ((a.isOnBody || b.isOnBody) && MetOnTheWay(a, b)) {
        Add(a, b, std::nullopt);
        // One id is enough, since a changed collider has all its pairs looked at again.
        passers.push_back(a.id);
    }
}

void ContactTracker::Report() {
    // Two bodies that touch have each found the other.
    std::ranges::sort(found, {}, &Contact::ids);
    // Besides dropping doubles, the sorting is what the binary searches below rely on, in this
    // step and, once the list has become `known`, in the next.
    found.erase(std::ranges::unique(found, {}, &Contact::ids).begin(), found.end());

    const auto isAmong = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::binary_search(list, contact.ids, {}, &Contact::ids);
    };
    for (const Contact& contact : known) {
        if (!isAmong(found, contact)) Send(Moment::Exit, contact);
    }

    // A listener may switch colliders off. What has not entered by then never does, and never exits.
    std::size_t kept = 0;
    for (const Contact& contact : found) {
        const bool isNew = !isAmong(known, contact);
        const bool holds = colliders.Find(contact.ids.first) && colliders.Find(contact.ids.second);
        if (holds && (isNew || contact.normal)) Send(isNew ? Moment::Enter : Moment::Stay, contact);
        // A known contact whose collider was switched off meanwhile is kept without a call; the
        // next step no longer finds it and sends the exit.
        if (holds || !isNew) found[kept++] = contact;
    }
    found.resize(kept);
    known.swap(found);
    found.clear();
}

void ContactTracker::Send(Moment moment, const Contact& contact) {
    if (!contact.first || !contact.second) return;
    Tell(*contact.first, moment, *contact.second, contact.normal);
    Tell(*contact.second, moment, *contact.first,
         contact.normal ? std::optional{-*contact.normal} : std::nullopt);
}

void ContactTracker::Tell(const Collider& receiver, Moment moment, Collider& other,
                          std::optional<Vec3> normal) {
    receiver.Object().ForEach<Component>([&](Component& component) {
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (!listener || !component.IsActiveAndEnabled()) return;
        // Whatever is not an enter is taken for an exit here. That holds because Report sends a
        // stay only for contacts with a normal.
        if (!normal)
            return moment == Moment::Enter ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
        switch (moment) {
            case Moment::Enter: return listener->OnCollisionEnter({other, *normal});
            case Moment::Stay: return listener->OnCollisionStay({other, *normal});
            case Moment::Exit: return listener->OnCollisionExit({other, *normal});
        }
    });
}

}  // namespace engine
