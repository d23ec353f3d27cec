#pragma once

#include "Engine/Ui/Graphic.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kelmaro::Common {

/// Opens addresses in the platform's browser or store.
struct OpenURL {
    static void Open(const std::string& url);
    /// The store page of the application with that id.
    static void RateUs(const std::string& id);
};

/// Shows the minutes left as hours and minutes, counting down once a minute of real time until zero.
class StoperIndicator final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetTime(DateTime targetTime);
    void SetTime(int aCountdownInSeconds);
    void SetActive(bool isActive) { gameObject()->SetActive(isActive); }
    /// "hh:mm".
    static std::string Format(int minutes);

    Ref<Text> _timerText;

private:
    void OnDisable() override { _timerTask.Stop(); }
    void Show();
    void Schedule(float seconds);

    Routine _timerTask;
    int _minutes = 0;
};

} // namespace Kelmaro::Common

namespace Kelmaro::Common::GUI {

/// Opens its address when its button is clicked.
class OpenURLButton final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Add("_url", _url).Tooltip("The address opened on a click"); }
    void Validate() override;

    std::string _url;

private:
    void Awake() override;
};

} // namespace Kelmaro::Common::GUI

namespace Kelmaro::GUI {

/// Catches the pointer over its rectangle like any graphic, and draws nothing.
class BlankControl final : public Engine::Graphic {
public:
    void Paint(Engine::DrawList&, Engine::Rect, Engine::Color) override {}
};

} // namespace Kelmaro::GUI
