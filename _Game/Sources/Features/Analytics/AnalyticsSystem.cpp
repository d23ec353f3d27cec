/*
 * Groups the run's three analytics systems into one injectable feature and binds the services that
 * analytics code asks for.
 */
#include "_Game/Sources/Features/Analytics/AnalyticsSystem.h"

#include "Engine/Injection/Container.h"
#include "_Game/Sources/Features/Analytics/Services/AnalyticsServices.h"
#include "_Game/Sources/Features/Analytics/Systems/AnalyticsSystems.h"
#include "_KelmaroCommon/Scripts/Analytics/AnalyticsService.h"

namespace Kelmaro {

AnalyticsSystem::AnalyticsSystem(Contexts& contexts) : InjectableFeature("AnalyticsSystem") {
    // The order holds within each step: level start is handled before level finish, and kills come
    // last.
    Add<OnLevelStartedAnalyticsSystem>(contexts);
    Add<OnLevelFinishedAnalyticsSystem>(contexts);
    Add<OnEnemyKilledAnalyticsSystem>(contexts);
}

void AnalyticsInstaller::InstallBindings(Engine::Container& container) const {
    Common::BindAnalyticsService(container);
    container.Bind<IAnalyticsService, ZelkAnalyticsService>().AtOnce();
}

} // namespace Kelmaro
