/*
 * Checks how the container makes objects, chooses between bindings and fills the fields of a
 * consumer. A binding ties a type, and optionally an identifier or a consumer type, to a
 * constructor or an existing instance. Resolve returns one match, while Inject fills a consumer's
 * fields from such matches and then calls its Init. Start ends the installation: it makes what was
 * asked for at once and injects what is still queued. A child container has its own bindings and
 * turns to its parent for the rest.
 */
#include "Engine/Injection/Container.h"
#include "Engine/Core/Error.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Counter {
    int made = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual int now() const = 0;
};

class Clock final : public IClock, public Injectable {
public:
    // The container supplies the Counter, so one must be bound before a Clock can be made. The
    // count shows how many were constructed, by the container or by hand.
    explicit Clock(Counter& counter) { ++counter.made; }
    int now() const override { return 7; }
};

class IStep {
public:
    virtual ~IStep() = default;
    virtual std::string name() const = 0;
};

// Each letter yields a type of its own, so several steps can be bound to the same interface and
// told apart by name.
template <char Letter>
class Step final : public IStep {
public:
    std::string name() const override { return std::string(1, Letter); }
};

// Being Tracked lets an injected field notice that the canvas has been destroyed, which the test
// with the temporary canvas relies on.
struct Canvas final : Tracked {
    explicit Canvas(std::string canvasName) : name(std::move(canvasName)) {}
    std::string name;
};

class Consumer final : public Injectable {
public:
    void Init() override {
        ++inits;
        // Uses an injected field inside Init. It would throw if Init ran before the fields were
        // filled.
        timeAtInit = _clock->now();
    }

    // Inject is given the consumer alone, so each field ties itself to its owner through this.
    Injected<IClock> _clock{this};
    Injected<Canvas> _worldUi{this, "WorldUI"};
    InjectedList<IStep> _steps{this};
    int inits = 0;
    int timeAtInit = 0;
};

std::vector<std::string> NamesOf(const std::vector<IStep*>& steps) {
    std::vector<std::string> names;
    for (const IStep* step : steps) {
        names.push_back(step->name());
    }
    return names;
}

class Injection : public testing::Test {
protected:
    Injection() {
        container->BindInstance(counter);
        container->BindInstance(worldUi).WithId("WorldUI");
        // Bound without an identifier, next to another canvas that has one, so requests with and
        // without a name have different answers.
        container->BindInstance(screenUi);
    }

    Counter counter;
    Canvas worldUi{"world"};
    Canvas screenUi{"screen"};
    // Declared last and therefore destroyed first, while the instances it refers to still exist.
    std::shared_ptr<Container> container = std::make_shared<Container>();
};

struct LifetimeCase {
    std::string what;
    std::function<void(Container&, Clock&)> bind;
    // How many clocks exist after Start and before the first request: 1 for a binding made at
    // once, 0 for the others.
    int madeAtStart;
    bool isShared;
    BindingLifetime summary;
};

TEST_F(Injection, EachLifetimeMakesItsInstancesWhenItShould) {
    const std::vector<LifetimeCase> cases{
        {"single", [](Container& c, Clock&) { c.Bind<IClock, Clock>(); }, 0, true, BindingLifetime::Single},
        {"single, made at once", [](Container& c, Clock&) { c.Bind<IClock, Clock>().AtOnce(); }, 1, true,
         BindingLifetime::AtOnce},
        {"new per request", [](Container& c, Clock&) { c.Bind<IClock, Clock>().PerRequest(); }, 0, false,
         BindingLifetime::PerRequest},
        {"instance", [](Container& c, Clock& clock) { c.BindInstance<IClock>(clock); }, 0, true,
         BindingLifetime::Instance},
    };
    for (const LifetimeCase& lifetime : cases) {
        Counter made;
        Clock instance(made);
        Container scoped;
        scoped.BindInstance(made);
        lifetime.bind(scoped, instance);
        // Constructing the instance above already raised the count to 1. Setting it back leaves
        // only the clocks the container makes.
        made.made = 0;
        scoped.Start();
        EXPECT_EQ(made.made, lifetime.madeAtStart) << lifetime.what;
        IClock& first = scoped.Resolve<IClock>();
        IClock& second = scoped.Resolve<IClock>();
        EXPECT_EQ(&first == &second, lifetime.isShared) << lifetime.what;
        EXPECT_EQ(first.now(), 7);
        if (lifetime.what == "instance") {
            EXPECT_EQ(&first, &instance);
        }
        // The container lists itself as an instance too, ahead of the two bindings made here.
        EXPECT_THAT(scoped.bindings(), ElementsAre(BindingSummary{"Container", "", BindingLifetime::Instance},
                                                   BindingSummary{"Counter", "", BindingLifetime::Instance},
                                                   BindingSummary{"IClock", "", lifetime.summary}))
            << lifetime.what;
    }
}

TEST_F(Injection, FillsFieldsByInterfaceAndIdentifierThenCallsInitOncePerInjection) {
    container->Bind<IClock, Clock>();
    container->Bind<IStep, Step<'a'>>();
    container->Bind<IStep, Step<'b'>>();
    container->Start();

    Consumer consumer;
    container->Inject(consumer);
    EXPECT_EQ(consumer.inits, 1);
    EXPECT_EQ(consumer.timeAtInit, 7) << "fields are filled before Init";
    EXPECT_EQ(consumer._worldUi->name, "world");
    // Asking without a name finds the unnamed canvas and does not count the named one as a second
    // match.
    EXPECT_EQ(container->Resolve<Canvas>().name, "screen");
    EXPECT_THAT(NamesOf(consumer._steps.all()), ElementsAre("a", "b"));

    container->Inject(consumer);
    // Injecting again refills the fields and calls Init again, but the single Clock is reused, so
    // made stays at 1.
    EXPECT_EQ(consumer.inits, 2);
    EXPECT_EQ(counter.made, 1);
}

TEST_F(Injection, AChildAsksItsParentForWhatItLacks) {
    container->Bind<IClock, Clock>();
    container->Bind<IStep, Step<'p'>>();
    const auto child = std::make_shared<Container>(container);
    child->Bind<IStep, Step<'c'>>();
    Canvas childUi("child");
    child->BindInstance(childUi).WithId("WorldUI");
    child->Start();
    container->Start();

    Consumer consumer;
    child->Inject(consumer);
    // The child has no clock, so the request goes up and yields the very object the parent hands
    // out.
    EXPECT_EQ(&*consumer._clock, &container->Resolve<IClock>());
    EXPECT_EQ(consumer._worldUi->name, "child") << "the child's own binding wins";
    EXPECT_THAT(NamesOf(consumer._steps.all()), ElementsAre("c", "p")) << "a list takes every level";
    // A request for one object stops at the first level that has a match. The parent's step is not
    // counted as a second binding, although the list above includes it.
    EXPECT_EQ(child->Resolve<IStep>().name(), "c");
    EXPECT_EQ(container->Resolve<Canvas>("WorldUI").name, "world") << "a parent never sees its child";
}

TEST_F(Injection, AnEmptyListIsFine) {
    container->Bind<IClock, Clock>();
    Consumer consumer;
    container->Inject(consumer);
    // A list accepts no bindings at all, unlike a single field, which needs exactly one.
    EXPECT_TRUE(consumer._steps.all().empty());
}

TEST_F(Injection, MisuseSaysWhatIsMissing) {
    Consumer consumer;
    EXPECT_THAT([&] { consumer._clock->now(); },
                ThrowsMessage<Error>(HasSubstr("IClock was used before it was injected")));
    // The fixture binds no clock, so the first field cannot be filled.
    EXPECT_THAT([&] { container->Inject(consumer); },
                ThrowsMessage<Error>(HasSubstr("Consumer needs one IClock, but the container has 0 bindings")));
    EXPECT_THAT([&] { container->Resolve<Canvas>("Missing"); },
                ThrowsMessage<Error>(HasSubstr("needs one Canvas named \"Missing\"")));

    container->Bind<IClock, Clock>();
    // Binding the same pair twice is accepted and not merged. The error comes when a single clock
    // is requested.
    container->Bind<IClock, Clock>();
    EXPECT_THAT([&] { container->Resolve<IClock>(); }, ThrowsMessage<Error>(HasSubstr("has 2 bindings")));
}

TEST_F(Injection, AnInstanceThatIsGoneCannotBeUsed) {
    container->Bind<IClock, Clock>();
    auto temporary = std::make_unique<Canvas>("temporary");
    // Two canvases now carry this name. The narrower binding wins for Consumer instead of making
    // the request ambiguous.
    container->BindInstance(*temporary).WithId("WorldUI").WhenInjectedInto<Consumer>();
    Consumer consumer;
    container->Inject(consumer);
    EXPECT_EQ(consumer._worldUi->name, "temporary") << "a binding for this consumer comes before a general one";
    temporary.reset();
    // Testing the field is allowed once its object is gone and gives false; reaching through it
    // throws.
    EXPECT_FALSE(consumer._worldUi);
    EXPECT_THAT([&] { (void)consumer._worldUi->name; }, ThrowsMessage<Error>(HasSubstr("used after it was destroyed")));
}

// Declared ahead because the two constructors name each other.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST_F(Injection, ACircleOfConstructorsIsAnError) {
    container->Bind<Hen>();
    container->Bind<Egg>();
    // Hen asks for an Egg, which asks for a Hen that is still being made. The container reports
    // this instead of recursing without end.
    EXPECT_THAT([&] { container->Resolve<Hen>(); }, ThrowsMessage<Error>(HasSubstr("needs itself")));
}

TEST_F(Injection, QueuedObjectsAreInjectedWhenTheInstallationEndsOrWhenFirstNeeded) {
    Consumer queued;
    Consumer needed;
    // Queued before a clock is bound, which works because nothing is looked up until the
    // installation ends or the object is requested.
    container->QueueForInject(queued);
    container->QueueForInject(needed);
    container->BindInstance(needed);
    container->Bind<IClock, Clock>();
    EXPECT_EQ(queued.inits, 0);
    EXPECT_EQ(container->Resolve<Consumer>().inits, 1) << "handing out a queued instance injects it first";

    container->Start();
    EXPECT_EQ(queued.inits, 1);
    // Still 1: an object injected early has left the queue and is not injected a second time by
    // Start.
    EXPECT_EQ(needed.inits, 1);
    Consumer late;
    container->QueueForInject(late);
    EXPECT_EQ(late.inits, 1) << "after the start, at once";
}

} // namespace
