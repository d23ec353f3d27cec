#pragma once

#include "Engine/Console/ImmediateLayout.h"

/// Finding what an immediate layout showed in its latest frame, to press it as a person would.
namespace LayoutControls {

using Control = Engine::ImmediateLayout::Control;
using Kind = Engine::ImmediateLayout::ControlKind;

/// The captions of the controls of that kind, in layout order.
std::vector<std::string> Captions(const std::vector<Control>& shown, Kind kind);
/// The control of that kind that stands `nth` (from 0) after the first label `label`; null when there is none.
const Control* After(const std::vector<Control>& shown, std::string_view label, Kind kind, int nth = 0);
/// The first button of that caption; null when there is none.
const Control* ButtonNamed(const std::vector<Control>& shown, std::string_view caption);

} // namespace LayoutControls
