/*
 * Runs a whole application on a headless host so that tests can feed it input, step it frame by
 * frame and look up objects in loaded scenes. Boot builds the host, then the application on top of
 * it, and listens to the log; the other helpers need both to exist. Time passes only as frames are
 * run.
 */
#include "Tests/Support/EngineTest.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Tests/Support/Probe.h"

using namespace Engine;

// The errors are checked after the shutdown, so nothing the application does comes later than the
// check.
void EngineTest::TearDown() {
    ShutDown();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Called at every Boot: the same data folder carries saved files over to the next run, and a
// changed `seed` takes effect then.
std::unique_ptr<HeadlessHost> EngineTest::MakeHost() {
    return std::make_unique<HeadlessHost>(data.path(), seed);
}

void EngineTest::Boot() {
    ShutDown();
    host = MakeHost();
    host->printedLevel.reset();
    application = std::make_unique<Application>(*host, contentFolder(), [this](TypeRegistry& types) {
        types.Add<Probe>();
        RegisterTypes(types);
    });
    Log::written().Add([this](LogLevel level, std::string_view line) {
        logged.emplace_back(line);
        if (level == LogLevel::Error) {
            _errors.emplace_back(line);
        }
    });
}

void EngineTest::ShutDown() {
    // The application holds a reference to the host, so it must go first. Resetting empty pointers
    // does nothing, which lets the first Boot call this too.
    application.reset();
    host.reset();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        application->RunFrame();
    }
}

void EngineTest::PressConsoleKey() {
    host->Send({.kind = Engine::HostEvent::Kind::KeyDown, .key = Engine::Key::Console});
    host->Send({.kind = Engine::HostEvent::Kind::Text, .text = "`"});
    host->Send({.kind = Engine::HostEvent::Kind::KeyUp, .key = Engine::Key::Console});
    RunFrames(2);
}

void EngineTest::TypeText(const std::string& text) {
    host->Send({.kind = Engine::HostEvent::Kind::Text, .text = text});
    RunFrames(3);
}

void EngineTest::PressKey(Engine::Key key) {
    host->PressKey(key);
    RunFrames(3);
}

void EngineTest::RunFor(double seconds) {
    // Rounds to the nearest whole frame: with frames of 0.1 s, 0.27 s runs three.
    RunFrames(static_cast<int>(std::lround(seconds / host->frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = host->realTime() + seconds;
    // The condition is tested before the deadline, so one that already holds runs no frame, and
    // one met by the last frame still counts.
    while (!condition()) {
        if (host->realTime() >= deadline) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void EngineTest::Tap(Vector2 position) {
    host->PointerDown(position);
    RunFrames();
    host->PointerUp(position);
    RunFrames();
}

void EngineTest::LoadScene(std::string_view objects, const std::string& name) {
    content.Write("Scenes/" + name + ".json", fmt::format(R"({{"objects": {}}})", objects));
    const AsyncOperation load = Scenes::LoadAsync(name);
    while (!load.isDone()) {
        RunFrames();
    }
    if (load.hasFailed()) {
        // The failure is about to be thrown to the caller, so its logged errors are dropped here;
        // otherwise TearDown would fail a test that expects the exception.
        TakeErrors();
        load.await_resume();
    }
    Scenes::SetActive(Scenes::Find(name));
}

Ref<GameObject> EngineTest::Find(std::string_view path) {
    const size_t slash = path.find('/');
    // Candidates come from any depth, and one without the rest of the path is passed over for the
    // next of the same name.
    for (const Ref<Transform>& candidate : FindObjectsOfType<Transform>(Search::IncludeInactive)) {
        if (candidate->name() != path.substr(0, slash)) {
            continue;
        }
        if (const Ref<Transform> found = slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1))) {
            return found->gameObject();
        }
    }
    throw Error("No object \"{}\" is loaded.", path);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}
