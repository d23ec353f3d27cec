#pragma once

#include "Engine/Host/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// A running application on the headless host, with a content folder of its own; Probe is registered.
/// The test fails on any logged error that it does not take with TakeErrors.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override;

    virtual void RegisterTypes(Engine::TypeRegistry&) {}
    virtual std::filesystem::path contentFolder() const { return content.path(); }
    virtual std::unique_ptr<Engine::HeadlessHost> MakeHost();

    /// Starts an application, ending the running one first. Both folders stay as they are.
    void Boot();
    void ShutDown();

    void RunFrames(int count = 1);
    /// Seconds of real time.
    void RunFor(double seconds);
    /// False when the condition still does not hold after that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Presses, runs a frame, releases and runs another.
    void Tap(Engine::Vector2 position);
    /// As a keyboard does it: the console key, then the character that it also types; then two frames.
    void PressConsoleKey();
    /// Text typed, then three frames.
    void TypeText(const std::string& text);
    /// A key pressed and released, then three frames.
    void PressKey(Engine::Key key);

    /// Loads a scene with these root objects (a JSON list) and makes it active; throws when that fails.
    void LoadScene(std::string_view objects, const std::string& name = "Test");
    /// The first object of that name, active or not; "A/B" is B under the first A. Throws when there is none.
    static Engine::Ref<Engine::GameObject> Find(std::string_view path);
    template <class T>
    static Engine::Ref<T> Find(std::string_view path) {
        return Find(path)->RequireComponent<T>();
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    TemporaryFolder content;
    TemporaryFolder data;
    uint64_t seed = 1;
    /// Every line logged so far, at any level.
    std::vector<std::string> logged;
    std::unique_ptr<Engine::HeadlessHost> host;
    std::unique_ptr<Engine::Application> application;

private:
    std::vector<std::string> _errors;
};
