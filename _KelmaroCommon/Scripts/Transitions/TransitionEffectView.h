#pragma once

#include "Engine/Entities/Entity.h"
#include "Engine/Routines/AsyncOperation.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tween.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class Material;
class RectTransform;
} // namespace Engine

namespace Kelmaro {

/// A full-screen curtain over level loading: its picture zooms and turns into place while it fades in, then its
/// material's "_Transition" runs from 0 to 1; it stays at least a minimum time, then plays all of it backwards. While
/// it is up it stops the pointer. Nothing raises it by itself.
class TransitionEffectView final : public Behaviour {
public:
    static constexpr std::string_view TransitionParameter = "_Transition";

    void Describe(Fields& fields) override;
    /// Readies the curtain, then asks it to open, as a view that is injected is told to.
    void Init() override;

    /// Shows the curtain from the start of the show, also while it is opening.
    void FadeIn();
    /// Opens it now, or as soon as it has been up for `minimumShowTime` of game time.
    void FadeOut();
    /// Shows the curtain until `task` ends, then opens it. A failed task leaves it shown and ends with its error.
    Task<> OnAnyLevelLoading(Entities::Entity entity, AsyncOperation task);
    /// Builds the show anew from the present settings, the curtain hidden.
    void CreateShowSequence();

    bool isPlaying() const { return _isPlaying; }
    /// The curtain's own copy of its picture's material.
    Ref<Material> material() const { return _material; }

    Ref<Image> image;
    Ref<RectTransform> globalRectTransform;
    Ref<CanvasGroup> globalCanvas;
    bool disableResetOnStart = false;
    float fadeInShapeAnimDuration = 0.4f;
    float fadeInFromScale = 8;
    Ease fadeInScaleEase = Ease::OutQuint;
    float fadeInAlphaDuration = 0.1f;
    float fadeInFromRotation = 80;
    Ease fadeInRotationEase = Ease::OutQuint;
    float fadeInArtOffset = 0.2f;
    float fadeInArtDuration = 0.25f;
    Ease fadeInArtEase = Ease::Linear;
    float minimumShowTime = 0.25f;

protected:
    void DescribeOperations(Operations& operations) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Copies the material and builds the show, once: at injection, or on waking when nothing injects it.
    void Prepare();
    void SetStartValues();
    void Block(bool isBlocking);
    void Open();

    float _showTimer = 0;
    bool _closeScheduled = false;
    bool _isPlaying = false;
    Sequence _sequence;
    Ref<Material> _material;
    Entities::Entity _myEntity;
    bool _isPrepared = false;
};

} // namespace Kelmaro
