/*
 * Exercises the element tree without a stage: searching, ordering, moving, copying and destroying,
 * followed by the geometry and colour helpers. A parent owns its children and AddChild returns a
 * reference to the new one, which stays usable while siblings are added or moved. Once an element
 * is destroyed such a reference dangles, and ElementHandle is what can still be asked.
 */
#include "engine/element.h"

#include <gmock/gmock.h>

#include "engine/geometry.h"

namespace zuvazoved::engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesOf(const Element& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) {
        names.push_back(child->name);
    }
    return names;
}

// Points at a count held by the test, which must outlive the behaviour. Copies made along with an
// element share that count.
struct Counter final : Behaviour {
    explicit Counter(int& count) : updates(&count) {}
    int* updates;
    bool IsAnimating() const override { return true; }
    void Update(float) override { ++*updates; }
};

TEST(Element, FindsDepthFirstAndInactiveOnes) {
    Element root("Root");
    Element& first = root.AddChild("Card");
    // Each AddChild returns the new child, so this nests Name below Deep and switches off Name
    // alone.
    first.AddChild("Deep").AddChild("Name").active = false;
    root.AddChild("Name");
    // The search goes down into Card before it looks at the root's next child, so the deeper Name
    // wins. FindChild looks at direct children only, and Find does not match the element it starts
    // from.
    EXPECT_EQ(root.Find("Name"), first.Find("Name"));
    EXPECT_EQ(root.FindChild("Name"), root.Children().back().get());
    EXPECT_EQ(root.Find("Root"), nullptr);
    EXPECT_EQ(first.Find("Name")->Path(), "Root/Card/Deep/Name");
    EXPECT_FALSE(first.Find("Name")->IsActiveInHierarchy());
}

TEST(Element, MovesAmongSiblingsWithinRange) {
    Element root;
    for (const char* name : {"a", "b", "c", "d"}) {
        root.AddChild(name);
    }
    // The index is the place the element has after the move: "a" goes from 0 to 2, and "b" and "c"
    // close the gap.
    root.Children()[0]->SetSiblingIndex(2);
    EXPECT_THAT(NamesOf(root), ElementsAre("b", "c", "a", "d"));
    // An index below the range is taken as 0.
    root.Children()[3]->SetSiblingIndex(-5);
    EXPECT_THAT(NamesOf(root), ElementsAre("d", "b", "c", "a"));
    root.Children()[1]->SetAsLastSibling();
    EXPECT_THAT(NamesOf(root), ElementsAre("d", "c", "a", "b"));
    EXPECT_EQ(root.Children()[2]->SiblingIndex(), 2);
}

TEST(Element, ReparentsButNeverBelowItself) {
    Element root;
    Element& from = root.AddChild("From");
    Element& moved = from.AddChild("Moved");
    moved.placement.SetSizeDelta({10, 20});
    Element& to = root.AddChild("To");
    moved.SetParent(to);
    EXPECT_EQ(moved.Parent(), &to);
    EXPECT_TRUE(from.Children().empty());
    EXPECT_EQ(moved.placement.SizeDelta(), (Vec2{10, 20}));
    // The moved element now lies below To, so putting To under it would close a cycle. That is
    // refused with an exception.
    EXPECT_THROW(to.SetParent(moved), std::invalid_argument);
}

TEST(Element, CopiesDeeplyWithTheBehaviourButWithoutHandlers) {
    int clicks = 0;
    int updates = 0;
    Element original("Card");
    original.image = Image{.color = Color::FromRgb(0x102030)};
    Element& button = original.AddChild("Go");
    button.button = Button{.onClick = [&] { ++clicks; }};
    button.SetBehaviour(Counter(updates));

    Element root;
    Element& copy = root.AddCopy(original);
    EXPECT_EQ(copy.name, "Card");
    EXPECT_EQ(copy.image, original.image);
    Element* copiedButton = copy.FindChild("Go");
    ASSERT_NE(copiedButton, nullptr);
    // The copy has the button itself but no click handler, so code that copies a template must
    // attach its own.
    EXPECT_FALSE(copiedButton->button->onClick);
    EXPECT_TRUE(button.button->onClick);
    ASSERT_NE(copiedButton->GetBehaviour<Counter>(), nullptr);
    // The copied behaviour must belong to the copy; with the old owner its updates would act on
    // the original element.
    EXPECT_EQ(&copiedButton->GetBehaviour<Counter>()->Owner(), copiedButton);
    EXPECT_EQ(&button.GetBehaviour()->Owner(), &button);
}

TEST(Element, HandlesGoNullWhenTheElementIsDestroyed) {
    Element root;
    Element& page = root.AddChild("Page");
    const ElementHandle pageHandle(&page);
    const ElementHandle rowHandle(&page.AddChild("Row"));
    EXPECT_EQ(rowHandle->name, "Row");
    // Destroying the page takes its row along, so both handles turn null although only the page
    // was a direct child of the root.
    root.DestroyChildren();
    EXPECT_FALSE(pageHandle);
    EXPECT_FALSE(rowHandle);
    EXPECT_TRUE(root.Children().empty());
    EXPECT_FALSE(ElementHandle(nullptr));
}

TEST(Transform, ScalesAndTurnsAroundItsCentre) {
    // The point lies 1 to the right of the centre. Scaling makes that 2, and the quarter turn
    // points it upwards, giving (10, 12).
    const Transform turned = Transform::Around({10, 10}, {2, 2}, 90);
    const Vec2 moved = turned.Apply(Vec2{11, 10});
    EXPECT_NEAR(moved.x, 10, 1e-5);
    EXPECT_NEAR(moved.y, 12, 1e-5);
    const Vec2 back = turned.Inverse().Apply(moved);
    EXPECT_NEAR(back.x, 11, 1e-5);
    EXPECT_NEAR(back.y, 10, 1e-5);
    EXPECT_FLOAT_EQ(turned.Magnification(), 2);
    // A scale of zero on one axis flattens everything to a line.
    EXPECT_FALSE(Transform::Around({}, {0, 1}, 0).HasArea());

    const Transform shifted{{1, 0}, {0, 1}, {5, 0}};
    // Then applies the shift after the turn: x is 10 + 5 = 15. Shifting first would leave x at 10.
    EXPECT_NEAR(turned.Then(shifted).Apply(Vec2{11, 10}).x, 15, 1e-5);
    // A turned rectangle is returned as the upright one around it, so the corner at distance √2
    // sets its edge.
    const Rect around = Transform::Around({0, 0}, {1, 1}, 45).Apply(Rect{{-1, -1}, {1, 1}});
    EXPECT_NEAR(around.max.x, 1.41421f, 1e-4);
}

TEST(Brightened, StaysWithinRangeAndKeepsAlpha) {
    // 250 + 18 stops at 255, and below 10 - 18 stops at 0.
    EXPECT_EQ(Brightened(Color{250, 10, 100, 200}, 18), (Color{255, 28, 118, 200}));
    EXPECT_EQ(Brightened(Color{250, 10, 100, 200}, -18), (Color{232, 0, 82, 200}));
}

}  // namespace
}  // namespace zuvazoved::engine
