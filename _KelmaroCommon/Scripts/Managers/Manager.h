#pragma once

#include "Engine/Core/PerApplication.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Scene.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// The global access point to the one scene object of class T; a second such object destroys itself.
template <class T>
class SingleInstance : public Behaviour {
public:
    /// Searches the loaded scenes while none is registered; empty when there is none.
    static Ref<T> Instance() {
        if (!HasInstance()) {
            Instance(FindObjectOfType<T>());
        }
        return Registered();
    }
    /// Does not search.
    static bool HasInstance() { return bool(Registered()); }

protected:
    static void Instance(Ref<T> value) { Registered() = value; }
    /// Throws an Error when no scene has one.
    static T& RequireInstance() {
        if (!Instance()) {
            throw Error("No loaded scene has an active object with a {}.", TypeName(typeid(T)));
        }
        return *Registered();
    }

    /// False when another one is alive already, and this one's object is being destroyed.
    bool Register() {
        if (Instance() && Instance() != this) {
            Destroy(gameObject());
            return false;
        }
        Instance(static_cast<T*>(this));
        return true;
    }

    /// Called once this object is the instance.
    virtual void Initialize() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& Registered() { return PerApplication<Slot>().instance; }
};

/// A single scene object that lives as long as its scene.
template <class T>
class Manager : public SingleInstance<T> {
protected:
    void Awake() override {
        if (this->Register()) {
            this->Initialize();
        }
    }
    void OnDestroy() override {
        if (this->HasInstance() && this->Instance() == this) {
            this->Instance(nullptr);
        }
    }
    void OnApplicationQuit() override { this->Instance(nullptr); }
};

/// A single scene object that loading and unloading scenes leaves in place.
template <class T>
class PersistentManager : public SingleInstance<T> {
protected:
    void Awake() override {
        if (this->Register()) {
            KeepAcrossLoads(this->gameObject());
            this->Initialize();
        }
    }
};

} // namespace Kelmaro::Common
