/*
 * Checks how XML templates become element trees, how mistakes in them are reported, and how a
 * copied tree behaves on a stage. The first tests read the shared asset library, so their expected
 * values mirror its templates. The later ones write small XML texts into a temporary folder, build
 * a library on that folder and compare the error message. A faulty style sheet already fails while
 * the library is constructed, a faulty template when it is looked up, so the files have to be
 * written before the library is built.
 */
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/stage.h"
#include "support/base/temporary_folder.h"
#include "support/engine/stage_driver.h"
#include "support/engine/test_assets.h"

namespace zuvazoved::engine {
namespace {

using testing::HasSubstr;

// Throws instead of returning null, so a misspelt name ends the test with that name in the message
// and callers can chain straight into the result. The reference points into the tree under root
// and lives no longer than it.
const Element& Descendant(const Element& root, std::string_view name) {
    const Element* found = root.Find(name);
    if (!found) {
        throw std::runtime_error("no element " + std::string(name));
    }
    return *found;
}

TEST(Templates, ReadStylesDefinesParametersAndRepeats) {
    AssetLibrary& library = test::SharedTestLibrary();
    const Element* popup = library.FindTemplate("popup");
    ASSERT_NE(popup, nullptr);
    // Asking twice must give the same object, because callers hold on to the pointer and copy from
    // it.
    EXPECT_EQ(library.FindTemplate("popup"), popup);
    EXPECT_EQ(library.FindTemplate("missing"), nullptr);
    // A style sheet sits in the same folder tree as the templates but cannot be looked up as one.
    EXPECT_EQ(library.FindTemplate("styles/base"), nullptr);
    EXPECT_EQ(popup->image->color, (Color{0, 0, 0, 0xB0}));

    const Element& card = Descendant(*popup, "Card");
    EXPECT_EQ(card.image->color, Color::FromRgb(0x3E2B19));
    EXPECT_EQ(card.image->radius, 24);
    EXPECT_EQ(card.outline->color, Color::FromRgb(0xD8A540));
    EXPECT_EQ(card.layout->padding.left, 40);
    EXPECT_EQ(card.sizing.preferredWidth, 920);
    EXPECT_TRUE(card.sizing.fitHeight);

    const Text& title = *Descendant(*popup, "Title").text;
    EXPECT_EQ(title.value, "设置");
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.size, 48);
    EXPECT_EQ(title.color, Color::FromRgb(0xECE0CF));
    const Text& hint = *Descendant(*popup, "Hint").text;
    EXPECT_EQ(hint.value, "第一行\n第二行");
    // The same red, green and blue as the card's outline above, but with an alpha of 102 instead
    // of 255.
    EXPECT_EQ(hint.color, (Color{0xD8, 0xA5, 0x40, 102}));
    EXPECT_EQ(hint.size, 32);

    const Element& viewport = Descendant(*popup, "Viewport");
    EXPECT_TRUE(viewport.scroll && viewport.mask);
    EXPECT_EQ(viewport.sizing.flex, 1);
    const auto& options = Descendant(*popup, "Content").Children();
    ASSERT_EQ(options.size(), 6u);
    // The names count from 1 and the children from 0, so index 2 is Option3 with the text "选项 3".
    EXPECT_EQ(options[2]->name, "Option3");
    EXPECT_EQ(options[2]->sizing.preferredHeight, 110);
    const Element& label = *options[2]->Children().front();
    EXPECT_EQ(label.name, "Label");
    EXPECT_EQ(label.text->value, "选项 3");
    EXPECT_EQ(label.text->size, 40);
    EXPECT_EQ(label.text->alignment, Alignment::MiddleCenter);

    const Element& confirm = Descendant(*popup, "Confirm");
    EXPECT_EQ(confirm.image->color, Color::FromRgb(0xE6563D));
    EXPECT_EQ(confirm.button->colors.pressed, Color::FromRgb(0x802010));
    // The search starts at the button, not at the popup, because the options have children called
    // Label too.
    EXPECT_EQ(Descendant(confirm, "Label").text->size, 44);
    EXPECT_TRUE(Descendant(confirm, "Label").text->bold);
    EXPECT_EQ(confirm.sizing.flex, 2);
}

TEST(Templates, IncludeOtherFilesWithOverridesSetsAndChildren) {
    AssetLibrary& library = test::SharedTestLibrary();
    const Element* row = library.FindTemplate("badge_row");
    ASSERT_NE(row, nullptr);
    const Element& first = *row->Children().at(0);
    EXPECT_EQ(first.name, "First");
    EXPECT_EQ(first.image->sprite, library.FindSprite("icons/star"));
    EXPECT_EQ(first.placement.anchorMin, (Vec2{1, 1}));
    EXPECT_EQ(first.placement.offsetMax, (Vec2{-5, -10}));
    EXPECT_EQ(Descendant(first, "Caption").text->value, "一");
    EXPECT_EQ(Descendant(first, "Caption").text->color, Color::FromRgb(0xD8A540));
    const Element& second = *row->Children().at(1);
    // The second badge shows "?" although the first was given "一": what one include sets must not
    // leak into the next one.
    EXPECT_EQ(Descendant(second, "Caption").text->value, "?");
    EXPECT_EQ(Descendant(second, "Slot").Children().front()->name, "Extra");
    // The comparison includes the order, which is alphabetical, and the style sheet is absent. A
    // template added to the shared assets has to be added here too.
    EXPECT_EQ(library.TemplateNames(),
              (std::vector<std::string>{"badge", "badge_row", "card_grid", "card_list", "popup"}));
}

TEST(Templates, ACopyLaysOutAndTakesTaps) {
    Stage stage(test::SharedTestLibrary());
    // The library hands out const templates that other tests share, so the stage gets a copy, and
    // the click handler below is set on that copy.
    stage.Canvas().AddCopy(*stage.Assets().FindTemplate("popup"));
    test::StageDriver driver(stage);
    bool confirmed = false;
    driver.Find("Confirm")->button->onClick = [&] { confirmed = true; };
    ASSERT_TRUE(driver.Tap("Confirm"));
    EXPECT_TRUE(confirmed);
    const Element& card = *driver.Find("Card");
    EXPECT_EQ(card.Bounds().Width(), 920);
    // Confirm has a flex of 2, as the first test checks, and comes out exactly twice as wide as
    // Cancel.
    EXPECT_EQ(driver.Find("Cancel")->Bounds().Width() * 2, driver.Find("Confirm")->Bounds().Width());
    EXPECT_TRUE(driver.ShowsText("选项 6"));
    EXPECT_TRUE(driver.OverflowingTexts().empty());

    const test::TemporaryFolder shots;
    // Nothing here creates the "popup" folder, so SavePng has to make it. Without the file,
    // file_size would throw and fail the test.
    driver.SavePng(shots.Path() / "popup" / "screen.png");
    EXPECT_GT(std::filesystem::file_size(shots.Path() / "popup" / "screen.png"), 1000u);
}

// A behaviour that does nothing by itself. Its one field lets a test see that an attribute in the
// XML reached the object.
struct Spin final : Behaviour {
    float speed = 0;
    bool IsAnimating() const override { return false; }
    void Update(float) override {}
};

// Googletest builds a new fixture for each test, so each starts with an empty folder and files
// written by one test are not seen by another.
struct TemplateErrors : testing::Test {
    test::TemporaryFolder folder;

    // The name may contain a slash, as in "styles/base", which is why the parent folders are
    // created from the full path. Writing a name again replaces the earlier text.
    void Write(const std::string& name, std::string_view text) {
        const std::filesystem::path path = folder.Path() / "templates" / (name + ".xml");
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a library built next reads the whole file.
        std::ofstream(path) << text;
    }

    // Builds a new library on each call, so files changed since the last call are read again.
    // "Spin" is the only behaviour registered, which makes other type names unknown.
    AssetLibrary Library() {
        BehaviourTypes types;
        types["Spin"] = [](Element& element, BehaviourSettings& settings) {
            // SetBehaviour returns the behaviour now held by the element, so the speed is set on
            // that one and not on the temporary. Without the attribute the speed is 1.
            element.SetBehaviour(Spin{}).speed = settings.Number("speed", 1);
        };
        return AssetLibrary(folder.Path(), std::move(types));
    }

    // Replaces bad.xml, then builds the library and looks the template up inside one try block, so
    // errors from the style sheet are returned as well as those from the template. Exceptions
    // other than AssetError pass through and fail the test.
    std::string ErrorOf(std::string_view text) {
        Write("bad", text);
        try {
            Library().FindTemplate("bad");
        } catch (const AssetError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(TemplateErrors, NameTheFileAndTheLine) {
    // The sheet defines "soft", so that the style "sof" in the table is a near miss and not a
    // lookup in an empty list.
    Write("styles/base", R"(<Styles><Style name="soft" radius="8" size="30"/></Styles>)");
    Write("looping", R"(<Node><Include template="looping"/></Node>)");
    Write("plain", "<Node/>");
    const std::pair<std::string_view, std::string> cases[] = {
        {"<Node>\n  <Imag/>\n</Node>", "templates/bad.xml:2: unknown element <Imag>"},
        {"<Node>\n\n  <Image colour=\"#FFFFFF\"/>\n</Node>", "templates/bad.xml:3: unknown attribute 'colour'"},
        {"<Text radius=\"3\"/>", "templates/bad.xml:1: <Text> takes no attribute 'radius'"},
        {"<Image style=\"sof\"/>", "there is no style 'sof'"},
        {"<Image sprite=\"nowhere\"/>", "sprite: there is no sprite 'nowhere'"},
        {"<Image color=\"#12\"/>", "color: '#12' is not a colour"},
        {"<Image width=\"wide\"/>", "width: 'wide' is not a number"},
        {"<Text text=\"{missing}\"/>", "unknown parameter 'missing'"},
        {"<Node>\n<Include template=\"looping\"/></Node>", "templates/looping.xml:1: 'looping' includes itself"},
        {"<Node><Include template=\"nowhere\"/></Node>", "there is no template 'nowhere'"},
        {"<Template><Define name=\"d\"><Text name=\"A\"/></Define><Node>\n<Include template=\"d\"><Set target=\"B\" "
         "size=\"3\"/></Include></Node></Template>",
         "templates/bad.xml:2: 'd' has no element 'B'"},
        {"<Node>\n<Node><Behaviour type=\"Spin\" sped=\"2\"/></Node></Node>",
         "templates/bad.xml:2: the behaviour 'Spin' takes no attribute 'sped'"},
        {"<Node>\n<Behaviour type=\"Fly\"/></Node>", "unknown behaviour 'Fly'"},
        {"<Node>\n  <Text>\n</Node>", "templates/bad.xml:3:"},
        {"<Template><Param name=\"p\"/><Node/></Template>", "the parameter 'p' needs a default here"},
        {"<Node labelSize=\"3\"/>", "unknown attribute 'labelSize'"},
        {"<Button labelSize=\"3\"/>", "<Button> has no text for the label's 'size'"},
        {"<Template><Define name=\"d\"><Node/></Define>\n<Define name=\"d\"><Node/></Define><Node/></Template>",
         "templates/bad.xml:2: 'd' is defined twice"},
        {"<Template><Define name=\"d\"><Style name=\"s\"/><Node/></Define><Node/></Template>",
         "<Style> belongs in <Template>"},
        {"<Node><Include template=\"plain\" into=\"Nowhere\"/></Node>", "has no element 'Nowhere'"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_THAT(ErrorOf(text), HasSubstr(error)) << text;
    }
}

/// Each of these once took the reader's memory, stack or time, or a value beyond its type.
TEST_F(TemplateErrors, RunawayTemplatesAreRefused) {
    // Sixty nested elements, more than the 48 allowed.
    std::string deep;
    for (int level = 0; level < 60; ++level) {
        deep = "<Node>" + deep + "</Node>";
    }
    // Each definition includes the next one twice, so d0 stands for 2^20 copies of d20, over a
    // million elements from a short file. They nest only 22 deep, so the count has to stop them
    // and not the depth.
    std::string doubling = "<Template>";
    for (int level = 0; level < 20; ++level) {
        doubling += fmt::format(R"(<Define name="d{}"><Node><Include template="d{}"/><Include template="d{}"/></Node>)"
                                R"(</Define>)",
                                level, level + 1, level + 1);
    }
    doubling += R"(<Define name="d20"><Node/></Define><Node><Include template="d0"/></Node></Template>)";
    // Each level passes its value on doubled. Starting from the two characters "ab", d15 receives
    // exactly 65536 characters, which is still allowed, and the 131072 meant for d16 are refused.
    // The doubled braces are fmt escapes and come out as {v}{v}.
    std::string growing = "<Template>";
    for (int level = 0; level < 40; ++level) {
        growing += fmt::format(R"(<Define name="d{}"><Param name="v"/><Node><Include template="d{}" v="{{v}}{{v}}"/>)"
                               R"(</Node></Define>)",
                               level, level + 1);
    }
    // This piece does not go through fmt::format, so its braces are single.
    growing += R"(<Define name="d40"><Param name="v"/><Text text="{v}"/></Define>)"
               R"(<Node><Include template="d0" v="ab"/></Node></Template>)";
    // Each style builds twice on the one before, so s10 would already apply the radius of s0 1024
    // times, beyond the limit of 1000, and s39 would need 2^39 steps.
    std::string styles = "<Template><Style name=\"s0\" radius=\"1\"/>";
    for (int level = 1; level < 40; ++level) {
        styles += fmt::format(R"(<Style name="s{}" style="s{} s{}"/>)", level, level - 1, level - 1);
    }
    styles += R"(<Image style="s39"/></Template>)";

    // In the second case both repeats are within the limit and only their product, a million,
    // exceeds it. 1e30 has no fraction but is far too large for an integer, so it gets the same
    // message as 2.5.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Node><Node repeat="2000000000"/></Node>)", "the template makes more than 10000 elements"},
        {R"(<Node><Node repeat="1000"><Node repeat="1000"/></Node></Node>)", "more than 10000 elements"},
        {deep, "templates/bad.xml:1: elements are nested deeper than 48"},
        {doubling, "more than 10000 elements"},
        {growing, "a value grows longer than 65536 characters"},
        {styles, "the styles give more than 1000 attributes"},
        {R"(<Grid columns="1e30"><Node/></Grid>)", "columns: '1e30' is not a whole number of at least 1"},
        {R"(<Grid columns="0"><Node/></Grid>)", "'0' is not a whole number of at least 1"},
        {R"(<Grid columns="2.5"><Node/></Grid>)", "'2.5' is not a whole number of at least 1"},
    };
    for (const auto& [text, error] : cases) {
        // The generated texts run to thousands of characters, so a failure prints only the start.
        EXPECT_THAT(ErrorOf(text), HasSubstr(error)) << text.substr(0, 120);
    }
}

// The style has a radius, which <Text> does not take, and a size, which <Image> does not take.
// Coming from a style the unsuitable one is passed over, while the same attribute written on the
// tag itself is an error, as the table above shows for <Text>.
TEST_F(TemplateErrors, StylesMayHoldWhatATagHasNoUseFor) {
    Write("styles/base", R"(<Styles><Style name="soft" radius="8" size="30"/></Styles>)");
    EXPECT_EQ(
        ErrorOf(
            "<Node><Text style=\"soft\"/><Image style=\"soft\"><Behaviour type=\"Spin\" speed=\"2\"/></Image></Node>"),
        "no error");
    // ErrorOf has left bad.xml in the folder, so a new library can read it again. It is kept in a
    // variable so that it outlives the reference to its template.
    AssetLibrary library = Library();
    const Element& root = *library.FindTemplate("bad");
    EXPECT_EQ(root.Children()[0]->text->size, 30);
    EXPECT_EQ(root.Children()[1]->image->radius, 8);
    EXPECT_EQ(root.Children()[1]->GetBehaviour<Spin>()->speed, 2);
}

TEST_F(TemplateErrors, AFaultyStyleSheetStopsTheLibrary) {
    Write("styles/base", "<Styles>\n<Style name=\"a\" style=\"b\"/>\n<Style name=\"b\" radiuss=\"3\"/></Styles>");
    EXPECT_THAT([this] { Library(); }, testing::ThrowsMessage<AssetError>(HasSubstr(
                                           "templates/styles/base.xml:3: no tag takes the attribute 'radiuss'")));
    Write("styles/base", "<Styles>\n<Style name=\"a\" style=\"b\"/>\n<Style name=\"b\" style=\"a\"/></Styles>");
    EXPECT_THAT([this] { Library(); }, testing::ThrowsMessage<AssetError>(HasSubstr("builds on itself")));
}

TEST_F(TemplateErrors, AFileIsReadAsUtf8WhateverItsFirstBytesSuggest) {
    // "<" and a zero byte look like UTF-16, whose conversion once put the error's offset beyond the file.
    constexpr char Sheet[] = "<\0-- sheet -->\n<Styles>\n<Color name=\"green\" value=\"#54D3\xff\xff";
    // The length is given because a plain conversion from the array would stop at the first zero
    // byte and write only "<". The 1 taken off is the terminator that the compiler adds.
    Write("styles/base", std::string_view(Sheet, sizeof Sheet - 1));
    EXPECT_THAT([this] { Library(); }, testing::ThrowsMessage<AssetError>(HasSubstr("templates/styles/base.xml:")));
    // As long as the broken sheet is there, constructing the library fails and bad.xml would not
    // be reached.
    std::filesystem::remove(folder.Path() / "templates" / "styles" / "base.xml");
    constexpr char Node[] = "<\0N\0o\0d\0e\0/\0>\0";
    EXPECT_THAT(ErrorOf(std::string_view(Node, sizeof Node - 1)), HasSubstr("templates/bad.xml:1: "));
}

}  // namespace
}  // namespace zuvazoved::engine
