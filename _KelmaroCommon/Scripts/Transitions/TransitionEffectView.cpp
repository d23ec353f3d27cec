/*
 * Drives a curtain from one tween sequence that is played forwards to cover the screen and
 * backwards to uncover it. Prepare copies the material and builds the sequence paused, so it has
 * to run before FadeIn or Open can play anything. FadeIn resets the show timer, Update advances
 * it, and FadeOut either opens at once or leaves a flag for Update to act on.
 */
#include "_KelmaroCommon/Scripts/Transitions/TransitionEffectView.h"

#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Kelmaro {
namespace {

constexpr int TransitionId = Shader::PropertyToID(TransitionEffectView::TransitionParameter);

} // namespace

void TransitionEffectView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("image", image).Required().Tooltip("The picture; not from an atlas, since its shader reads its uv.");
    fields.Add("globalRectTransform", globalRectTransform).Required();
    fields.Add("globalCanvas", globalCanvas).Required();
    fields.Add("disableResetOnStart", disableResetOnStart).Tooltip("Start fully shown instead of hidden.");
    fields.Add("fadeInShapeAnimDuration", fadeInShapeAnimDuration);
    fields.Add("fadeInFromScale", fadeInFromScale);
    fields.Add("fadeInScaleEase", fadeInScaleEase);
    fields.Add("fadeInAlphaDuration", fadeInAlphaDuration);
    fields.Add("fadeInFromRotation", fadeInFromRotation).Tooltip("Degrees about the view axis.");
    fields.Add("fadeInRotationEase", fadeInRotationEase);
    fields.Add("fadeInArtOffset", fadeInArtOffset).Tooltip("When the shader starts, in seconds into the show.");
    fields.Add("fadeInArtDuration", fadeInArtDuration);
    fields.Add("fadeInArtEase", fadeInArtEase).Tooltip("The easing of the fade to opaque.");
    fields.Add("minimumShowTime", minimumShowTime);
}

void TransitionEffectView::DescribeOperations(Operations& operations) {
    operations.Add("CreateShowSequence", [this] { CreateShowSequence(); });
    operations.Add("FadeIn", [this] { FadeIn(); });
    operations.Add("FadeOut", [this] { FadeOut(); });
}

void TransitionEffectView::Init() {
    Prepare();
    FadeOut();
}

void TransitionEffectView::Awake() {
    Prepare();
}

void TransitionEffectView::Prepare() {
    // Init and Awake both come here, in either order; the exchange lets the first caller through
    // and turns later ones away, so the material is copied once.
    if (std::exchange(_isPrepared, true)) {
        return;
    }
    // A copy of its own, so that the parameter changes this curtain only.
    _material = Material::Copy(image->material);
    image->material = _material;
    CreateShowSequence();
    if (disableResetOnStart) {
        _sequence.Complete();
        // Up from the start, it counts as shown since then; otherwise a request to open it would wait for ever.
        _isPlaying = true;
    }
}

void TransitionEffectView::SetStartValues() {
    globalRectTransform->localScale(Vector3{fadeInFromScale});
    globalRectTransform->localRotation(RotationZ(fadeInFromRotation));
    _material->SetFloat(TransitionId, 0);
    globalCanvas->alpha = 0;
}

void TransitionEffectView::CreateShowSequence() {
    if (_sequence) {
        _sequence.Kill();
    }
    // The tweens below name just their end values, so the hidden state has to be in place first.
    // Unblocking matters when the show is rebuilt while the curtain is up: it is hidden now and
    // must not go on catching the pointer.
    SetStartValues();
    Block(false);
    // The two lambdas capture this local reference, so they work on the material the sequence was
    // built with and do not reach through the view.
    const Ref<Material> material = _material;
    // With the default settings the fade runs from 0 to 0.1 s, scale and rotation from 0 to 0.4 s,
    // and the shader parameter from 0.2 to 0.45 s, so the whole show takes 0.45 s.
    _sequence =
        Tweens::NewSequence(this)
            .Insert(0, Tweens::Scale(globalRectTransform, 1, fadeInShapeAnimDuration).SetEase(fadeInScaleEase))
            .Insert(0, Tweens::Rotate(globalRectTransform, 0, fadeInShapeAnimDuration).SetEase(fadeInRotationEase))
            .Insert(0, Tweens::Fade(globalCanvas, 1, fadeInAlphaDuration).SetEase(fadeInArtEase))
            .Insert(fadeInArtOffset,
                    Tweens::To(
                        material, [material] { return material->GetFloat(TransitionId); },
                        [material](float value) { material->SetFloat(TransitionId, value); }, 1, fadeInArtDuration));
    // Input is released at the rewound end, not when opening begins. Auto-kill is off because the
    // finished sequence is needed again, by PlayBackwards and by the next Restart.
    _sequence.OnPlay([this] { Block(true); })
        .OnComplete([this] { Block(true); })
        .OnRewound([this] { Block(false); })
        .SetRealTime()
        .SetAutoKill(false)
        .Pause();
}

void TransitionEffectView::Block(bool isBlocking) {
    globalCanvas->interactable = isBlocking;
    globalCanvas->blocksRaycasts = isBlocking;
}

void TransitionEffectView::FadeIn() {
    _showTimer = 0;
    // Drops a close still pending from an earlier FadeOut, which would otherwise cut this new show
    // short.
    _closeScheduled = false;
    _isPlaying = true;
    _sequence.Restart();
}

void TransitionEffectView::FadeOut() {
    // With a minimum of 0.25 s, a request 0.1 s into the show is too early and is left to Update.
    if (_showTimer >= minimumShowTime) {
        Open();
    } else {
        _closeScheduled = true;
    }
}

void TransitionEffectView::Open() {
    _isPlaying = false;
    _sequence.PlayBackwards();
}

Task<> TransitionEffectView::OnAnyLevelLoading(Entities::Entity /*entity*/, AsyncOperation task) {
    FadeIn();
    co_await task;
    FadeOut();
}

void TransitionEffectView::Update() {
    if (_isPlaying) {
        // Time is added before the check below, so the frame that reaches the minimum also opens
        // the curtain.
        _showTimer += Time::deltaTime();
    }
    if (_closeScheduled && _showTimer >= minimumShowTime) {
        _closeScheduled = false;
        Open();
    }
}

void TransitionEffectView::OnDestroy() {
    if (_myEntity) {
        _myEntity.Destroy();
    }
    if (_material) {
        // The picture lets go of the copy before it is unloaded, so it is not left pointing at a
        // dead material.
        if (image) {
            image->material = {};
        }
        Resources::Unload(_material);
    }
}

} // namespace Kelmaro
