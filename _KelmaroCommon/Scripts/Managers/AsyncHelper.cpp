/*
 * Starts every routine with one shared report callback that counts down to the final call.
 */
#include "_KelmaroCommon/Scripts/Managers/AsyncHelper.h"

namespace Kelmaro::Common {

void AsyncHelper::Series(const std::vector<AsyncFunction>& functions, Callback<bool> finishedCallback) {
    // Copies of a Callback share one function, and so this count.
    const Callback<bool> report = [finishedCallback = std::move(finishedCallback),
                                   awaited = functions.size()](bool succeeded) mutable {
        // Reports after the outcome are dropped here; counting on from 0 would wrap around.
        if (awaited == 0) {
            return;
        }
        // Three successes go 3, 2, 1, 0 and then call back; a failure jumps to 0.
        awaited = succeeded ? awaited - 1 : 0;
        if (awaited == 0) {
            finishedCallback(succeeded);
        }
    };
    for (const AsyncFunction& function : functions) {
        RequireInstance().StartCoroutine(Run(function, report));
    }
}

} // namespace Kelmaro::Common
