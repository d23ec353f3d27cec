/*
 * Finds what a player could touch and turns it into gestures for the Hand. ObjectsOf looks classes
 * up by name, ReachableButtonsOf narrows its result to buttons that can be pressed, and
 * ScreenCentreOf gives the pixel to press. PullSling and SitThroughAd queue gestures on the hand
 * they are given; their result says whether there was anything to act on.
 */
#include "Tools/Playtest/Touch.h"

#include "Engine/Host/Application.h"
#include "Engine/Publisher/RewardedAdCard.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Pointer.h"
#include "Engine/Ui/RectTransform.h"
#include "Tools/Playtest/Hand.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Game/GameMatcher.h"

#include <cmath>

namespace Playtest {

/// Frames over which a pull is drawn out, as a finger takes a moment to pull.
constexpr int PullFrames = 12;

Engine::Vector2 ScreenCentreOf(const Engine::GameObject& object) {
    const Engine::Ref<Engine::RectTransform> rect = object.transform().As<Engine::RectTransform>();
    if (!rect) {
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(object.transform()->position());
        return {screen.x, screen.y};
    }
    return Engine::Ui::ScreenCenterOf(*rect);
}

std::vector<Engine::Ref<Engine::GameObject>> ObjectsOf(std::string_view className) {
    std::vector<Engine::Ref<Engine::GameObject>> found;
    const Engine::ObjectType* type = Engine::Application::current().types().Find(className);
    // An unknown name gives an empty list and no error, so a misspelt class looks like one with no
    // objects.
    if (!type) {
        return found;
    }
    for (const Engine::Ref<Engine::Component>& component : Engine::FindObjectsOfType<Engine::Component>()) {
        // The type must match exactly: a class derived from the named one is not found. An object
        // that carries two such components is listed twice.
        if (typeid(*component) == type->info) {
            found.push_back(component->gameObject());
        }
    }
    return found;
}

std::vector<Engine::Ref<Engine::Button>> ReachableButtonsOf(std::string_view className) {
    std::vector<Engine::Ref<Engine::Button>> found;
    for (const Engine::Ref<Engine::GameObject>& object : ObjectsOf(className)) {
        for (const Engine::Ref<Engine::Button>& button : object->GetComponents<Engine::Button>()) {
            if (button->IsReachable()) {
                found.push_back(button);
            }
        }
    }
    return found;
}

std::optional<Engine::Vector3> HeldShuriken() {
    Contexts& contexts = Contexts::sharedInstance();
    for (const GameEntity& shuriken : contexts.game().GetGroup(GameMatcher::Shuriken()).GetEntities()) {
        if (shuriken.isGrabbed() && shuriken.hasTransform() && shuriken.transform().instance) {
            return shuriken.transform().instance->position();
        }
    }
    return std::nullopt;
}

bool PullSling(Hand& hand, float angle, float length) {
    const std::optional<Engine::Vector3> held = HeldShuriken();
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!held || !camera) {
        return false;
    }
    // Angle 0 pulls along -y. At a quarter turn the sine is 1 and the cosine 0, so the pull goes
    // `length` units along +x. The depth stays that of the shuriken.
    const Engine::Vector3 to = *held + Engine::Vector3{std::sin(angle) * length, -std::cos(angle) * length, 0};
    const Engine::Vector3 fromScreen = camera->WorldToScreenPoint(*held);
    const Engine::Vector3 toScreen = camera->WorldToScreenPoint(to);
    hand.Drag({fromScreen.x, fromScreen.y}, {toScreen.x, toScreen.y}, PullFrames);
    return true;
}

bool SitThroughAd(Hand& hand) {
    const Engine::Ref<Engine::Publisher::RewardedAdCard> card =
        Engine::FindObjectOfType<Engine::Publisher::RewardedAdCard>();
    if (!card) {
        return false;
    }
    // One call covers one frame of the countdown, so the caller must keep calling until the ad is
    // gone.
    if (card->secondsLeft() > 0) {
        hand.Wait(1);
        return true;
    }
    for (const Engine::Ref<Engine::Button>& close : card->gameObject()->GetComponentsInChildren<Engine::Button>()) {
        if (close->IsReachable()) {
            hand.Tap(ScreenCentreOf(*close->gameObject()));
            return true;
        }
    }
    // The countdown is over but no button answers yet; true tells the caller that the ad still
    // holds the screen.
    hand.Wait(1);
    return true;
}

} // namespace Playtest
