#pragma once

#include "Engine/Core/Ref.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// One argument of a console command.
struct CommandParameter {
    std::string name;
    /// What completion offers; other values are accepted all the same.
    std::function<std::vector<std::string>()> choices;
};

/// The debug console's commands. Each calls a method of its owner, and is gone with that owner:
///
///     Commands().Add(this, "AddCoins", &Wallet::AddCoins, {{"amount"}});
///     Commands().Add(this, "ChangeSkin", &Skins::Change, {{"skinName", [this] { return SkinNames(); }}});
///
/// Arguments are int, float, bool or std::string; blanks part them, and double quotes keep blanks inside one.
/// Everything is printed to the log.
class CommandRegistry {
public:
    /// `method` may also be a lambda. Of several commands with one name, the latest whose owner lives answers.
    template <class Owner, class Method>
    void Add(Owner* owner, std::string name, Method method, std::vector<CommandParameter> parameters = {}) {
        AddTyped(Ref<Owner>(owner).id(), std::move(name), Bind(owner, method), std::move(parameters));
    }

    /// False when the line did not run to its end. An unknown command or a bad argument prints what was expected.
    bool Execute(std::string_view line);

    /// The whole lines that finish the last word of this one: a command's name, or a choice for an argument.
    std::vector<std::string> Complete(std::string_view line) const;

    /// In alphabetical order.
    std::vector<std::string> names() const;
    /// Such as "AddCoins <amount: integer>"; empty for an unknown command.
    std::string Usage(std::string_view name) const;

private:
    using Argument = std::variant<int, float, bool, std::string>;

    struct Command {
        ObjectId owner;
        std::vector<CommandParameter> parameters;
        /// A value of each parameter's type, for parsing to overwrite.
        std::vector<Argument> arguments;
        std::function<void(std::span<const Argument>)> run;
    };

    template <class Owner, class Result, class Class, class... Args>
    static std::function<void(Args...)> Bind(Owner* owner, Result (Class::*method)(Args...)) {
        return [owner, method](Args... args) { (owner->*method)(args...); };
    }
    template <class Owner, class Result, class Class, class... Args>
    static std::function<void(Args...)> Bind(Owner* owner, Result (Class::*method)(Args...) const) {
        return [owner, method](Args... args) { (owner->*method)(args...); };
    }
    template <class Owner, class F>
    static auto Bind(Owner*, F function) {
        return std::function(std::move(function));
    }

    template <class T>
    using Stored = std::conditional_t<std::is_arithmetic_v<std::decay_t<T>>, std::decay_t<T>, std::string>;

    template <class Result, class... Args>
    void AddTyped(ObjectId owner, std::string name, std::function<Result(Args...)> function,
                  std::vector<CommandParameter> parameters) {
        auto run = [function = std::move(function)]([[maybe_unused]] std::span<const Argument> arguments) {
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                function(std::get<Stored<Args>>(arguments[Index])...);
            }
            (std::index_sequence_for<Args...>{});
        };
        Command command{owner, std::move(parameters), {Argument(Stored<Args>{})...}, std::move(run)};
        Register(std::move(name), std::move(command));
    }

    void Register(std::string name, Command command);
    const Command* Find(std::string_view name) const;

    std::map<std::string, std::vector<Command>, std::less<>> _commands;
};

/// The running application's commands.
CommandRegistry& Commands();

} // namespace Engine
