/*
 * Steps the burst and the floating text of a combat card frame by frame on a bare stage and
 * compares them with their curves. Play activates a slot and picks its graphics or text by kind,
 * each Animate call moves it on, and at the end of its duration the slot hides itself and returns
 * to the place it started from. The tests also cover unknown kinds, replays, frozen time, a zero
 * duration and copied slots.
 */
#include "ui/combat/effect_slot_views.h"

#include <array>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "support/ui/page_harness.h"

namespace zuvazoved::test {
namespace {

using engine::Element;
using engine::Vec2;
using ui::CombatFloatingTextSlotView;
using ui::CombatSkillEffectSlotView;

constexpr float Frame = 1.0f / 60;

/// A stage with one burst slot and one text slot, built as the combat page's template builds them.
struct EffectSlots : testing::Test {
    // The stage is declared before the slots, since members are initialised in order and both
    // references point into its canvas.
    engine::Stage stage{GameAssetLibrary()};
    Element& burstSlot = stage.Canvas().AddChild("SkillEffectSlot0");
    Element& textSlot = stage.Canvas().AddChild("FloatSlot0");
    CombatSkillEffectSlotView* burst = nullptr;
    CombatFloatingTextSlotView* text = nullptr;

    void SetUp() override {
        for (const char* name : {"SlashEffect", "ImpactEffect", "PierceEffect", "FireEffect", "MagicEffect"}) {
            Element& graphic = burstSlot.AddChild(name);
            // The graphics start with an offset of (5, 7) and a rotation of 10, so that a reset to
            // zero would not pass for a return to their own placement.
            graphic.active = false;
            graphic.placement.SetAnchoredPosition({5, 7});
            graphic.placement.rotation = 10;
        }
        for (const char* name : {"DamageText", "CritText", "HealText", "ShieldText", "DodgeText"}) {
            textSlot.AddChild(name).text.emplace();
        }
        burstSlot.active = textSlot.active = false;
        burstSlot.placement.SetAnchoredPosition({100, 200});
        textSlot.placement.SetAnchoredPosition({-40, 60});
        // SetBehaviour returns the view that the element holds. The distances are set on that one,
        // not on the temporary passed in.
        burst = &burstSlot.SetBehaviour(CombatSkillEffectSlotView{});
        text = &textSlot.SetBehaviour(CombatFloatingTextSlotView{});
        burst->riseDistance = 40;
        burst->burstDistance = 70;
        text->riseDistance = 140;
    }

    /// Frames at 60 a second until nothing animates; the number of frames it took.
    int RunUntilIdle(int limit = 600) {
        // The limit is ten seconds of frames. An animation that never ends returns 600 and fails
        // the caller's check instead of hanging.
        int frames = 0;
        while (stage.IsAnimating() && frames < limit) {
            stage.Animate(Frame);
            ++frames;
        }
        return frames;
    }

    // The result is dereferenced unchecked, so the name must be one of the five that SetUp adds.
    Element& Graphic(const char* name) { return *burstSlot.FindChild(name); }
};

TEST_F(EffectSlots, ABurstRisesSpreadsAndFadesThenPutsEverythingBack) {
    burst->Play("fire");
    EXPECT_TRUE(burstSlot.active);
    EXPECT_EQ(burstSlot.placement.scale, (Vec2{1.2f, 1.2f}));
    EXPECT_TRUE(Graphic("FireEffect").active);
    EXPECT_TRUE(Graphic("ImpactEffect").active);
    EXPECT_TRUE(Graphic("MagicEffect").active);
    EXPECT_FALSE(Graphic("SlashEffect").active);
    // The accent's offset of (-16, -2) adds to the graphic's own (5, 7), giving (-11, 5); its turn
    // of -28 likewise adds to 10.
    EXPECT_EQ(Graphic("ImpactEffect").placement.AnchoredPosition(), (Vec2{5 - 16, 7 - 2}));
    EXPECT_FLOAT_EQ(Graphic("ImpactEffect").placement.rotation, 10 - 28);

    // Twenty frames are 0.33 s of 0.65, so t is about 0.51. The eased rise is then about 0.76,
    // which puts the slot near y = 230 and its alpha near 0.49.
    for (int frame = 0; frame < 20; ++frame) {
        stage.Animate(Frame);
    }
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_GT(burstSlot.placement.AnchoredPosition().y, 220) << "half way it has risen most of its distance";
    EXPECT_LT(burstSlot.alpha, 0.6f);
    EXPECT_LT(Graphic("ImpactEffect").placement.AnchoredPosition().x, 5 - 16 - 30) << "the accent flies off";

    // 0.65 s are 39 frames, of which 20 have run. One frame of tolerance covers the rounding of
    // the summed frame times.
    EXPECT_NEAR(RunUntilIdle(), 39 - 20, 1) << "0.65 seconds at 60 frames a second";
    EXPECT_FALSE(burstSlot.active);
    EXPECT_EQ(burstSlot.placement.AnchoredPosition(), (Vec2{100, 200}));
    EXPECT_EQ(burstSlot.placement.scale, (Vec2{1, 1}));
    for (const char* name : {"FireEffect", "ImpactEffect", "MagicEffect"}) {
        EXPECT_FALSE(Graphic(name).active) << name;
        EXPECT_EQ(Graphic(name).placement.AnchoredPosition(), (Vec2{5, 7})) << name;
        EXPECT_EQ(Graphic(name).placement.scale, (Vec2{1, 1})) << name;
        EXPECT_FLOAT_EQ(Graphic(name).placement.rotation, 10) << name;
    }
}

TEST_F(EffectSlots, HalfWayEveryPartStandsWhereItsCurveSays) {
    // With a duration of 1, the elapsed time is t itself. The ease is 1 - (1 - t)², so 0.5 gives
    // 0.75 and the slot stands at 200 + 30 = 230.
    burst->duration = 1;
    burst->Play("fire");
    stage.Animate(0.5f);
    // t = 0.5: eased 0.75, the pop is gone, a graphic's factor is 1.3 + (0.72 - 1.3) x 0.5 = 1.01.
    EXPECT_FLOAT_EQ(burstSlot.placement.AnchoredPosition().y, 200 + 40 * 0.75f);
    EXPECT_FLOAT_EQ(burstSlot.placement.scale.x, 1);
    EXPECT_FLOAT_EQ(burstSlot.alpha, 0.5f);

    const Element& main = Graphic("FireEffect");
    EXPECT_FLOAT_EQ(main.placement.AnchoredPosition().x, 5);
    EXPECT_FLOAT_EQ(main.placement.AnchoredPosition().y, 7 + 70 * 0.75f);
    EXPECT_FLOAT_EQ(main.placement.scale.x, 1.01f);
    EXPECT_FLOAT_EQ(main.placement.rotation, 10 + 0.35f * 135 * 0.5f);

    const Element& accent = Graphic("ImpactEffect");
    // The accent flies along (-0.65, 0.5), divided by its length of about 0.82 so that it covers
    // the same 70 x 0.75 = 52.5 as the main graphic. It ends near (-52.6, 37).
    const float length = std::sqrt(0.65f * 0.65f + 0.5f * 0.5f);
    EXPECT_NEAR(accent.placement.AnchoredPosition().x, 5 - 16 - 0.65f / length * 70 * 0.75f, 1e-3);
    EXPECT_NEAR(accent.placement.AnchoredPosition().y, 7 - 2 + 0.5f / length * 70 * 0.75f, 1e-3);
    EXPECT_FLOAT_EQ(accent.placement.scale.x, 0.58f * 1.01f);
    EXPECT_FLOAT_EQ(accent.placement.rotation, 10 - 28 - 135 * 0.5f);

    text->Play("-7", "crit");
    stage.Animate(0.075f);
    // Half of the crit's pop is gone at t = 0.075, and the text has risen 1 - 0.925² of its distance.
    EXPECT_FLOAT_EQ(textSlot.placement.scale.x, 1.3f + (1 - 1.3f) * 0.5f);
    EXPECT_NEAR(textSlot.placement.AnchoredPosition().y, 60 + 140 * (1 - 0.925f * 0.925f), 1e-3);
    // 0.075 and 0.725 make t = 0.8: the pop is long over, the rise stands at 0.96 of its distance,
    // and the fade, which runs from 0.6 to 1, is half done.
    stage.Animate(0.725f);
    EXPECT_FLOAT_EQ(textSlot.placement.scale.x, 1);
    EXPECT_NEAR(textSlot.placement.AnchoredPosition().y, 60 + 140 * (1 - 0.2f * 0.2f), 1e-3);
    EXPECT_NEAR(textSlot.alpha, 1 - (0.8f - 0.6f) / 0.4f, 1e-5) << "half way through the fade";
}

TEST_F(EffectSlots, AnUnknownKindPlaysASlashWithItsTwoAccents) {
    // Kinds are matched by exact case, so "Fire" falls back to the slash like a kind that does not
    // exist.
    for (const char* kind : {"none", "", "Fire", "meteor"}) {
        burst->Play(kind);
        EXPECT_EQ(burst->ActiveEffect(0)->name, "SlashEffect") << kind;
        EXPECT_EQ(burst->ActiveEffect(1)->name, "ImpactEffect") << kind;
        EXPECT_EQ(burst->ActiveEffect(2)->name, "PierceEffect") << kind;
    }
    // Poison is a known kind, so there is no fallback to the slash. The slot runs its time with
    // nothing to draw.
    burst->Play("poison");
    EXPECT_EQ(burst->ActiveEffect(0), nullptr) << "the slot has no poison graphic, nor its accents";
    EXPECT_TRUE(burst->IsPlaying());
}

TEST_F(EffectSlots, PlayingAgainRestoresTheGraphicsButKeepsTheRaisedSlotAsItsBase) {
    burst->Play("fire");
    for (int frame = 0; frame < 10; ++frame) {
        stage.Animate(Frame);
    }
    // After ten frames the slot stands near y = 218. The second Play takes that as its base, so
    // the slot ends there and not at 200, while the graphics go back to their own places.
    const Vec2 raised = burstSlot.placement.AnchoredPosition();
    burst->Play("slash");
    EXPECT_FALSE(Graphic("FireEffect").active);
    EXPECT_EQ(Graphic("FireEffect").placement.AnchoredPosition(), (Vec2{5, 7}));
    RunUntilIdle();
    EXPECT_EQ(burstSlot.placement.AnchoredPosition(), raised);
}

TEST_F(EffectSlots, ATextRisesFadesLateAndACritPopsFirst) {
    text->Play("-1.234e184", "crit");
    EXPECT_EQ(textSlot.FindChild("CritText")->text->value, "-1.234e184");
    EXPECT_TRUE(textSlot.FindChild("CritText")->active);
    EXPECT_FALSE(textSlot.FindChild("DamageText")->active);
    EXPECT_EQ(textSlot.placement.scale, (Vec2{1.3f, 1.3f}));
    // Thirty frames are 0.5 s: after the pop, before the fade, and with 0.75 of the 140 risen, so
    // y is about 165.
    for (int frame = 0; frame < 30; ++frame) {
        stage.Animate(Frame);
    }
    EXPECT_EQ(textSlot.placement.scale, (Vec2{1, 1}));
    EXPECT_FLOAT_EQ(textSlot.alpha, 1) << "the fade begins after 0.6 of the second";
    EXPECT_GT(textSlot.placement.AnchoredPosition().y, 60 + 100);
    EXPECT_NEAR(RunUntilIdle(), 30, 1) << "a second in all, give or take the rounding of the frame times";
    EXPECT_FALSE(textSlot.active);
    EXPECT_EQ(textSlot.placement.AnchoredPosition(), (Vec2{-40, 60}));
}

TEST_F(EffectSlots, ATextOfAnotherKindShowsNothingYetStillRunsItsCourse) {
    text->Play("9", "poison");
    for (const auto& child : textSlot.Children()) {
        EXPECT_FALSE(child->active) << child->name;
    }
    EXPECT_NEAR(RunUntilIdle(), 60, 1);
    EXPECT_FALSE(textSlot.active);
}

TEST_F(EffectSlots, TimeScaleZeroFreezesBothAndAZeroDurationEndsInOneFrame) {
    burst->Play("fire");
    text->Play("-5", "damage");
    // One frame moves the burst off its start, so the frozen position below is one from the middle
    // of its flight.
    stage.Animate(Frame);
    const Vec2 position = burstSlot.placement.AnchoredPosition();
    stage.SetTimeScale(0);
    EXPECT_FALSE(stage.IsAnimating()) << "a frozen screen asks for no frames";
    for (int frame = 0; frame < 100; ++frame) {
        stage.Animate(Frame);
    }
    EXPECT_EQ(burstSlot.placement.AnchoredPosition(), position);
    stage.SetTimeScale(1);
    EXPECT_TRUE(stage.IsAnimating());
    // The text lasts 60 frames and has played one. The hundred frames at time scale 0 must not
    // count.
    EXPECT_NEAR(RunUntilIdle(), 59, 1) << "the text outlasts the burst";

    // Even with no duration, Play leaves the slot animating, and the next frame finishes it.
    burst->duration = 0;
    burst->Play("fire");
    EXPECT_EQ(RunUntilIdle(), 1);
}

TEST_F(EffectSlots, ACollapsedSlotAnimatesAroundScaleOne) {
    // A base scale of 0 would multiply the pop to nothing and keep the burst invisible, so 1 takes
    // its place, both for the pop and at the end.
    burstSlot.placement.scale = {0, 0};
    burst->Play("fire");
    EXPECT_EQ(burstSlot.placement.scale, (Vec2{1.2f, 1.2f}));
    RunUntilIdle();
    EXPECT_EQ(burstSlot.placement.scale, (Vec2{1, 1}));
}

TEST_F(EffectSlots, ACopyOfASlotAnimatesItsOwnGraphics) {
    // The copied view must find the graphics below its own slot. Pointers kept from the original
    // would make both views move the same elements, which is why the checks compare addresses and
    // not names.
    Element& copy = stage.Canvas().AddCopy(burstSlot);
    auto* copiedView = copy.GetBehaviour<CombatSkillEffectSlotView>();
    burst->Play("fire");
    copiedView->Play("fire");
    EXPECT_EQ(copiedView->ActiveEffect(0), copy.FindChild("FireEffect"));
    EXPECT_EQ(burst->ActiveEffect(0), &Graphic("FireEffect"));
}

}  // namespace
}  // namespace zuvazoved::test
