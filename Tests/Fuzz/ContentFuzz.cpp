// The content loader on the real engine with the game's types, over a copy of the shipped content. The input is one
// JSON file: a scene when it holds "objects", else a template or an asset. A scene is loaded and run; a template is
// copied into a scene and run.
//
// Every input loads, or fails with one ContentError whose message starts with the file (or, for content that reads
// well but needs what is missing, an error that says so in words); nothing the content names opens a file outside
// the content folder, which holds links that lead out of it.

#include "Engine/Content/ContentNode.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Event.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Fuzz/FuzzSupport.h"
#include "_Game/Launch/LaunchOptions.h"
#include "_Game/Sources/Core/GameTypes.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

constexpr std::string_view SceneName = "Fuzz";
constexpr std::string_view ObjectFile = "Fuzz/Input.json";
constexpr int FramesRun = 3;

/// The shipped content without its start-up scenes, and beside it a folder that content must never reach.
struct Fixture {
    Fixture() {
        const std::filesystem::path shipped = Kelmaro::LaunchOptions().contentFolder;
        std::filesystem::copy(shipped, content(), std::filesystem::copy_options::recursive);
        nlohmann::ordered_json project = nlohmann::ordered_json::parse(std::ifstream(shipped / "Project.json"));
        project["scenes"] = nlohmann::ordered_json::array();
        folder.Write("Content/Project.json", project.dump(2));
        folder.Write("Content/Scenes/Holder.json", R"({"objects": []})");

        folder.Write("Outside/Secret.json", R"({"name": "Secret"})");
        folder.Write("Outside/Config/Secret.json", R"({"type": "ColorPalette", "name": "Secret"})");
        std::filesystem::create_directory_symlink("../Outside", content() / "Linked");
        std::filesystem::create_symlink("../../Outside/Secret.json", content() / "Templates/LinkedSecret.json");
        std::filesystem::create_directories(folder.path() / "Data");
    }

    std::filesystem::path content() const { return folder.path() / "Content"; }
    std::filesystem::path data() const { return folder.path() / "Data"; }

    Fuzz::ScratchFolder folder{"content"};
};

Fixture* fixture = nullptr;

bool IsScene(std::string_view input) {
    const auto json = nlohmann::json::parse(input, nullptr, false);
    return json.is_object() && json.contains("objects");
}

void CheckClear(std::string_view message) {
    Fuzz::Note(message);
    if (const std::string why = Fuzz::UnclearBecause(message); !why.empty()) {
        Fuzz::Fault(fmt::format("the message \"{}\" is not clear: {}", message, why));
    }
}

/// "file: place: expected ...": one line that starts with the content file at fault.
void CheckContentError(std::string_view message) {
    CheckClear(message);
    const size_t colon = message.find(": ");
    const std::string_view file = message.substr(0, colon);
    if (colon == message.npos || file.empty() || file.find(' ') != file.npos || message.find('\n') != message.npos) {
        Fuzz::Fault(fmt::format("the content error \"{}\" does not start with the file", message));
    }
}

void RunFrames(Engine::Application& application, int count) {
    for (int i = 0; i < count; ++i) {
        application.RunFrame();
    }
}

void LoadScene(Engine::Application& application) {
    const Engine::AsyncOperation load = Engine::Scenes::LoadAsync(std::string(SceneName));
    for (int frame = 0; frame < FramesRun && !load.isDone(); ++frame) {
        application.RunFrame();
    }
    if (!load.isDone()) {
        Fuzz::Fault("the scene did not load in time");
    }
    if (load.hasFailed()) {
        load.await_resume();
    }
    RunFrames(application, FramesRun);
}

void LoadObject(Engine::Application& application) {
    const Engine::AsyncOperation holder = Engine::Scenes::LoadAsync("Holder");
    application.RunFrame();
    Engine::Scenes::SetActive(Engine::Scenes::Find("Holder"));
    const Engine::Ref<Engine::Object> loaded = Engine::Resources::LoadObject(ObjectFile);
    if (const Engine::Ref<Engine::GameObject> original = loaded.As<Engine::GameObject>()) {
        Engine::Instantiate(original);
        RunFrames(application, FramesRun);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fixture = new Fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    Fuzz::RunningInput(input);
    const bool isScene = IsScene(input);
    fixture->folder.Write(
        isScene ? fmt::format("Content/Scenes/{}.json", SceneName) : fmt::format("Content/{}", ObjectFile), input);

    Fuzz::WatchOpens({fixture->content(), fixture->data()});
    {
        Engine::HeadlessHost host(fixture->data());
        host.printedLevel.reset();
        Engine::Application application(host, fixture->content(), Kelmaro::RegisterGameTypes);
        std::vector<std::string> errors;
        Engine::Log::written().Add([&errors](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
        try {
            if (isScene) {
                LoadScene(application);
            } else {
                LoadObject(application);
            }
        } catch (const Engine::ContentError& error) {
            CheckContentError(error.what());
        } catch (const Engine::Error& error) {
            // Content that reads well may still need what is not there, such as a scene that it is injected from.
            CheckClear(error.what());
        } catch (const std::exception& error) {
            Fuzz::Fault(fmt::format("loading threw what is no content error: {}", error.what()));
        }
        for (const std::string& line : errors) {
            CheckClear(line);
        }
    }
    Fuzz::StopWatchingOpens();
    std::filesystem::remove(fixture->content() / (isScene ? fmt::format("Scenes/{}.json", SceneName) : ObjectFile));
    return 0;
}
