#pragma once

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/GameObject.h"

#include <deque>
#include <memory>

namespace Engine {

class Container;

/// How a binding hands out its type.
enum class BindingLifetime {
    /// The one object it was given.
    Instance,
    /// One object, made on the first request.
    Single,
    /// One object, made when the container starts.
    AtOnce,
    /// A new object for every request.
    PerRequest,
};

/// A binding as whoever checks the wiring reads it.
struct BindingSummary {
    /// As TypeName gives it.
    std::string type;
    std::string identifier;
    BindingLifetime lifetime = BindingLifetime::Single;

    bool operator==(const BindingSummary&) const = default;
};

/// One rule for supplying a type. Unless told otherwise it makes one instance, on the first request.
class Binding {
public:
    /// Makes the instance when the container starts.
    Binding& AtOnce();
    /// Makes a new instance for every request; each lives as long as the container.
    Binding& PerRequest();
    /// Answers only requests that carry this identifier.
    Binding& WithId(std::string identifier);
    /// Answers only requests made for a Consumer, which then no longer see the container's general bindings.
    template <class Consumer>
    Binding& WhenInjectedInto() {
        _consumer = &typeid(Consumer);
        return *this;
    }

private:
    friend class Container;

    struct Instance {
        /// Points at the bound type's part of the object.
        void* object = nullptr;
        Injectable* injectable = nullptr;
        ObjectId life;
        std::shared_ptr<void> storage;
    };

    const std::type_info* _type = nullptr;
    std::string _identifier;
    const std::type_info* _consumer = nullptr;
    std::function<Instance(Container&)> _make;
    Instance _instance;
    bool _isAtOnce = false;
    bool _isPerRequest = false;
    bool _isBeingMade = false;
};

/// Makes services and hands them to whoever declares a need for them. What it cannot supply, it asks its parent for.
/// A service is built with its constructor's reference parameters resolved, and then injected if it is Injectable.
class Container final : public Tracked, public std::enable_shared_from_this<Container> {
public:
    explicit Container(std::shared_ptr<Container> parent = {});
    ~Container() override;

    template <class Contract, class Concrete = Contract>
    Binding& Bind() {
        return BindFactory<Contract>([](Container& container) { return container.Construct<Concrete>(); });
    }

    /// `make` takes the container and returns a std::unique_ptr to a Contract or to a class derived from it.
    template <class Contract, class F>
    Binding& BindFactory(F make) {
        Binding& binding = Add(typeid(Contract*));
        binding._make = [make](Container& container) {
            std::shared_ptr made = make(container);
            return Describe<Contract>(*made, made);
        };
        return binding;
    }

    /// Hands out this very object, which the caller goes on owning.
    template <class Contract>
    Binding& BindInstance(Contract& object) {
        return AddInstance(typeid(Contract*), Describe<Contract>(object, {}));
    }
    /// The same, under the object's own class, whatever the reference's type is.
    Binding& BindInstanceByExactType(Object& object);

    /// Runs an installer class that needs no fields: anything with `void InstallBindings(Container&)`.
    template <class Installer>
    void Install() {
        Installer().InstallBindings(*this);
    }

    /// Throws an Error unless exactly one binding of the nearest container that has any answers.
    template <class T>
    T& Resolve(std::string_view identifier = {}) {
        return *static_cast<T*>(FindOne({typeid(T*), identifier}).object);
    }
    template <class T>
    bool HasBinding(std::string_view identifier = {}) {
        return !Match({typeid(T*), identifier}, false).empty();
    }
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (const InjectionPoint::Provided& provided : FindAll({typeid(T*)})) {
            all.push_back(static_cast<T*>(provided.object));
        }
        return all;
    }

    /// Fills the object's injected fields and calls its Init.
    void Inject(Injectable& object);
    /// Injects every component of the object and of all below it, active or not, in hierarchy order.
    void InjectHierarchy(GameObject& root);
    /// Copies the object and injects the copy before it wakes.
    Ref<GameObject> Instantiate(Ref<GameObject> original, const Placement& placement = {});

    /// This container's own bindings, in the order they were made; the first is the container itself.
    std::vector<BindingSummary> bindings() const;

    /// True until Start.
    bool isInstalling() const { return _isInstalling; }
    /// Injects the object during Start, or sooner if something asks for it first; at once after Start.
    void QueueForInject(Injectable& object);
    void QueueHierarchyForInject(GameObject& root);
    /// Ends the installation: makes the instances bound AtOnce, then injects what was queued.
    void Start();

private:
    friend class InjectionPoint;

    struct Request {
        const std::type_info& pointerType;
        std::string_view identifier;
        const std::type_info* consumer = nullptr;
    };

    /// Stands for any one reference parameter of Consumer's constructor.
    template <class Consumer>
    struct Argument {
        template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_const_t<T>, Consumer>>>
        operator T&() const {
            const Request request{typeid(std::remove_const_t<T>*), {}, &typeid(Consumer)};
            return *static_cast<T*>(container.FindOne(request).object);
        }
        Container& container;
    };

    template <class T, class... Arguments>
    std::unique_ptr<T> Construct() {
        if constexpr (std::is_constructible_v<T, Arguments...>) {
            // Braces fix the order in which the arguments are resolved.
            return std::unique_ptr<T>(new T{Arguments{*this}...});
        } else {
            static_assert(sizeof...(Arguments) < 8, "A service's constructor takes its collaborators by reference.");
            return Construct<T, Arguments..., Argument<T>>();
        }
    }

    template <class Contract, class Concrete>
    static Binding::Instance Describe(Concrete& object, std::shared_ptr<void> storage) {
        Injectable* injectable = nullptr;
        if constexpr (std::is_polymorphic_v<Concrete>) {
            injectable = dynamic_cast<Injectable*>(&object);
        }
        return {static_cast<Contract*>(&object), injectable, IdOf(&object), std::move(storage)};
    }

    Binding& Add(const std::type_info& type);
    Binding& AddInstance(const std::type_info& type, Binding::Instance instance);
    std::vector<std::pair<Container*, Binding*>> Match(const Request& request, bool fromAllAncestors);
    InjectionPoint::Provided FindOne(const Request& request);
    std::vector<InjectionPoint::Provided> FindAll(const Request& request);
    InjectionPoint::Provided Provide(Binding& binding);
    Binding::Instance Make(Binding& binding);

    std::shared_ptr<Container> _parent;
    std::deque<Binding> _bindings;
    std::map<std::string, std::vector<Binding*>, std::less<>> _byType;
    /// In the order they were made; destroyed in the opposite one.
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<Ref<Injectable>> _queue;
    bool _isInstalling = true;
};

} // namespace Engine
