/*
 * Logs the calls a probe receives into one list per running application, which Take hands over and
 * empties, and throws from the call named in failIn so that failures can be staged.
 */
#include "Tests/Support/Probe.h"

#include "Engine/Core/PerApplication.h"
#include "Engine/Reflection/Fields.h"

namespace {

struct ProbeJournal {
    std::vector<std::string> lines;
};

} // namespace

std::vector<std::string>& Probe::journal() {
    return Engine::PerApplication<ProbeJournal>().lines;
}

std::vector<std::string> Probe::Take() {
    return std::exchange(journal(), {});
}

void Probe::Describe(Engine::Fields& fields) {
    fields.Add("label", label);
    fields.Add("failIn", failIn);
    fields.Add("target", target);
    fields.Add("counter", counter).AtLeast(0);
}

void Probe::DescribeOperations(Engine::Operations& operations) {
    operations.Add("Ping", [this] { Note("Ping"); });
}

void Probe::Note(const std::string& call) {
    // Written before the throw, so a failing call still shows in the journal.
    journal().push_back(label + "." + call);
    if (call == failIn) {
        throw Engine::Error("{} failed in {}", label, call);
    }
}
