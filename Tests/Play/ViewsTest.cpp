/*
 * Puts the global time scale back to 1 before the base teardown.
 */
#include "Tests/Play/ViewsTest.h"

#include "Engine/Core/Time.h"

void ViewsTest::TearDown() {
    Engine::Time::timeScale(1);
    GameTest::TearDown();
}
