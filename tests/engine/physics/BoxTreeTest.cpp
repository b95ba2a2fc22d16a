/*
 * Checks the tree's search against a plain scan over the same random boxes, from none to 300. The
 * seed is fixed, so a failure comes back on the next run.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxTree.h"

namespace engine {
namespace {

AlignedBox RandomBox(Random& random, float reach, float largest) {
    const Vec3 min{random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
    return {min, min + Vec3{random.Range(0.0f, largest), random.Range(0.0f, largest),
                            random.Range(0.0f, largest)}};
}

TEST(BoxTreeTest, FindsExactlyTheBoxesThatOverlapARegionInOrder) {
    Random random{7};
    BoxTree tree;
    std::vector<std::uint32_t> found;
    for (const int count : {0, 1, 5, 300}) {
        std::vector<AlignedBox> boxes;
        for (int i = 0; i < count; ++i) boxes.push_back(RandomBox(random, 50, 6));
        // Some the same, and some of no size.
        if (count > 2) boxes[1] = boxes[0];
        if (count > 3) boxes[2].max = boxes[2].min;
        tree.Build(boxes);
        for (int query = 0; query < 200; ++query) {
            // Odd queries use regions of up to 3 m a side and even ones up to 40 m, to get both
            // short and long results.
            const AlignedBox region = RandomBox(random, 60, query % 2 ? 3 : 40);
            std::vector<std::uint32_t> expected;
            for (std::uint32_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].Overlaps(region)) expected.push_back(i);
            }
            // The same vector goes into each search, so Find has to replace what the last one
            // left. Equal boxes must each be reported.
            tree.Find(region, found);
            ASSERT_EQ(found, expected) << count << " boxes, query " << query;
        }
    }
}

}  // namespace
}  // namespace engine
