// The settings file of the data folder, as the game finds it at start-up. The input is the file's bytes; a NUL byte,
// which no JSON holds, parts it from the bytes of the last good copy beside it.
//
// Whatever the files hold, the store starts without throwing, says in words what it could not read, keeps a file
// that does not parse aside byte for byte, writes back what it read, and reads that again as the same.

#include "Engine/Core/Event.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Storage/SettingsStore.h"
#include "Tests/Fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

/// An application on an empty content folder, for its log and data folder.
struct Fixture {
    Fixture() {
        host.printedLevel.reset();
        Engine::Log::written().Add([this](Engine::LogLevel level, std::string_view line) {
            if (level != Engine::LogLevel::Info) {
                lines.emplace_back(line);
            }
        });
    }

    Fuzz::ScratchFolder content{"settings-content"};
    Fuzz::ScratchFolder data{"settings-data"};
    Engine::HeadlessHost host{data.path()};
    Engine::Application application{host, content.path()};
    std::vector<std::string> lines;
};

Fixture* fixture = nullptr;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

bool ParsesAsObject(std::string_view bytes) {
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    return !json.is_discarded() && json.is_object();
}

/// The files that a store of the data folder writes when made to save.
std::string WrittenBack(const std::filesystem::path& folder) {
    Engine::SettingsStore store(folder);
    store.SetInt("fuzz.mark", 1);
    store.DeleteKey("fuzz.mark");
    if (!store.Flush()) {
        Fuzz::Fault("the settings could not be written back");
    }
    return ReadAll(folder / Engine::SettingsStore::FileName);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fixture = new Fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    Fuzz::RunningInput(input);
    const size_t nul = input.find('\0');
    const std::string_view main = input.substr(0, nul);
    const std::string_view backup = nul == input.npos ? std::string_view() : input.substr(nul + 1);

    const std::filesystem::path& folder = fixture->data.path();
    fixture->data.Empty();
    fixture->data.Write(Engine::SettingsStore::FileName, main);
    if (nul != input.npos) {
        fixture->data.Write(Engine::SettingsStore::BackupName, backup);
    }
    fixture->lines.clear();

    Fuzz::WatchOpens({folder});
    std::string first;
    try {
        first = WrittenBack(folder);
    } catch (const std::exception& error) {
        Fuzz::Fault(fmt::format("reading the settings threw: {}", error.what()));
    }
    for (const std::string& line : fixture->lines) {
        if (const std::string why = Fuzz::UnclearBecause(line); !why.empty()) {
            Fuzz::Fault(fmt::format("the message \"{}\" is not clear: {}", line, why));
        }
    }
    if (!ParsesAsObject(main) && ReadAll(folder / "settings.json.damaged-1") != main) {
        Fuzz::Fault("a settings file that does not parse was not kept aside as it was");
    }
    if (nul != input.npos && !ParsesAsObject(backup) && ReadAll(folder / "settings.backup.json.damaged-1") != backup) {
        Fuzz::Fault("a last good copy that does not parse was not kept aside as it was");
    }
    if (const std::string second = WrittenBack(folder); second != first) {
        Fuzz::Fault(fmt::format("the settings read back differ from those written:\n{}\n{}", first, second));
    }
    Fuzz::StopWatchingOpens();
    return 0;
}
