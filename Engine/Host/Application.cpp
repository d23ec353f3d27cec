/*
 * Boots the engine around a host, drives its frames and takes everything down again. Clock,
 * scheduler and asset library are per-application objects, destroyed both before a boot and at its
 * end. Quitting only sets a flag, which Run tests between frames, and the quit notification goes
 * out once, from whichever path comes first.
 */
#include "Engine/Host/Application.h"

#include "Engine/Content/AssetLibrary.h"
#include "Engine/Content/FieldReader.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/FrameClock.h"
#include "Engine/EngineTypes.h"
#include "Engine/Input/Input.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

constexpr std::string_view ProjectFile = "Project.json";

// Set early in the constructor and cleared at the end of ShutDown, so current() works during both.
Application* runningApplication = nullptr;

ProjectSettings ReadProjectSettings() {
    ProjectSettings project;
    if (Resources::Exists(ProjectFile)) {
        const ContentNode root = ContentNode::Parse(std::string(ProjectFile), Resources::ReadFile(ProjectFile));
        Fields fields;
        project.Describe(fields);
        FieldReader().Read(fields, root);
        FieldReader::CheckRules(fields, {&root, 1});
        if (project.layers.size() > LayerCount) {
            root.Require("layers").Expected(fmt::format("at most {} layers", LayerCount));
        }
    }
    return project;
}

} // namespace

void ProjectSettings::Describe(Fields& fields) {
    fields.Add("productName", productName).Required();
    // Not required: an application without scenes can be built and stepped with RunFrame, but Run
    // refuses it.
    fields.Add("scenes", scenes);
    fields.Add("layers", layers).Required();
    fields.Add("fixedStepsPerSecond", fixedStepsPerSecond).Range(1, 1000);
    fields.Add("maximumDeltaTime", maximumDeltaTime).Range(0.01, 10);
}

Application::Application(Host& host, std::filesystem::path contentFolder, const TypeRegistration& registerTypes)
    : _host(host), _contentFolder(std::move(contentFolder)), _types(std::make_unique<TypeRegistry>()) {
    // Tested before anything is touched, since the next step destroys the objects that a running
    // application uses.
    if (runningApplication) {
        throw Error("Only one Application can run at a time.");
    }
    Detail::DestroyPerApplicationObjects();
    runningApplication = this;
    // A constructor that throws gets no destructor call, so the catch must shut down itself.
    // Otherwise runningApplication would keep pointing at a dead object and block every later
    // boot.
    try {
        Log::written().Add([&host](LogLevel level, std::string_view line) { host.WriteLog(level, line); });
        _project = ReadProjectSettings();
        FrameClock& clock = PerApplication<FrameClock>();
        // The range on the setting keeps the divisor above zero; the default 60 gives steps of
        // about 0.0167 seconds.
        clock.fixedDeltaTime = 1.0 / _project.fixedStepsPerSecond;
        clock.realTimeAtStart = host.realTime();

        RegisterEngineTypes(*_types);
        if (registerTypes) {
            registerTypes(*_types);
        }
        if (!_project.scenes.empty()) {
            const AsyncOperation load = Scenes::LoadAsync(0, LoadSceneMode::Single);
            load.OnCompleted([this] {
                // With no scene loaded after the first load there is nothing to run, so the
                // process ends with a failure code.
                if (Scenes::loaded().empty()) {
                    Quit(EXIT_FAILURE);
                }
            });
        }
    } catch (const std::exception&) {
        ShutDown();
        throw;
    }
}

Application::~Application() {
    NotifyQuit();
    ShutDown();
}

void Application::ShutDown() {
    // The order matters: routines stop first, and again after the world is gone, for any that its
    // destruction started. Assets go after the objects that may use them, and the per-application
    // objects last, because the calls before reach through them.
    PerApplication<Scheduler>().StopAll();
    World::Get().DestroyEverything();
    PerApplication<Scheduler>().StopAll();
    PerApplication<AssetLibrary>().UnloadAll();
    Detail::DestroyPerApplicationObjects();
    runningApplication = nullptr;
}

Application& Application::current() {
    if (!runningApplication) {
        throw Error("This needs a running Application.");
    }
    return *runningApplication;
}

int Application::Run() {
    if (_project.scenes.empty()) {
        throw ContentError("{}: expected this file in {}, with a list of \"scenes\"", ProjectFile,
                           _contentFolder.string());
    }
    while (!_isQuitting) {
        RunFrame();
    }
    NotifyQuit();
    return _exitCode;
}

void Application::RunFrame() {
    FrameClock& clock = PerApplication<FrameClock>();
    Scheduler& scheduler = PerApplication<Scheduler>();
    World& world = World::Get();

    clock.BeginFrame(_host.WaitForFrame(clock.targetFrameRate), _project.maximumDeltaTime);
    TakeEvents();
    world.RunRequests();

    // May run several times or not at all in a frame. At 60 steps per second, a frame cut to 0.25
    // seconds is worth about 15 steps.
    while (clock.TakeFixedStep()) {
        world.RunUpdates(UpdateKind::Fixed);
        scheduler.Resume(ResumePoint::FixedStep);
    }

    Detail::RunModules(FramePhase::Input);
    world.RunUpdates(UpdateKind::Frame);
    scheduler.Resume(ResumePoint::Update);
    Detail::RunModules(FramePhase::Tweens);
    Detail::RunModules(FramePhase::Animation);
    world.RunUpdates(UpdateKind::Late);
    // Finished before layout and rendering, so that what the updates destroyed is not drawn. The
    // second call takes what was destroyed since then.
    world.FinishDestructions();

    Detail::RunModules(FramePhase::Layout);
    Detail::RunModules(FramePhase::Render);
    scheduler.Resume(ResumePoint::EndOfFrame);
    world.FinishDestructions();
    scheduler.Sweep();

    if (_isQuitting) {
        // Needed here for callers that step frames themselves and never reach the end of Run.
        NotifyQuit();
    }
}

void Application::TakeEvents() {
    using enum HostEvent::Kind;
    Input::BeginFrame();
    while (const std::optional<HostEvent> event = _host.PollEvent()) {
        if (event->kind == FocusGained || event->kind == FocusLost) {
            World::Get().NotifyFocus(event->kind == FocusGained);
        } else if (event->kind == Paused || event->kind == Resumed) {
            World::Get().NotifyPause(event->kind == Paused);
        } else if (event->kind == HostEvent::Kind::Quit) {
            this->Quit();
        } else {
            Guarded([&] { Input::Receive(*event); });
        }
    }
}

void Application::Quit(int exitCode) {
    _isQuitting = true;
    // The first code other than zero stays: Quit(0), Quit(1), Quit(2) ends with 1.
    if (_exitCode == 0) {
        _exitCode = exitCode;
    }
}

void Application::NotifyQuit() {
    // The flag is set before the notification, so a call made from within it does nothing.
    if (!std::exchange(_hasNotifiedQuit, true)) {
        World::Get().NotifyQuit();
    }
}

} // namespace Engine
