/*
 * Runs tweens and sequences as trees of TweenState, with one clock for each root. TweenModule owns
 * the states and steps the live roots in its frame phase; Step uses up the delay and calls Goto,
 * which moves the elapsed time, renders and runs the callbacks. A plain tween renders by giving
 * its track an eased fraction, while a sequence turns its own time into calls of Goto on its
 * items. The handles hold just a Ref: settings change the state behind it, and play controls go to
 * the root. Killed states stay allocated until DropKilled, so a step can finish with them.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/TweenState.h"
#include "Engine/Tweens/Tweens.h"

#include <limits>

namespace Engine {
namespace {

void Call(const std::function<void()>& callback) {
    if (callback) {
        // The callback may replace itself.
        const std::function<void()> keep = callback;
        keep();
    }
}

} // namespace

void TweenTrack::From(const std::optional<Vector4>& /*start*/) {
    throw Error("This tween cannot start from another value.");
}

void TweenTrack::MakeRelative() {
    throw Error("This tween cannot be made relative.");
}

TweenState& TweenState::root() {
    TweenState* state = this;
    while (state->parent) {
        state = state->parent;
    }
    return *state;
}

// The length of one pass. For a sequence it is the latest end among its items, where a callback
// counts as a point: a tween at 0 with a span of 2 and a callback at 3 give 3. An empty sequence
// has length 0.
float TweenState::loopDuration() const {
    if (!isSequence) {
        return duration;
    }
    float end = 0;
    for (const Item& item : items) {
        end = std::max(end, item.time + (item.tween ? item.tween->span() : 0));
    }
    return end;
}

float TweenState::totalDuration() const {
    if (loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return loopDuration() * static_cast<float>(loops);
}

void TweenState::Step(float deltaTime) {
    if (_isKilled) {
        return;
    }
    if (isOrphaned()) {
        Kill(false, false);
        return;
    }
    // A zero step still reaches a tween that has not started, so that without a delay it captures
    // its start values even while time stands still.
    if (!isPlaying || (deltaTime <= 0 && isStarted)) {
        return;
    }
    // Going backwards leaves the delay out and stops at 0.
    if (isBackwards) {
        Goto(elapsed - deltaTime, false);
        return;
    }
    if (delayLeft > 0) {
        delayLeft -= deltaTime;
        if (delayLeft > 0) {
            return;
        }
        // The part of the step beyond the delay is played at once: 0.01 left and a step of 0.016
        // move the tween on by 0.006.
        deltaTime = -delayLeft;
        delayLeft = 0;
    }
    Goto(elapsed + deltaTime, true);
}

void TweenState::Play() {
    if (!isPlaying) {
        isPlaying = true;
        Call(onPlay);
    }
}

void TweenState::Pause() {
    isPlaying = false;
}

void TweenState::Rewind() {
    if (isStarted && elapsed > 0) {
        Goto(0, false);
    }
    isComplete = false;
    isPlaying = false;
    delayLeft = delay;
}

void TweenState::Restart() {
    Rewind();
    // Rewinding can run OnRewound, and that callback may kill the tween.
    if (_isKilled) {
        return;
    }
    isBackwards = false;
    Play();
}

void TweenState::Complete() {
    if (loops < 0 || _isKilled) {
        return;
    }
    delayLeft = 0;
    isBackwards = false;
    // Goto fires the completion callbacks only if the tween was not complete yet, and it kills a
    // root that has autoKill.
    Goto(totalDuration(), true);
}

void TweenState::Kill(bool complete, bool settle) {
    if (_isKilled) {
        return;
    }
    if (complete) {
        Complete();
        // Completing may already have killed it, through autoKill or a callback.
        if (_isKilled) {
            return;
        }
    }
    if (settle && track && isStarted) {
        Guarded([&] { track->Settle(); });
    }
    // Set before the items are killed, so that a second call of Kill returns at once. The items
    // end without completing, whatever `complete` was.
    _isKilled = true;
    DropReferences();
    for (const Item& item : items) {
        if (item.tween) {
            item.tween->Kill(false, settle);
        }
    }
}

void TweenState::Append(Ref<TweenState> tween) {
    Insert(loopDuration(), tween);
}

void TweenState::Insert(float time, Ref<TweenState> tween) {
    if (tween->parent || tween.get() == this) {
        throw Error("A tween can be in one sequence only.");
    }
    if (tween->isStarted) {
        throw Error("A tween that has started cannot join a sequence.");
    }
    if (tween->loops < 0) {
        throw Error("A tween that loops for ever cannot join a sequence.");
    }
    // From here on it is no longer a root: RunPhase skips it, and RenderItems of the parent moves
    // it instead.
    tween->parent = this;
    tween->isPlaying = true;
    // Join reads this. InsertCallback leaves it alone, so a Join after a callback still lines up
    // with the last tween.
    lastInsertTime = time;
    items.push_back({time, tween, {}});
    // RenderItems walks the items in order of time. The stable sort keeps those with equal times
    // in the order they were added.
    std::ranges::stable_sort(items, {}, &Item::time);
}

void TweenState::InsertCallback(float time, std::function<void()> callback) {
    items.push_back({time, {}, std::move(callback)});
    std::ranges::stable_sort(items, {}, &Item::time);
}

float TweenState::Eased(float fraction) const {
    return curve.keys.empty() ? Engine::Eased(ease, fraction) : curve.Evaluate(fraction);
}

// Gives the pass that `at` falls in and the eased time within that pass. With length 2 and Yoyo,
// 2.5 is in pass 1 at 0.5, which is turned round to 1.5 and then eased as the fraction 0.75. An
// easing that overshoots can put the result outside the pass.
std::pair<int, float> TweenState::LocalTime(float at) const {
    const float length = loopDuration();
    if (length <= 0) {
        return {0, 0};
    }
    int loop = static_cast<int>(std::floor(at / length));
    // The very end belongs to the last pass. With length 2 and 3 loops, 6 would be pass 3 at 0,
    // but becomes pass 2 at 2.
    if (loops >= 0 && loop >= loops) {
        loop = loops - 1;
    }
    float local = std::clamp(at - static_cast<float>(loop) * length, 0.0f, length);
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        local = length - local;
    }
    return {loop, Eased(local / length) * length};
}

// Moves to a time counted without the delay. The order matters: the time is set first, then the
// values are rendered, then OnUpdate runs, and completion or rewinding comes last, so callbacks
// see the new state.
void TweenState::Goto(float to, bool forward) {
    const float full = totalDuration();
    to = std::clamp(to, 0.0f, full);
    if (!isStarted) {
        // A tween that never started has no start values to go back to.
        if (!forward) {
            return;
        }
        isStarted = true;
        if (track) {
            track->Capture();
        }
    }
    const float from = elapsed;
    elapsed = to;
    if (isSequence) {
        const auto [fromLoop, fromLocal] = LocalTime(from);
        const auto [toLoop, toLocal] = LocalTime(to);
        if (fromLoop == toLoop) {
            RenderItems(fromLocal, toLocal);
        } else {
            // Across a loop's end: finish the loop, then start the next from its beginning or its turn.
            const float length = loopDuration();
            const bool turnsBack = loopType == LoopType::Yoyo;
            // The end of the line that this pass is heading for. Going forward it is `length`,
            // except in an odd Yoyo pass, which runs back to 0; going backwards it is the other
            // way round.
            const float edge = (fromLoop < toLoop) == (!turnsBack || fromLoop % 2 == 0) ? length : 0;
            RenderItems(fromLocal, edge);
            if (!turnsBack) {
                RenderItems(edge, length - edge);
                _isAtStart = true;
            }
            RenderItems(turnsBack ? edge : length - edge, toLocal);
        }
    } else if (track) {
        Render(to, forward);
    }
    // A callback inside the sequence may have killed it.
    if (_isKilled) {
        return;
    }
    Call(onUpdate);
    if (forward && to >= full) {
        if (!isComplete) {
            isComplete = true;
            // Only a root stops and kills itself here. A tween in a sequence must survive its end,
            // because the sequence may loop or run backwards over it. The root stops before the
            // callbacks run, so that one of them can start it again.
            if (isRoot()) {
                isPlaying = false;
            }
            Call(onDone);
            Call(onComplete);
            // isComplete is tested again because OnComplete may have called Restart, which clears
            // it; such a tween must live on.
            if (isRoot() && isComplete && autoKill) {
                Kill(false, false);
            }
        }
    } else {
        isComplete = false;
        if (!forward && to <= 0 && isRoot()) {
            isPlaying = false;
            // Already being at 0 does not count as a rewind, so the callback is not repeated.
            if (from > 0) {
                Call(onRewound);
            }
        }
    }
}

void TweenState::Render(float at, bool forward) {
    // Without a length there is no fraction to compute, and dividing would fail. The track goes
    // straight to its end or its start, by direction.
    if (loopDuration() <= 0) {
        track->Apply(forward ? 1.0f : 0.0f);
        return;
    }
    const auto [loop, local] = LocalTime(at);
    // LocalTime has already eased the time, so dividing by the length gives the eased fraction.
    track->Apply(local / loopDuration());
}

// Moves the items from one time on the line to another, both within a single pass; Goto splits a
// step that crosses a loop's end. Equal times count as going forward.
void TweenState::RenderItems(float from, float to) {
    if (to >= from) {
        const bool fromStart = _isAtStart;
        _isAtStart = false;
        for (size_t i = 0; i < items.size() && !_isKilled; ++i) {
            // A copy, because a callback may add items and so move the vector's storage.
            const Item item = items[i];
            if (item.callback) {
                // The start is left out and the end included, so a callback at 1 runs in a step
                // from 0.9 to 1 and not again in the next. A callback at 0 can never lie after
                // `from`, so it relies on the flag.
                if ((from < item.time && item.time <= to) || (item.time == 0 && fromStart)) {
                    Call(item.callback);
                }
                continue;
            }
            TweenState* tween = item.tween.get();
            if (!tween || tween->isOrphaned()) {
                continue;
            }
            const float start = item.time + tween->delay;
            if (to < start || (tween->isComplete && from >= start + tween->totalDuration())) {
                continue;
            }
            // The tween clamps this to its own length, so a step that jumps past its end still
            // lands on the end value and completes it.
            tween->Goto(to - start, true);
        }
        return;
    }
    _isAtStart = to <= 0;
    // In reverse, so that where several tweens change the same value, the earliest has the last
    // word. Callbacks have no tween and are passed over.
    for (size_t i = items.size(); i-- > 0 && !_isKilled;) {
        TweenState* tween = items[i].tween.get();
        if (!tween || tween->isOrphaned() || !tween->isStarted) {
            continue;
        }
        const float start = items[i].time + tween->delay;
        // A tween of no length is complete with an elapsed time of 0, so elapsed alone cannot show
        // that it is already rewound.
        if ((tween->elapsed <= 0 && !tween->isComplete) ||
            (tween->isComplete && to >= start + tween->totalDuration())) {
            continue;
        }
        tween->Goto(to - start, false);
    }
}

Ref<TweenState> TweenModule::Add(std::unique_ptr<TweenState> tween) {
    const Ref<TweenState> added = *tween;
    _tweens.push_back(std::move(tween));
    return added;
}

std::vector<Ref<TweenState>> TweenModule::Roots() const {
    std::vector<Ref<TweenState>> roots;
    for (const auto& tween : _tweens) {
        if (!tween->isKilled() && tween->isRoot()) {
            roots.emplace_back(*tween);
        }
    }
    return roots;
}

void TweenModule::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens || _isStepping) {
        return;
    }
    // Nothing is erased until the loop is over. A callback may append and move the vector's
    // storage, but the states stay where they are, so `tween` remains valid.
    _isStepping = true;
    DropKilled();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // By index, and only those that were there at the start: callbacks make new tweens.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState* tween = _tweens[i].get();
        if (tween->isKilled() || !tween->isRoot()) {
            continue;
        }
        if (!Guarded([&] { tween->Step(tween->isRealTime ? real : scaled); })) {
            // It would fail again in every frame.
            tween->Kill(false, false);
        }
    }
    DropKilled();
    _isStepping = false;
}

void TweenModule::DropKilled() {
    std::erase_if(_tweens, [](const std::unique_ptr<TweenState>& tween) { return tween->isKilled(); });
}

// The handle.

TweenState& Tween::state() const {
    if (!_state) {
        throw Error(_state.id().IsSet() ? "This tween was used after it was killed." : "This tween was never made.");
    }
    return *_state;
}

Tween Tween::SetEase(Ease ease) const {
    state().ease = ease;
    // A curve with keys would win over the easing, so it has to go.
    state().curve = {};
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    if (!curve.keys.empty()) {
        state().curve = curve;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state().isStarted) {
        throw Error("The delay of a tween that has started cannot change.");
    }
    state().delay = std::max(0.0f, seconds);
    state().delayLeft = state().delay;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (count == 0 || count < Forever) {
        throw Error("A tween loops at least once, or Forever, not {} times.", count);
    }
    // Insert makes the same check for a tween that loops before it joins. An endless item would
    // leave the sequence without an end.
    if (count == Forever && state().parent) {
        throw Error("A tween inside a sequence cannot loop for ever.");
    }
    state().loops = count;
    state().loopType = type;
    return *this;
}

Tween Tween::SetRealTime(bool isRealTime) const {
    state().isRealTime = isRealTime;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    state().autoKill = autoKill;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    state().id = std::move(id);
    return *this;
}

Tween Tween::SetOwner(TweenOwner owner) const {
    state().owner = owner.id;
    return *this;
}

Tween Tween::SetRelative() const {
    if (!state().track) {
        throw Error("Only a tween of a value can be relative.");
    }
    state().track->MakeRelative();
    return *this;
}

// The track holds the values it jumped between, so its first step reads nothing. The tween itself has not started:
// it still takes a delay and may still join a sequence.
Tween Tween::From() const {
    if (!state().track) {
        throw Error("Only a tween of a value can start from another value.");
    }
    state().track->From(std::nullopt);
    return *this;
}

Tween Tween::From(float start) const {
    return From(Vector3{start, 0, 0});
}

Tween Tween::From(Vector3 start) const {
    if (!state().track) {
        throw Error("Only a tween of a value can start from another value.");
    }
    state().track->From(Vector4{start, 0});
    return *this;
}

Tween Tween::From(Color start) const {
    if (!state().track) {
        throw Error("Only a tween of a value can start from another value.");
    }
    state().track->From(Vector4{start.r, start.g, start.b, start.a});
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    state().onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    state().onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnRewound(std::function<void()> callback) const {
    state().onRewound = std::move(callback);
    return *this;
}

Tween Tween::OnPlay(std::function<void()> callback) const {
    state().onPlay = std::move(callback);
    return *this;
}

Tween Tween::Play() const {
    state().root().Play();
    return *this;
}

Tween Tween::PlayForward() const {
    state().root().isBackwards = false;
    return Play();
}

Tween Tween::PlayBackwards() const {
    state().root().isBackwards = true;
    return Play();
}

Tween Tween::Pause() const {
    // Tests the Ref instead of calling state(), which would throw for a killed tween.
    if (_state) {
        _state->root().Pause();
    }
    return *this;
}

void Tween::Rewind() const {
    if (_state) {
        _state->root().Rewind();
    }
}

void Tween::Restart() const {
    state().root().Restart();
}

void Tween::Complete() const {
    if (_state) {
        _state->root().Complete();
    }
}

void Tween::Kill(bool complete) const {
    if (_state) {
        _state->root().Kill(complete);
    }
}

Tween::operator bool() const {
    return bool(_state);
}

bool Tween::IsPlaying() const {
    return _state && _state->root().isPlaying;
}

bool Tween::IsComplete() const {
    // Asks the tween itself, unlike IsPlaying, which asks the root: a tween in a sequence can be
    // complete while the sequence plays on.
    return _state && _state->isComplete;
}

bool Tween::IsBackwards() const {
    return _state && _state->root().isBackwards;
}

float Tween::Elapsed() const {
    return _state ? _state->elapsed : 0;
}

Sequence Sequence::Append(Tween tween) const {
    state().Append(tween._state);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    state().Insert(state().lastInsertTime, tween._state);
    return *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    state().Insert(time, tween._state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The gap is a tween, so it moves lastInsertTime, and a Join right after it starts together
    // with the gap.
    Tween gap = Tweens::DelayedCall({nullptr}, seconds, {});
    return Append(gap);
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // Lands at the present end of the line. It adds no length, so a tween appended next starts at
    // the same time.
    state().InsertCallback(state().loopDuration(), std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    state().InsertCallback(time, std::move(callback));
    return *this;
}

} // namespace Engine
