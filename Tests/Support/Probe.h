#pragma once

#include "Engine/Scene/Behaviour.h"

#include <string>
#include <vector>

/// A behaviour that writes each call it receives, as "label.Call", to the running application's journal.
class Probe : public Engine::Behaviour {
public:
    std::string label = "probe";
    /// The name of a call, such as "Update", that throws an Error.
    std::string failIn;
    Engine::Ref<Engine::GameObject> target;
    int counter = 0;

    /// Every call received since the application started, or since the last Take.
    static std::vector<std::string>& journal();
    static std::vector<std::string> Take();

    void Describe(Engine::Fields& fields) override;

protected:
    void DescribeOperations(Engine::Operations& operations) override;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& call);

    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};
