#pragma once

#include "Engine/Host/Host.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Fields;
class TypeRegistry;

/// "Project.json" in the content folder. A folder without one gets these defaults.
struct ProjectSettings {
    std::string productName = "Game";
    /// The first is loaded at start-up.
    std::vector<std::string> scenes;
    std::vector<std::string> layers{"Default"};
    int fixedStepsPerSecond = 60;
    /// Game time never moves further in one frame, so that a hitch cannot snowball into ever more fixed steps.
    float maximumDeltaTime = 0.25f;

    void Describe(Fields& fields);
};

/// One boot of the engine, and its frame loop. Only one exists at a time; its end leaves nothing behind.
class Application {
public:
    using TypeRegistration = std::function<void(TypeRegistry&)>;

    /// Reads the project settings and asks for the first scene. Throws a ContentError when they are wrong.
    Application(Host& host, std::filesystem::path contentFolder, const TypeRegistration& registerTypes = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Raises the quit notification unless that has been done, then destroys scenes, assets and modules.
    ~Application();

    /// Throws an Error when none is running.
    static Application& current();

    /// Runs frames until it is told to quit; returns the process's exit code.
    int Run();
    void RunFrame();

    /// Ends the loop after this frame.
    void Quit(int exitCode = 0);
    bool isQuitting() const { return _isQuitting; }
    int exitCode() const { return _exitCode; }

    Host& host() const { return _host; }
    const ProjectSettings& project() const { return _project; }
    const std::filesystem::path& contentFolder() const { return _contentFolder; }
    TypeRegistry& types() const { return *_types; }

private:
    void TakeEvents();
    void NotifyQuit();
    void ShutDown();

    Host& _host;
    std::filesystem::path _contentFolder;
    std::unique_ptr<TypeRegistry> _types;
    ProjectSettings _project;
    int _exitCode = 0;
    bool _isQuitting = false;
    bool _hasNotifiedQuit = false;
};

} // namespace Engine
