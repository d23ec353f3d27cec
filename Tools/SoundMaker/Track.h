#pragma once

#include "Engine/Content/ContentNode.h"

#include <vector>

namespace SoundMaker {

/// One instrument's line of a sound, on a grid of steps.
struct Track {
    struct Note {
        double frequency;
        int start;
        int length;
    };

    explicit Track(const Engine::ContentNode& node);

    Engine::ContentNode instrument;
    float volume;
    std::vector<Note> notes;
    int stepCount = 0;

private:
    void ReadLine(const Engine::ContentNode& line);
};

} // namespace SoundMaker
