#pragma once

namespace Kelmaro {

/// The kinds of haptic pulse that moments of play ask for.
enum class HapticFeedbackType {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Success = 3,
    Failure = 4,
    Selection = 5,
    Warning = 6,
};

/// Makes a haptic pulse, unless haptics are switched off.
class IHapticFeedbackService {
public:
    virtual ~IHapticFeedbackService() = default;
    virtual void Haptic(HapticFeedbackType type) = 0;
};

} // namespace Kelmaro
