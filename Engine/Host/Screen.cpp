/*
 * Asks the running application's host on each call and caches nothing; without a running
 * application, each call throws.
 */
#include "Engine/Host/Screen.h"

#include "Engine/Host/Application.h"

namespace Engine::Screen {

int width() {
    return Application::current().host().screen().width;
}

int height() {
    return Application::current().host().screen().height;
}

Vector2 size() {
    return Application::current().host().screen().size();
}

float dpi() {
    return Application::current().host().screen().dpi;
}

} // namespace Engine::Screen
