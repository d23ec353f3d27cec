/*
 * Builds the ad's canvas, counts down in real time and reports the outcome through two callbacks.
 * Show creates the widgets, hands the callbacks and start time to the component and wires the
 * button to Close. Update refreshes the countdown, while Close decides on the reward from the same
 * secondsLeft the text is made from. The callbacks run from Close alone, so a card destroyed in
 * another way runs neither.
 */
#include "Engine/Publisher/RewardedAdCard.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Publisher/Ads.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"

#include <cmath>

namespace Engine::Publisher {

namespace {

// Above every canvas of the game, so that nothing behind the ad takes a press.
constexpr int CardSortingOrder = 32000;

constexpr Color Backdrop{0.07f, 0.08f, 0.12f, 0.94f};
constexpr Color Paper{0.96f, 0.94f, 0.88f, 1};
constexpr Color Ink{0.16f, 0.16f, 0.22f, 1};
constexpr Color Stripe{0.95f, 0.72f, 0.18f, 1};
constexpr Color CloseFill{0.26f, 0.55f, 0.42f, 1};

Ref<RectTransform> Panel(std::string name, Ref<Transform> parent, Vector2 position, Vector2 size, Color color) {
    const Ref<RectTransform> rect = RectTransform::Create(std::move(name), parent);
    rect->anchoredPosition(position);
    rect->sizeDelta(size);
    rect->gameObject()->AddComponent<Image>([color](Image& image) { image.color = color; });
    return rect;
}

// The text is set inside the initializer, which captures by reference; it must therefore not be
// kept beyond this call.
Ref<Text> Label(std::string name, Ref<Transform> parent, Vector2 position, Vector2 size, std::string_view text,
                float fontSize, Color color) {
    const Ref<RectTransform> rect = RectTransform::Create(std::move(name), parent);
    rect->anchoredPosition(position);
    rect->sizeDelta(size);
    return rect->gameObject()->AddComponent<Text>([&](Text& label) {
        label.fontSize(fontSize);
        label.color = color;
        label.text(text);
    });
}

} // namespace

Ref<RewardedAdCard> RewardedAdCard::Show(std::string placement, std::function<void()> onRewarded,
                                         std::function<void()> onClosed) {
    const Ref<Canvas> canvas = Canvas::CreateOverlay("Rewarded Ad", CardSortingOrder);
    const Ref<GameObject> root = canvas->gameObject();
    root->AddComponent<GraphicRaycaster>();
    KeepAcrossLoads(root);

    const Ref<RectTransform> backdrop = RectTransform::Create("Backdrop", root->transform());
    // Anchors at opposite corners with a zero size delta make the backdrop follow the size of the
    // canvas, whatever the screen.
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->sizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<Image>([](Image& image) { image.color = Backdrop; });

    const Ref<RectTransform> card = Panel("Card", root->transform(), {0, 0}, {900, 1300}, Paper);
    // At 560 with a height of 180 the stripe reaches 560 + 90 = 650, half of the card's 1300,
    // which lines it up with the top edge when measured from the centre.
    Panel("Stripe", card, {0, 560}, {900, 180}, Stripe);
    Label("Badge", card, {0, 560}, {820, 150}, "STAND-IN AD", 80, Ink);
    Label("Notice", card, {0, 330}, {800, 220}, "No real advertisement is shown here.", 48, Ink);
    Label("Placement", card, {0, 130}, {800, 120}, placement, 56, Ink);
    const Ref<Text> countdown = Label("Countdown", card, {0, -110}, {800, 160}, "", 64, Ink);

    const Ref<RectTransform> close = Panel("Close", card, {0, -470}, {560, 170}, CloseFill);
    const Ref<Button> button = close->gameObject()->AddComponent<Button>();
    Label("Label", close, {0, 0}, {520, 150}, "Close", 64, Color::White());

    const Ref<RewardedAdCard> shown = root->AddComponent<RewardedAdCard>([&](RewardedAdCard& ad) {
        // The move has to come after the placement label above has read the text.
        ad._placement = std::move(placement);
        ad._onRewarded = std::move(onRewarded);
        ad._onClosed = std::move(onClosed);
        ad._shownAt = Time::realtimeSinceStartup();
        ad._countdown = countdown;
    });
    // The button's handler tests the reference because the card may be gone by the time it runs.
    button->onClick.Add([shown] {
        if (shown) {
            shown->Close();
        }
    });
    // Fills in the label at once, so it does not stay empty until the first Update.
    shown->ShowCountdown();
    return shown;
}

// Clamped at 0, so a card left open long after its time still reads as earned and not as a
// negative time.
float RewardedAdCard::secondsLeft() const {
    return std::max(0.0f, Ads::RewardedSeconds - (Time::realtimeSinceStartup() - _shownAt));
}

void RewardedAdCard::Update() {
    ShowCountdown();
}

void RewardedAdCard::ShowCountdown() {
    // Rounding up keeps "Reward in 1" on screen while any time is left: 2.4 seconds shows 3 and
    // 0.2 shows 1. "Reward earned" thus appears only at 0, the same point at which Close grants
    // the reward.
    const int seconds = static_cast<int>(std::ceil(secondsLeft()));
    // The text is touched only when the whole second changes. The remembered value starts at -1,
    // which the clamped time never gives, so the first call gets past this comparison.
    if (seconds == _shownSeconds || !_countdown) {
        return;
    }
    _shownSeconds = seconds;
    _countdown->text(seconds > 0 ? fmt::format("Reward in {}", seconds) : std::string("Reward earned"));
}

void RewardedAdCard::Close() {
    // A second call, from another press or from a callback, must not run the callbacks again.
    if (_isClosed) {
        return;
    }
    _isClosed = true;
    // Settled before any callback runs, so time spent in one cannot turn an early close into an
    // earned reward. Closing with 0.1 seconds left counts as early.
    const bool isRewarded = secondsLeft() <= 0;
    Log::Info("Rewarded ad \"{}\" closed {}", _placement, isRewarded ? "after its full time" : "early");
    // Comes before the callbacks because Ads::IsShowing treats a card being destroyed as gone;
    // otherwise a callback that asks for the next ad would be refused.
    Destroy(gameObject());
    // Taken out first: a callback may well show the next ad, and one that fails must not hold back the other.
    const std::function<void()> onRewarded = std::move(_onRewarded);
    const std::function<void()> onClosed = std::move(_onClosed);
    if (isRewarded && onRewarded) {
        Guarded(onRewarded, this);
    }
    if (onClosed) {
        Guarded(onClosed, this);
    }
}

} // namespace Engine::Publisher
