#pragma once

#include "Engine/Entities/Collector.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Engine::Entities {

/// Base of every system; a system takes part in the steps whose interfaces it implements.
class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

/// An execute system that works on what its collector gathered since its last run.
class IReactiveSystem : public IExecuteSystem {
public:
    virtual void Activate() = 0;
    /// Stops collecting and releases what was collected.
    virtual void Deactivate() = 0;
    /// Releases what was collected; collecting goes on.
    virtual void Clear() = 0;
};

/// Runs on the entities that its collector gathered, once each, filtered, in order of first collection.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    explicit ReactiveSystem(Collector<TEntity> collector) : _collector(std::move(collector)) {}
    ~ReactiveSystem() override { _collector.Deactivate(); }

    void Activate() override { _collector.Activate(); }
    void Deactivate() override { _collector.Deactivate(); }
    void Clear() override { _collector.ClearCollectedEntities(); }

    /// Nothing when nothing was collected; otherwise filters the collected entities into the batch, clears the
    /// collector, executes the batch and releases it, also when the execution throws.
    void Execute() final {
        if (_collector.count() == 0) {
            return;
        }
        for (size_t i = 0; i < _collector.collectedEntities().size(); ++i) {
            const TEntity entity = _collector.collectedEntities()[i];
            if (Filter(entity)) {
                entity.Retain(this);
                _batch.push_back(entity);
            }
        }
        _collector.ClearCollectedEntities();
        if (_batch.empty()) {
            return;
        }
        const BatchRelease release(*this);
        Execute(std::span<const TEntity>(_batch));
    }

    const Collector<TEntity>& collector() const { return _collector; }

protected:
    virtual bool Filter(TEntity entity) const = 0;
    virtual void Execute(std::span<const TEntity> entities) = 0;

private:
    struct BatchRelease {
        explicit BatchRelease(ReactiveSystem& owner) : system(owner) {}
        BatchRelease(const BatchRelease&) = delete;
        ~BatchRelease() {
            for (const TEntity& entity : system._batch) {
                entity.Release(&system);
            }
            system._batch.clear();
        }
        ReactiveSystem& system;
    };

    Collector<TEntity> _collector;
    std::vector<TEntity> _batch;
};

/// An ordered group of systems, itself a system: each step visits the members that take part in it, in the order
/// in which they were added.
class Systems : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem {
public:
    Systems() = default;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    Systems& Add(std::unique_ptr<ISystem> system);
    template <class S, class... Args>
    S& Add(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& added = *system;
        Add(std::unique_ptr<ISystem>(std::move(system)));
        return added;
    }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    /// These three reach the reactive systems of nested groups too.
    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

    int count() const { return int(_systems.size()); }
    /// The members, in the order in which they were added.
    std::span<const std::unique_ptr<ISystem>> members() const { return _systems; }

private:
    std::vector<std::unique_ptr<ISystem>> _systems;
    std::vector<IInitializeSystem*> _initialize;
    std::vector<IExecuteSystem*> _execute;
    std::vector<ICleanupSystem*> _cleanup;
    std::vector<ITearDownSystem*> _tearDown;
};

} // namespace Engine::Entities
