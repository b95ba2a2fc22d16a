/*
 * Covers the small tools the rest of the engine builds on: tracked references, events, number and
 * log text, rotations, random draws, curves and the reading of assets. The tests share no state,
 * and most need no world. They dwell on edges, such as ties in rounding, the lowest integer,
 * broken text and a listener that removes itself, because that is where a simple implementation
 * gives another answer.
 */
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::Near;

struct Thing : Tracked {};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    std::optional<Thing> thing{std::in_place};
    const Ref<Thing> ref = *thing;
    EXPECT_EQ(ref.Get(), &*thing);
    // Destroys the old Thing and builds a new one at the same address, so a reference that
    // compared addresses alone would wrongly come back to life.
    thing.emplace();
    EXPECT_FALSE(ref);
}

TEST(Event, ListenersEndWithTheirOwnerAndMayChangeDuringARaise) {
    Thing first, second, late;
    std::optional<Thing> mortal{std::in_place};
    Event<int> event;
    std::string heard;
    event.Add(first, [&](int) {
        heard += "first ";
        // The listener goes on using its captures after removing itself, so the event must keep it
        // alive until the call returns.
        event.Remove(first);
        event.Remove(second);
        event.Add(late, [&](int value) { heard += "late" + std::to_string(value); });
    });
    event.Add(second, [&](int) { heard += "second "; });
    event.Add(*mortal, [&](int) { heard += "mortal "; });
    mortal.reset();

    event.Raise(1);
    event.Raise(2);
    // The first raise reaches neither second, removed before its turn, nor late, added during the
    // raise. The second raise reaches late alone.
    EXPECT_EQ(heard, "first late2");
}

TEST(NumberText, RoundsAndGroupsTheSameEverywhere) {
    // Ties go away from zero here, 2.5 giving 3, and a rounded zero loses its minus sign. The
    // lowest 64-bit integer has no positive counterpart, so it cannot simply be negated. The unit
    // is chosen before rounding, which is why 999,999,999 gives 1000M and not 1B.
    const std::pair<std::string, const char*> cases[] = {
        {text::Fixed(2.5), "3"},
        {text::Fixed(-0.2), "0"},
        {text::Fixed(0.125, 2), "0.13"},
        {text::Grouped(999), "999"},
        {text::Grouped(-123456), "-123,456"},
        {text::Grouped(INT64_MIN), "-9,223,372,036,854,775,808"},
        {text::Compact(999), "999"},
        {text::Compact(1150), "1.2K"},
        {text::Compact(10'000), "10K"},
        {text::Compact(2.5e9f), "2500M"},
        {text::Compact(2.5e9f, text::LargestUnit::Billions), "2.5B"},
        {text::Compact(999'999'999, text::LargestUnit::Billions), "1000M"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Unlike Fixed, ties go to the even neighbour, and a value too large for the result stops at
    // its limit.
    EXPECT_EQ(text::RoundHalfEven(2.5f), 2);
    EXPECT_EQ(text::RoundHalfEven(3.5f), 4);
    EXPECT_EQ(text::RoundHalfEven(1e30f), INT32_MAX);
}

TEST(Log, OutsideTextCannotBreakTheLineNorFillTheLog) {
    // Line breaks and control characters are escaped, so outside text cannot start a log line of
    // its own. A backslash is doubled, which keeps a typed \n apart from a real one. Bytes that
    // are not valid UTF-8 are written out one by one.
    const std::pair<std::string_view, const char*> cases[] = {
        {"plain words, \u00E9t\u00E9 \u2603", "plain words, \u00E9t\u00E9 \u2603"},
        {"ok\nERROR: forged\r\n", "ok\\nERROR: forged\\r\\n"},
        {"\t\x1B[2J\x7F", "\\t\\x1B[2J\\x7F"},
        {"a\\nb", "a\\\\nb"},
        {std::string_view{"nul\0end", 7}, "nul\\x00end"},
        {"\u0085next\u2028line", "\\u0085next\\u2028line"},
        {"\xC3(\xC0\xAF\xED\xA0\x80\xF8\x88\x80\x80\x80\xE2\x82",
         "\\xC3(\\xC0\\xAF\\xED\\xA0\\x80\\xF8\\x88\\x80\\x80\\x80\\xE2\\x82"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(log::Quoted(text), expected) << text;

    EXPECT_EQ(log::Quoted(std::string(65536, 'x'), 4), "xxxx... (65536 bytes in all)");
    // The snowman takes three bytes, so a limit of 4 falls inside it and the cut moves back to 2.
    EXPECT_EQ(log::Quoted("ab\u2603", 4), "ab... (5 bytes in all)") << "a character is never split";
    EXPECT_EQ(log::Quoted("abcd", 4), "abcd");
    // Escaping doubles each newline, so the limit has to hold for long text made only of escapes
    // too.
    EXPECT_LE(log::Quoted(std::string(65536, '\n')).size(), 500u);
}

TEST(Math, SpaceIsLeftHandedAndEulerAnglesRoundTrip) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the last case has many
    // answers; the one with no roll is expected.
    for (const Vec3 angles : {Vec3{20, 250, 40}, Vec3{300, 10, 190}, Vec3{90, 30, 0}}) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(angles)), angles, 0.05f));
    }
    // Straight up and down leave no sideways direction to derive from the up axis, so they need
    // care of their own.
    for (const Vec3 direction : {Vec3{1, 2, -3}, kUp, -kUp}) {
        EXPECT_TRUE(Near(LookRotation(direction) * kForward, Normalized(direction)));
    }
}

TEST(Random, BothEndsOfADrawStayInRange) {
    test::ScriptedRandom random;
    // A draw of exactly 1 would give 1 + 3 = 4 for Integer(1, 4), outside its exclusive end, so it
    // must come out as 3. Range includes its end.
    random.next = {0, 1, 1};
    EXPECT_EQ(random.Integer(1, 4), 1);
    EXPECT_EQ(random.Integer(1, 4), 3);
    EXPECT_EQ(random.Range(0.6f, 1.2f), 1.2f);
}

TEST(Curve, JoinsKeysAndHoldsItsEnds) {
    const Curve curve{{{10, 1}, {20, 3}}};
    EXPECT_EQ(curve.Evaluate(0), 1);
    EXPECT_EQ(curve.Evaluate(15), 2);
    EXPECT_EQ(curve.Evaluate(99), 3);
}

TEST(Assets, AMissingFileIsAnErrorThatNamesIt) {
    try {
        test::GameAssets().Read("data/absent.json");
        FAIL();
    } catch (const AssetError& error) {
        EXPECT_NE(std::string_view{error.what()}.find("data/absent.json"), std::string_view::npos);
    }
}

}  // namespace
}  // namespace engine
