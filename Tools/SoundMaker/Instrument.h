#pragma once

#include "Engine/Content/ContentNode.h"
#include "Engine/Core/Random.h"

#include <vector>

namespace SoundMaker {

inline constexpr int SampleRate = 22050;

/// The number under `key`, or `fallback` when it is left out.
float NumberOr(const Engine::ContentNode& node, std::string_view key, float fallback);

/// A timbre: decaying sine partials and a band of noise under one envelope.
class Instrument {
public:
    explicit Instrument(const Engine::ContentNode& node);

    /// One note, held for `seconds` and then released.
    std::vector<float> Play(double frequency, double seconds, Engine::RandomGenerator& random) const;

private:
    struct Partial {
        double ratio;
        double level;
        double decay;
    };

    double Envelope(double time, double held) const;
    double Semitones(double time) const;

    std::vector<Partial> _partials;
    double _noise;
    double _attack;
    double _decay;
    double _release;
    double _bend;
    double _bendTime;
    double _vibrato;
};

} // namespace SoundMaker
