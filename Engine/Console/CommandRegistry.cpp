/*
 * Splits a typed line into words, finds the command that the first one names, parses the rest into
 * typed values and calls the command with them. Execute and Complete share one splitter, so both
 * cut a line alike. Commands stay in the table after their owners die: Find passes over the dead
 * ones, and Register clears them out when their name is used again.
 */
#include "Engine/Console/CommandRegistry.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerApplication.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

/// A typed line, cut into words.
struct CommandLine {
    // A quote opens or closes a quoted stretch and is dropped, so text beside it joins the same
    // word and "" makes an empty word. For ChangeSkin "Old Hat" the words are ChangeSkin and Old
    // Hat, and lastWordStart is 11, the place of the quote itself.
    explicit CommandLine(std::string_view line) {
        for (size_t i = 0; i < line.size(); ++i) {
            if (!hasOpenQuote && (line[i] == ' ' || line[i] == '\t')) {
                endsInWord = false;
                continue;
            }
            if (!endsInWord) {
                endsInWord = true;
                lastWordStart = i;
                words.emplace_back();
            }
            if (line[i] == '"') {
                hasOpenQuote = !hasOpenQuote;
            } else {
                words.back() += line[i];
            }
        }
    }

    std::vector<std::string> words;
    size_t lastWordStart = 0;
    bool endsInWord = false;
    bool hasOpenQuote = false;
};

// In the order of Argument's alternatives, because Usage picks a name by the variant's index.
constexpr std::array ArgumentTypeNames{"integer", "number", "true or false", "text"};

// The whole word must be a number: 12abc stops before its end and is refused. The finite test
// turns away inf and nan, which from_chars reads as floats.
template <class Number>
bool ParseArgument(const std::string& word, Number& value) {
    const char* end = word.data() + word.size();
    const std::from_chars_result result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end && std::isfinite(value);
}

bool ParseArgument(const std::string& word, bool& value) {
    value = word == "true";
    return value || word == "false";
}

bool ParseArgument(const std::string& word, std::string& value) {
    value = word;
    return true;
}

// A text shorter than the start leaves ranges of unequal length, which do not match; an empty
// start matches every text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return std::ranges::equal(text.substr(0, start.size()), start,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

bool CommandRegistry::Execute(std::string_view line) {
    const CommandLine typed(line);
    if (typed.words.empty()) {
        return false;
    }
    const std::string& name = typed.words.front();
    const Command* found = Find(name);
    if (!found) {
        Log::Warning("Unknown command \"{}\". Expected one of: {}", name, fmt::join(names(), ", "));
        return false;
    }
    if (typed.hasOpenQuote) {
        Log::Warning("A quote is not closed. Expected: {}", Usage(name));
        return false;
    }
    if (typed.words.size() - 1 != found->arguments.size()) {
        Log::Warning("Wrong number of arguments. Expected: {}", Usage(name));
        return false;
    }

    // A copy, since a command may add commands.
    Command command = *found;
    // Each copied argument already holds its parameter's type, and that type picks the parser. The
    // run function reads the same types back, so parsing may change values only.
    for (size_t i = 0; i < command.arguments.size(); ++i) {
        const std::string& word = typed.words[i + 1];
        if (!std::visit([&word](auto& value) { return ParseArgument(word, value); }, command.arguments[i])) {
            Log::Warning("\"{}\" is not a valid {}. Expected: {}", word, command.parameters[i].name, Usage(name));
            return false;
        }
    }
    return Guarded([&command] { command.run(command.arguments); });
}

std::vector<std::string> CommandRegistry::Complete(std::string_view line) const {
    CommandLine typed(line);
    // After a blank a new, empty word begins, and every choice matches it.
    if (!typed.endsInWord) {
        typed.words.emplace_back();
        typed.lastWordStart = line.size();
    }

    std::vector<std::string> choices;
    if (typed.words.size() == 1) {
        choices = names();
    } else if (const Command* command = Find(typed.words.front())) {
        // The first word is the command and the last is being completed: with two words this is
        // parameter 0.
        const size_t index = typed.words.size() - 2;
        if (index < command->parameters.size() && command->parameters[index].choices) {
            choices = command->parameters[index].choices();
        }
    }

    std::vector<std::string> lines;
    for (const std::string& choice : choices) {
        if (StartsWithIgnoringCase(choice, typed.words.back())) {
            // Quotes keep a choice with blanks one word for Execute. An opening quote already
            // typed is replaced, since lastWordStart points at it.
            const std::string_view quote = choice.find(' ') == std::string::npos ? "" : "\"";
            lines.push_back(fmt::format("{0}{1}{2}{1}", line.substr(0, typed.lastWordStart), quote, choice));
        }
    }
    return lines;
}

std::vector<std::string> CommandRegistry::names() const {
    std::vector<std::string> alive;
    for (const auto& [name, commands] : _commands) {
        if (Find(name)) {
            alive.push_back(name);
        }
    }
    return alive;
}

std::string CommandRegistry::Usage(std::string_view name) const {
    const Command* command = Find(name);
    if (!command) {
        return {};
    }
    std::string usage(name);
    for (size_t i = 0; i < command->parameters.size(); ++i) {
        usage +=
            fmt::format(" <{}: {}>", command->parameters[i].name, ArgumentTypeNames[command->arguments[i].index()]);
    }
    return usage;
}

void CommandRegistry::Register(std::string name, Command command) {
    // Execute and Usage walk both lists with one index, so their lengths must agree.
    if (command.parameters.size() != command.arguments.size()) {
        throw Error("The command {} takes {} arguments; name each of them.", name, command.arguments.size());
    }
    std::vector<Command>& commands = _commands[std::move(name)];
    // This can move or destroy commands, so pointers that Find gave for this name must not be used
    // afterwards. Living earlier commands stay, to answer again once the later owner dies.
    std::erase_if(commands, [](const Command& earlier) { return !earlier.owner.IsAlive(); });
    commands.push_back(std::move(command));
}

const CommandRegistry::Command* CommandRegistry::Find(std::string_view name) const {
    const auto found = _commands.find(name);
    if (found == _commands.end()) {
        return nullptr;
    }
    const auto latest = std::find_if(found->second.rbegin(), found->second.rend(),
                                     [](const Command& command) { return command.owner.IsAlive(); });
    return latest == found->second.rend() ? nullptr : &*latest;
}

CommandRegistry& Commands() {
    return PerApplication<CommandRegistry>();
}

} // namespace Engine
