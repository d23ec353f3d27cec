#pragma once

#include <vector>

namespace Engine {

class Behaviour;

enum class UpdateKind { Fixed, Frame, Late };

/// The running behaviours that take one kind of update, in the order they were enabled.
class UpdateList {
public:
    explicit UpdateList(UpdateKind kind) : _kind(kind) {}

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    /// Removes it for good: it has no such update.
    void Drop(Behaviour& behaviour);
    void Run();

private:
    int& SlotOf(Behaviour& behaviour) const;
    void Call(Behaviour& behaviour) const;
    void CloseGaps();

    UpdateKind _kind;
    /// A removal leaves a null, so that a pass in progress keeps its place.
    std::vector<Behaviour*> _behaviours;
    bool _hasGaps = false;
};

} // namespace Engine
