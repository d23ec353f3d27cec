/*
 * Checks how a factory makes, releases and reuses the rows of a list, using a container built by
 * hand instead of one from the scene. The fixture loads a panel with an inactive row template,
 * binds the style that rows are injected with, and gives the resolved factory its template. Rows
 * then appear beside the template on the panel, so the tests follow the factory through the
 * panel's child count, the rows' active state and the count of free rows.
 */
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListItemFactory.h"
#include "Engine/Injection/Container.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using Kelmaro::ScrolledListInstaller;
using Kelmaro::ScrolledListItemFactory;

namespace {

/// What the rows of the list are given by the container.
struct RowStyle final : Tracked {
    std::string font = "round";
};

/// A row of a list: notes what it was given and how often.
class ListRow final : public Behaviour {
public:
    // Stays at 1 for a row that is released and taken again, which is how the tests see that reuse
    // does not initialise it twice.
    void Init() override { ++inits; }

    // Filled by the container; the tests compare its address with the fixture's own style.
    Injected<RowStyle> _style{this};
    int inits = 0;
};

/// A list's panel with a header and the row template, inactive as a list leaves it, and a factory for it.
class ScrolledListItemFactoryTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.Add<ListRow>(); }

    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"([{"name": "Panel", "position": [0, 300], "children": [
            {"name": "Header"},
            {"name": "Row", "active": false, "position": [12, -40], "components": {"ListRow": {}}}]},
            {"name": "Elsewhere"}])");
        // The style and the installer are bound before the container starts, and the factory is
        // resolved after that. The template comes last, because a factory cannot create a row
        // without one.
        container->BindInstance(style);
        container->Install<ScrolledListInstaller>();
        container->Start();
        factory = &container->Resolve<ScrolledListItemFactory>();
        factory->SetTemplate(Find("Panel/Row"));
    }

    void TearDown() override {
        // The container goes before the engine is torn down beneath it, and the plain factory
        // pointer must not be used from here on.
        container.reset();
        EngineTest::TearDown();
    }

    static Ref<Transform> panel() { return Find("Panel")->transform(); }
    static bool IsLastOnThePanel(const Ref<GameObject>& row) {
        // Being last means having the highest sibling index: with four children, that is 3.
        return row->transform()->parent() == panel() &&
               row->transform()->GetSiblingIndex() == panel()->childCount() - 1;
    }

    RowStyle style;
    std::shared_ptr<Container> container = std::make_shared<Container>();
    ScrolledListItemFactory* factory = nullptr;
};

TEST_F(ScrolledListItemFactoryTest, MakesInjectedRowsOnThePanelAndReusesReleasedOnesOldestFirst) {
    const Ref<GameObject> first = factory->GetOrCreate();
    const Ref<GameObject> second = factory->GetOrCreate();
    for (const Ref<GameObject>& row : {first, second}) {
        EXPECT_TRUE(row->activeSelf());
        const Ref<ListRow> behaviour = row->RequireComponent<ListRow>();
        EXPECT_EQ(&*behaviour->_style, &style);
        EXPECT_EQ(behaviour->inits, 1);
        // The panel itself stands at (0, 300), so a row placed by world position instead would
        // show a different local one.
        EXPECT_EQ(row->transform()->localPosition(), Vector3(12, -40, 0)) << "placed as the template is, locally";
    }
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsLastOnThePanel(second));
    // The header, the template and the two new rows.
    EXPECT_EQ(panel()->childCount(), 4);

    factory->Destroy(first);
    factory->Destroy(second);
    // A second release of the same row must not queue it again, or two later calls would hand out
    // one row to two items.
    factory->Destroy(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(factory->FreeCount(), 2) << "a row released twice is still one row";

    // The first row was released before the second, so it comes back first, even though it was
    // released once more afterwards.
    EXPECT_EQ(factory->GetOrCreate(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(IsLastOnThePanel(first)) << "a reused row goes to the end of the panel";
    EXPECT_EQ(factory->GetOrCreate(), second);
    // Both free rows are taken by now, so this call has to make a new one, the panel's fifth
    // child.
    const Ref<GameObject> third = factory->GetOrCreate();
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(panel()->childCount(), 5);
    EXPECT_EQ(first->RequireComponent<ListRow>()->inits, 1) << "reuse injects nothing again";

    factory->Destroy(third);
    // The row is destroyed while the factory still holds it as free, and the frames that follow
    // let the destruction take effect. The count of five below is the header, the template, the
    // first two rows and the fresh one.
    Destroy(third);
    RunFrames();
    const Ref<GameObject> fresh = factory->GetOrCreate();
    EXPECT_TRUE(fresh) << "a released row that was destroyed meanwhile is not handed out";
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(panel()->childCount(), 5);
}

TEST_F(ScrolledListItemFactoryTest, PrewarmMakesInactiveRowsForLaterAndNothingForACountBelowOne) {
    // The cases build on each other with one factory, so the expected totals are running sums: 0,
    // 0, then 3.
    const struct {
        int count;
        int made;
    } cases[] = {{0, 0}, {-2, 0}, {3, 3}};
    int rows = 0;
    for (const auto& prewarm : cases) {
        factory->Prewarm(prewarm.count);
        rows += prewarm.made;
        // The 2 stands for the header and the template, which are on the panel from the start.
        EXPECT_EQ(panel()->childCount(), 2 + rows) << prewarm.count;
        EXPECT_EQ(factory->FreeCount(), rows) << prewarm.count;
    }
    for (const Ref<Transform>& child : panel()->children()) {
        // The header is the one child that is active; the template is checked along with the rows,
        // as it is inactive too.
        if (child->gameObject()->name() != "Header") {
            EXPECT_FALSE(child->gameObject()->activeSelf()) << "a prewarmed row waits inactive";
        }
    }

    for (int i = 0; i < rows; ++i) {
        EXPECT_TRUE(factory->GetOrCreate()->activeSelf());
    }
    EXPECT_EQ(panel()->childCount(), 2 + rows) << "the prewarmed rows serve first";
    // With no free row left, one more is made: the header, the template and four rows.
    factory->GetOrCreate();
    EXPECT_EQ(panel()->childCount(), 3 + rows);
}

TEST_F(ScrolledListItemFactoryTest, EveryListGetsAFactoryOfItsOwn) {
    // Each resolve gives a separate factory, so lists that share a container do not share their
    // free rows.
    ScrolledListItemFactory& other = container->Resolve<ScrolledListItemFactory>();
    ASSERT_NE(&other, factory);
    other.SetTemplate(Find("Panel/Row"));

    const Ref<GameObject> row = factory->GetOrCreate();
    factory->Destroy(row);
    EXPECT_EQ(other.FreeCount(), 0);
    EXPECT_NE(other.GetOrCreate(), row) << "a row released to one list is not another list's";

    // This one has been given no template, so creating a row has to fail with an error instead of
    // returning nothing.
    ScrolledListItemFactory& unset = container->Resolve<ScrolledListItemFactory>();
    EXPECT_THROW(unset.Create(), Error);
}

} // namespace
