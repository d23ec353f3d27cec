#pragma once

#include "_KelmaroCommon/Scripts/Managers/Manager.h"

namespace Kelmaro::Common {

/// Runs routines side by side and calls back once all have reported. With no routines it never calls back.
/// Each function is kept alive while its routine runs, so it may be a lambda with captures.
class AsyncHelper final : public Manager<AsyncHelper> {
public:
    using AsyncFunction = std::function<Task<>(Callback<bool> completed)>;
    template <class TArg, class TResult>
    using AsyncFunctionOf = std::function<Task<>(Callback<TResult> completed, TArg argument)>;

    /// The first report of failure calls back with false at once, and later reports are ignored.
    static void Series(const std::vector<AsyncFunction>& functions, Callback<bool> finishedCallback);

    /// Each function gets the default TArg. Results come in the order they were reported.
    template <class TArg, class TResult>
    static void Series(const std::vector<AsyncFunctionOf<TArg, TResult>>& functions,
                       Callback<std::vector<TResult>> finishedCallback) {
        const Callback<TResult> collect = Collector<TResult>(functions.size(), finishedCallback);
        for (const auto& function : functions) {
            RequireInstance().StartCoroutine(Run(function, collect, TArg{}));
        }
    }

    template <class TArg, class TResult>
    static void ForEach(const std::vector<TArg>& args, const AsyncFunctionOf<TArg, TResult>& function,
                        Callback<std::vector<TResult>> finishedCallback) {
        const Callback<TResult> collect = Collector<TResult>(args.size(), finishedCallback);
        for (const TArg& argument : args) {
            RequireInstance().StartCoroutine(Run(function, collect, argument));
        }
    }

private:
    template <class Function, class... Args>
    static Task<> Run(Function function, Args... args) {
        co_await function(args...);
    }

    template <class TResult>
    static Callback<TResult> Collector(size_t expected, Callback<std::vector<TResult>> finishedCallback) {
        return [expected, finishedCallback, results = std::vector<TResult>()](TResult result) mutable {
            results.push_back(std::move(result));
            if (results.size() == expected) {
                finishedCallback(results);
            }
        };
    }
};

} // namespace Kelmaro::Common
