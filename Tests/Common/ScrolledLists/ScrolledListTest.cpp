/*
 * Runs plain and pooled lists of numbers inside a real scroll view and checks which rows they
 * show, where pooled rows stand and how many row objects they use. Load builds the canvas from
 * text with the wanted list type and viewport height, and the scene's container injects the list,
 * which readies itself and its prewarmed rows. After that the tests load numbers, move the panel
 * by hand, by ScrollTo or by dragging, and compare Shown with Items. Item i holds the number 100 +
 * i, so a number tells both the item and the place of its row.
 */
#include "Engine/Injection/SceneContainer.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Ui/ScrollView.h"
#include "Tests/Engine/Ui/UiFixture.h"
#include "_KelmaroCommon/Scripts/CommonTypes.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrollListPooled.h"

#include <numeric>

using namespace Engine;
using Kelmaro::ScrolledList;
using Kelmaro::ScrolledListElement;
using Kelmaro::ScrollListPooled;

namespace {

/// A row that shows a number.
class NumberRow final : public ScrolledListElement<int> {};

/// A list that makes a row for every number.
class NumberList final : public ScrolledList<int, NumberRow> {};

/// A list that makes rows only for the numbers in view.
class PooledNumberList final : public ScrollListPooled<int> {};

/// Wires the element factory, as the start-up wiring does.
class ListsInstaller final : public Behaviour, public IInstaller {
public:
    void InstallBindings(Container& container) override { container.Install<Kelmaro::ScrolledListInstaller>(); }
};

// Starts at 100 so that a number cannot be mistaken for its index: Numbers(3) gives 100, 101, 102.
// The count must not be negative, since it is cast to an unsigned size.
std::vector<int> Numbers(int count) {
    std::vector<int> numbers(static_cast<size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 100);
    return numbers;
}

/// A scroll view 800 across on a full-size screen, whose viewport holds rows 100 high: a header above the list's
/// panel, and in the panel the row template, standing at the panel's top.
class ScrolledListTest : public UiTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        Kelmaro::Common::RegisterCommonTypes(types);
        types.Add<NumberRow, NumberList, PooledNumberList, ListsInstaller>();
    }

    void Load(std::string_view listType, int viewportHeight) {
        // The panel hangs from the viewport's top edge with its pivot there too, so its anchored y
        // is the distance scrolled down. The row stretches across the panel, 20 narrower and moved
        // by 10, and is 100 high, the step on which the expected positions and scroll distances
        // rest.
        LoadCanvas(fmt::format(R"([
            {{"name": "Installers", "components": {{"ObjectPoolInstaller": {{"objectPoolRoot": "#PoolRoot"}},
                "ListsInstaller": {{}}, "SceneContainer": {{"installers": ["#Installers:ObjectPoolInstaller", "#Installers:ListsInstaller"]}}}}}},
            {{"name": "PoolRoot", "components": {{"RectTransform": {{}}}}}},
            {{"name": "List", "components": {{"RectTransform": {{"size": [800, {0}]}}, "Image": {{}},
                "ScrollView": {{"content": "#Panel", "movement": "Clamped"}}, "{1}": {{"_prewarmCount": 3}}}},
              "children": [{{"name": "Viewport", "components": {{"RectTransform": {{"anchor": [0, 0, 1, 1]}}}},
                "children": [{{"name": "Panel", "components": {{"RectTransform": {{"anchor": [0, 1, 1, 1],
                    "pivot": [0.5, 1], "size": [0, 0]}}, "ScrolledPanel": {{}}}},
                  "children": [{{"name": "Row", "components": {{"RectTransform": {{"anchor": [0, 1, 1, 1],
                      "pivot": [0.5, 1], "anchoredPosition": [10, 0], "size": [-20, 100]}},
                      "Image": {{}}, "NumberRow": {{}}}}}}]}}]}}]}}])",
                               viewportHeight, listType));
        panel = Find("Ui/List/Viewport/Panel")->transform().As<RectTransform>();
    }

    /// The panel's objects other than the template: shown rows and released ones.
    int RowObjects() const { return panel->childCount() - 1; }
    // Counts the template as well, so a template left active would show as one row too many.
    int ActiveRows() const {
        int active = 0;
        for (const Ref<Transform>& child : panel->children()) {
            active += child->gameObject()->activeSelf() ? 1 : 0;
        }
        return active;
    }

    /// The numbers shown, in the order of the list's rows, each checked to stand where its item's row belongs.
    template <class List>
    static std::vector<int> Shown(const List& list) {
        std::vector<int> shown;
        for (const Ref<GameObject>& row : list.Children()) {
            EXPECT_TRUE(row->activeSelf());
            // The row is asked for the item it was last given, so a reused row that kept its old
            // item would be noticed.
            const int number = row->template RequireComponent<NumberRow>()->DataCache();
            shown.push_back(number);
            // Places are checked for pooled lists alone. There the item decides the place: number
            // 107 is item 7, whose row stands at y = -700, with the template's x of 10 kept.
            if constexpr (std::is_base_of_v<ScrollListPooled<int>, List>) {
                EXPECT_EQ(row->transform()->localPosition(), Vector3(10, -100.0f * static_cast<float>(number - 100), 0))
                    << number;
            }
        }
        return shown;
    }

    /// The numbers of items `first` up to, not including, `last`.
    static std::vector<int> Items(int first, int last) {
        // Items(1, 7) gives 101 to 106. The last must not lie before the first, as the difference
        // becomes an unsigned size.
        std::vector<int> numbers(static_cast<size_t>(last - first));
        std::iota(numbers.begin(), numbers.end(), 100 + first);
        return numbers;
    }

    Ref<RectTransform> panel;
};

TEST_F(ScrolledListTest, APlainListShowsEveryItemAndReusesItsRows) {
    Load("NumberList", 500);
    const Ref<NumberList> list = Find<NumberList>("Ui/List");
    EXPECT_TRUE(list->IsInitialized()) << "it readies itself when it is injected";
    EXPECT_EQ(RowObjects(), 3) << "the prewarmed rows";
    // The scene text does not make the template inactive, so a count of 0 also shows that the list
    // has turned it off.
    EXPECT_EQ(ActiveRows(), 0) << "the template and the prewarmed rows wait inactive";

    int loaded = 0;
    list->OnViewLoaded().Add(list.get(), [&] { ++loaded; });
    list->LoadView(Numbers(5));
    EXPECT_EQ(Shown(*list), Items(0, 5));
    EXPECT_EQ(loaded, 1);
    // The three prewarmed rows and two more made for the remaining items.
    EXPECT_EQ(RowObjects(), 5);
    EXPECT_EQ(list->Container(), Find<Kelmaro::ScrolledPanel>("Ui/List/Viewport/Panel"));

    list->LoadView(std::vector{7, 8});
    EXPECT_EQ(Shown(*list), (std::vector{7, 8})) << "the released rows are no longer among the shown ones";
    EXPECT_EQ(ActiveRows(), 2);
    EXPECT_EQ(RowObjects(), 5) << "rows are reused, never made anew or destroyed";

    // An empty load still releases the rows and still raises the event, which makes the count 3
    // after three loads.
    list->LoadView({});
    EXPECT_TRUE(list->Children().empty());
    EXPECT_EQ(ActiveRows(), 0);
    EXPECT_EQ(loaded, 3);
}

TEST_F(ScrolledListTest, APooledListHasRowsForTheItemsInViewOnly) {
    // Five rows fit in a viewport 500 high; one more stays while a row is partly scrolled out.
    Load("PooledNumberList", 500);
    const Ref<PooledNumberList> list = Find<PooledNumberList>("Ui/List");
    // The viewport's height over the row's: 500 / 100.
    EXPECT_EQ(list->RowsInView(), 5);
    list->LoadView(Numbers(25));
    // The panel is as high as all 25 rows together, though only a few exist, so the scroll view
    // can travel the whole list.
    EXPECT_FLOAT_EQ(panel->rect().height, 2500);

    // Rows wholly or partly above the viewport number ceil(scrolled / 100). The window starts one
    // before that and ends five after it, kept within the list: at 120 two rows are above, so
    // items 1 to 6 are shown. At an exact multiple, such as 1900, the row that has just left, item
    // 18, is still kept. Past the end the last item stays, so the window is not empty.
    const struct {
        std::string what;
        float scrolled;
        int first;
        int last;
    } cases[] = {
        {"at the top", 0, 0, 5},
        {"half a row down", 50, 0, 6},
        {"a row and a bit down", 120, 1, 7},
        {"back up a little", 80, 0, 6},
        {"far down, with no row in common", 1900, 18, 24},
        {"at the bottom", 2000, 19, 25},
        {"beyond the end", 2600, 24, 25},
    };
    for (const auto& view : cases) {
        // The position is set and the rows are updated by hand without running a frame, so even
        // 2600 can be tried, though the scroll range ends at 2500 - 500 = 2000.
        panel->anchoredPosition({0, view.scrolled});
        list->UpdateChildren();
        EXPECT_EQ(Shown(*list), Items(view.first, view.last)) << view.what;
        EXPECT_EQ(ActiveRows(), view.last - view.first) << view.what;
        // The jump to 1900 shares no row with the view before it. Taking six new rows while still
        // holding the six old ones would need twelve objects, so the old ones have to be released
        // first.
        EXPECT_LE(RowObjects(), 7) << view.what;
    }
}

TEST_F(ScrolledListTest, ScrollToBringsAnItemToTheTopOrTheBottomOfTheViewport) {
    Load("PooledNumberList", 500);
    const Ref<PooledNumberList> list = Find<PooledNumberList>("Ui/List");
    list->LoadView(Numbers(25));

    // Ids count from 1, so id 12 is item 11 with its top at 1100. Alignment takes off its share of
    // the 400 that the viewport is higher than a row: 1100 - 0.5 * 400 = 900. For id 2 at the
    // bottom this gives 100 - 400 = -300, which is held at 0.
    const struct {
        int id;
        float align;
        float scrolled;
    } cases[] = {
        {12, 0, 1100},                 // the twelfth item's top at the viewport's top
        {12, 1, 700},                  // its bottom, 1200 down, at the viewport's bottom
        {12, 0.5f, 900}, {12, 3, 700}, // alignment beyond 1 counts as 1
        {20, -1, 1900},                // and below 0 as 0
        {1, 0, 0},       {2, 1, 0},    // near the top the target lies above the list
    };
    for (const auto& scroll : cases) {
        list->ScrollTo(scroll.id, scroll.align);
        EXPECT_FLOAT_EQ(panel->anchoredPosition().y, scroll.scrolled) << scroll.id << " " << scroll.align;
        const int rowsAbove = static_cast<int>(std::ceil(scroll.scrolled / 100));
        // UpdateChildren is not called here, so ScrollTo has to bring the rows up to date itself.
        EXPECT_EQ(Shown(*list), Items(std::max(rowsAbove - 1, 0), std::min(rowsAbove + 5, 25)))
            << scroll.id << " " << scroll.align;
    }

    list->LoadView({});
    EXPECT_TRUE(list->Children().empty());
    EXPECT_EQ(list->First(), 0);
    EXPECT_EQ(list->Last(), 0);
    EXPECT_FLOAT_EQ(panel->rect().height, 0);
}

TEST_F(ScrolledListTest, TenThousandItemsDraggedCostOnlyAScreenfulOfRows) {
    // The viewport spans y = 460 to 1460 on the screen, and ten rows fit in it.
    Load("PooledNumberList", 1000);
    const Ref<PooledNumberList> list = Find<PooledNumberList>("Ui/List");
    list->LoadView(Numbers(10'000));
    RunFrames();
    const int rowsInView = list->RowsInView();
    // The windows expected below are worked out from this number, so the test stops if it is off.
    ASSERT_EQ(rowsInView, 10);

    int mostActive = 0;
    int mostMade = 0;
    // Run after every step of a drag, since a wrong row may show only for a moment. The two maxima
    // keep the peak over the whole test, which a look at the end would miss.
    const auto checkRows = [&] {
        mostActive = std::max(mostActive, ActiveRows());
        mostMade = std::max(mostMade, RowObjects());
        const int rowsAbove = static_cast<int>(std::ceil(panel->anchoredPosition().y / 100));
        EXPECT_EQ(Shown(*list), Items(std::max(rowsAbove - 1, 0), std::min(rowsAbove + rowsInView, 10'000)))
            << "scrolled " << panel->anchoredPosition().y;
    };
    // Moves in twenty even steps and then goes on running frames after the release, so that the
    // rows are also checked while the list coasts.
    const auto drag = [&](Vector2 from, Vector2 to) {
        Press(from);
        for (int step = 1; step <= 20; ++step) {
            Move(from + (to - from) * (static_cast<float>(step) / 20));
            checkRows();
        }
        Release(to);
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            checkRows();
        }
    };

    // Each drag moves up by 900 and stays within the viewport. Four of them make 3600 by hand, so
    // the check for more than that needs the list to have moved on after a release.
    for (int fling = 0; fling < 4; ++fling) {
        drag({540, 500}, {540, 1400});
    }
    const float down = panel->anchoredPosition().y;
    EXPECT_GT(down, 3600) << "four flings up carry the list well down";
    drag({540, 1300}, {540, 600});
    EXPECT_LT(panel->anchoredPosition().y, down) << "and one down brings it back some way";

    EXPECT_EQ(mostActive, rowsInView + 1) << "one more row while one is partly out of view";
    // At most 13 objects for ten thousand items: the 11 that may be active at once and two to
    // spare.
    EXPECT_LE(mostMade, rowsInView + 3) << "released rows are taken again before any is made";
}

TEST_F(ScrolledListTest, AListWithoutAPanelOrATemplateCannotStart) {
    // The first object has no panel component at all; the second has one but no child that could
    // serve as the template.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"name": "Plain"})", "needs a ScrolledPanel below it"},
        {R"({"name": "Empty", "components": {"RectTransform": {}, "ScrolledPanel": {}}})",
         "needs an element template below it"},
    };
    int scene = 0;
    for (const auto& [panelObject, message] : cases) {
        const std::string objects = fmt::format(R"([{{"name": "Installers", "components": {{"ListsInstaller": {{}},
            "SceneContainer": {{"installers": ["."]}}}}}},
            {{"name": "List", "components": {{"RectTransform": {{}}, "NumberList": {{}}}}, "children": [{}]}}])",
                                                panelObject);
        // The list readies itself when it is injected, so the failure comes out of loading the
        // scene. Each case loads under its own name, Broken1 and Broken2.
        EXPECT_THAT([&] { LoadScene(objects, fmt::format("Broken{}", ++scene)); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
        TakeErrors();
    }
}

} // namespace
