#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class RawImage;
}

namespace Kelmaro::Common {

/// Shows the cells of a sprite sheet on a raw interface image, in a loop or once, and can be paused and rewound.
class UISpriteAnimation final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    /// Back to the first cell, showing it, and stopped.
    void Rewind();
    void Restart();

    int uvTieX = 1;
    int uvTieY = 1;
    float fps = 10;
    Ref<RawImage> image;
    int startingFrame = 0;
    /// 0 for every cell from `startingFrame` on.
    int framesCount = 0;
    bool looping = true;

private:
    void DescribeOperations(Operations& operations) override;
    void Start() override;
    void Update() override;
    void Show(int index);

    Vector2 _size;
    int _index = -1;
    float _timeBuffer = 0;
    float _frameTime = 0;
    bool _isPlaying = true;
};

/// A flipbook that is played from outside and says when it has ended.
class IAnimationControlled {
public:
    virtual ~IAnimationControlled() = default;
    virtual void Play(std::function<void()> animationEndedCallback) = 0;
    virtual void Stop() = 0;
};

/// A one-shot flipbook on a raw interface image: hidden until played, and hidden again once it has shown its cells.
class UISpriteAnimationControlled final : public Behaviour, public IAnimationControlled {
public:
    void Describe(Fields& fields) override;

    /// Shows the object and the first cell; the callback follows the last cell.
    void Play(std::function<void()> animationEndedCallback) override;
    /// Hides the object and calls the callback of the play, if it has not been called.
    void Stop() override;

    int uvTieX = 1;
    int uvTieY = 1;
    float fps = 10;
    Ref<RawImage> image;
    int startingFrame = 0;
    /// 0 or 1 for every cell of the sheet.
    int spritesCount = 0;

private:
    void DescribeOperations(Operations& operations) override;
    void Awake() override;
    void Start() override;
    void Update() override { Refresh(); }
    void Prepare();
    void Refresh();

    Vector2 _size;
    int _lastIndex = -1;
    float _timeSinceAnimationStarted = 0;
    int _framesLeft = 0;
    std::function<void()> _animationEndedCallback;
    bool _isPrepared = false;
    bool _hasPlayed = false;
};

} // namespace Kelmaro::Common
