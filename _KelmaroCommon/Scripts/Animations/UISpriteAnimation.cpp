/*
 * Runs two flipbooks over a sprite sheet by moving a raw image's uv window from cell to cell. The
 * first saves up frame time in Update, steps one cell per frame period, and either wraps or halts
 * on the last cell. The second derives its cell from the time since Play, counts down the cells
 * still to be drawn, then hides its object and calls the callback. Both fill in their cell count
 * from the sheet before the first step when it is not set.
 */
#include "_KelmaroCommon/Scripts/Animations/UISpriteAnimation.h"

#include "Engine/Ui/Image.h"
#include "_KelmaroCommon/Scripts/Animations/SpriteSheet.h"

namespace Kelmaro::Common {
namespace {

void ShowCell(RawImage& image, const SpriteSheet& sheet, int index) {
    const Rect cell = sheet.Cell(index);
    image.uvOffset = cell.min();
    image.uvSize = cell.size();
}

void DescribeSheet(Fields& fields, int& uvTieX, int& uvTieY, float& fps, Ref<RawImage>& image, int& startingFrame) {
    fields.Add("uvTieX", uvTieX).AtLeast(1).Tooltip("Columns of the sheet.");
    fields.Add("uvTieY", uvTieY).AtLeast(1).Tooltip("Rows of the sheet.");
    fields.Add("fps", fps).AtLeast(0);
    fields.Add("image", image).Required();
    fields.Add("startingFrame", startingFrame).AtLeast(0);
}

} // namespace

void UISpriteAnimation::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    DescribeSheet(fields, uvTieX, uvTieY, fps, image, startingFrame);
    fields.Add("framesCount", framesCount).AtLeast(0).Tooltip("0 for every cell from the starting one on.");
    fields.Add("looping", looping);
}

void UISpriteAnimation::DescribeOperations(Operations& operations) {
    operations.Add("Play", [this] { Play(); });
    operations.Add("Pause", [this] { Pause(); });
    operations.Add("Rewind", [this] { Rewind(); });
    operations.Add("Restart", [this] { Restart(); });
}

void UISpriteAnimation::Start() {
    const SpriteSheet sheet(uvTieX, uvTieY);
    _size = sheet.cellSize;
    // A count of 1 is treated as unset, like 0. On a sheet of 4 by 2 cells with startingFrame 3,
    // the count becomes 5, for cells 3 to 7.
    if (framesCount <= 1) {
        framesCount = sheet.cellCount() - startingFrame;
    }
    _frameTime = 1 / fps;
}

void UISpriteAnimation::Update() {
    const int last = startingFrame + framesCount - 1;
    if (!_isPlaying || (!looping && _index == last) || Time::timeScale() == 0) {
        return;
    }
    _timeBuffer += Time::deltaTime();
    if (_timeBuffer < _frameTime) {
        return;
    }
    // The remainder is kept so that the average rate holds. An update steps one cell at most: with
    // a frame time of 0.1, a buffer of 0.25 shows one cell and leaves 0.15 for the next update.
    _timeBuffer -= _frameTime;
    // Before the first cell has been shown the index lies outside the run, which starts at its first cell.
    const int next = _index + 1;
    Show(next > last || next < startingFrame ? startingFrame : next);
}

void UISpriteAnimation::Show(int index) {
    _index = index;
    if (image) {
        ShowCell(*image, SpriteSheet(uvTieX, uvTieY), index);
    }
}

void UISpriteAnimation::Rewind() {
    Show(startingFrame);
    _timeBuffer = 0;
    _isPlaying = false;
}

void UISpriteAnimation::Restart() {
    // Rewind also pauses, so Play has to come after it.
    Rewind();
    Play();
}

void UISpriteAnimationControlled::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    DescribeSheet(fields, uvTieX, uvTieY, fps, image, startingFrame);
    fields.Add("spritesCount", spritesCount).AtLeast(0).Tooltip("0 or 1 for every cell of the sheet.");
}

void UISpriteAnimationControlled::DescribeOperations(Operations& operations) {
    operations.Add("Stop", [this] { Stop(); });
}

void UISpriteAnimationControlled::Awake() {
    Prepare();
}

void UISpriteAnimationControlled::Start() {
    // A play that woke the object has already begun, and must not be hidden again.
    if (!_hasPlayed) {
        gameObject()->SetActive(false);
    }
}

void UISpriteAnimationControlled::Prepare() {
    // Play may get here before Awake or after it, and the work is done once either way. Refresh
    // takes a remainder by spritesCount, so the count must be filled in before then.
    if (std::exchange(_isPrepared, true)) {
        return;
    }
    const SpriteSheet sheet(uvTieX, uvTieY);
    _size = sheet.cellSize;
    if (spritesCount < 2) {
        spritesCount = sheet.cellCount();
    }
}

void UISpriteAnimationControlled::Play(std::function<void()> animationEndedCallback) {
    _hasPlayed = true;
    gameObject()->SetActive(true);
    Prepare();
    // No cell has index -1, so the Refresh below counts and draws the first cell within this call.
    _lastIndex = -1;
    _timeSinceAnimationStarted = 0;
    _animationEndedCallback = std::move(animationEndedCallback);
    _framesLeft = spritesCount;
    Refresh();
}

void UISpriteAnimationControlled::Refresh() {
    if (_framesLeft <= 0) {
        return;
    }
    _timeSinceAnimationStarted += Time::deltaTime();
    // At 10 fps with 4 sprites and startingFrame 2, 0.25 seconds give 2 % 4 + 2, which is cell 4.
    const int index = TruncateToInt(_timeSinceAnimationStarted * fps) % spritesCount + startingFrame;
    if (index == _lastIndex) {
        return;
    }
    if (image) {
        ShowCell(*image, SpriteSheet(uvTieX, uvTieY), index);
    }
    _lastIndex = index;
    // Counts the cells drawn, not the time passed. If a slow frame jumps over some, the remainder
    // above wraps round until spritesCount cells have been drawn.
    if (--_framesLeft == 0) {
        Stop();
    }
}

void UISpriteAnimationControlled::Stop() {
    gameObject()->SetActive(false);
    // Cleared before the callback runs, because a callback that calls Play sets a new count.
    _framesLeft = 0;
    // Taken first, so that a callback that plays again keeps its own.
    if (std::function<void()> callback = std::exchange(_animationEndedCallback, {})) {
        callback();
    }
}

} // namespace Kelmaro::Common
