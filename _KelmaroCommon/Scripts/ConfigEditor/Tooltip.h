#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace Kelmaro::Common::ConfigEditor {

/// A field's help text, shown in a box of its own until a moment of real time.
class Tooltip {
public:
    Tooltip(std::string text, float endTime) : _endTime(endTime), _text(std::move(text)) {}

    float displayTime = 0;

    float endTime() const { return _endTime; }
    const std::string& text() const { return _text; }
    /// In the editor's layout units, from the top left.
    const Engine::Rect& position() const { return _position; }

private:
    float _endTime;
    std::string _text;
    Engine::Rect _position{10, 50, 300, 100};
};

} // namespace Kelmaro::Common::ConfigEditor
