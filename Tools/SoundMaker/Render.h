#pragma once

#include "Tools/SoundMaker/Instrument.h"

#include <map>

namespace SoundMaker {

using Instruments = std::map<std::string, Instrument>;

/// The samples of one described sound.
std::vector<float> Render(const Engine::ContentNode& sound, const Instruments& instruments);

} // namespace SoundMaker
