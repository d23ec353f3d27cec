/*
 * Keeps backdrops, labels and end screen widgets in step with the game state, the combat clock and
 * the position in the level. The views register as listeners when they are set up, redraw from the
 * contexts when called, and drop their listener entities in OnDestroy. Those that follow the
 * combat clock listen to it again on each entry into Gameplay, because the removal of a level
 * resets the Game context. Views that depend on completed levels ask the dungeon progress service
 * and also redraw on its ProgressChanged event.
 */
#include "_Game/Sources/Features/Dungeon/Views/DungeonViews.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/Dungeon/Components/DungeonComponents.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Features/Dungeon/Views/IDungeonProgress.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"
#include "_KelmaroCommon/Scripts/Localization/LocalizationService.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Kelmaro {

void BackgroundView::Describe(Engine::Fields& fields) {
    fields.Add("_backgrounds", _backgrounds);
    // With a duration of 4 seconds the backdrops move at 2.5 units a second; it has to stay above
    // zero, as the sequence repeats without end.
    fields.Add("MoveDuration", MoveDuration).Above(0).Tooltip("Seconds for each backdrop to scroll 10 units left.");
}

void BackgroundView::Init() {
    _stateListener = ListenToGameState(*_contexts, this);
}

void BackgroundView::Awake() {
    _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
    // Built once and then only played, paused and rewound. Join runs the moves side by side, and
    // empty entries in the list are skipped.
    _sequence = Engine::Tweens::NewSequence(this);
    for (const Engine::Ref<Engine::Transform>& background : _backgrounds) {
        if (background) {
            const Engine::Vector3 from = background->localPosition();
            // Each move is as even as the sequence, so the backdrop scrolls at one speed as the character runs.
            _sequence.Join(Engine::Tweens::LocalMove(background, {from.x - 10, from.y, from.z}, MoveDuration)
                               .SetEase(Engine::Ease::Linear));
        }
    }
    // Auto-kill is off so that the sequence can be used again after a rewind, and it starts paused
    // because the character is not running yet.
    _sequence.SetEase(Engine::Ease::Linear).SetLoops(Engine::Tween::Forever).SetAutoKill(false).Pause();
}

void BackgroundView::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        // The clock and its listeners belong to the Game context, which RemoveGameSceneSystem
        // resets between levels, so a listener from the last level cannot be relied on.
        _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
    }
}

void BackgroundView::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                      const CombatClockState& previous) {
    // Leaving the run is tested first, so the backdrop stops whichever state comes next.
    if (previous == CombatClockState::PlayerRun) {
        Engine::StartRoutine(*this, StopRunning());
    } else if (current == CombatClockState::PlayerRun) {
        _sequence.Play();
    }
}

Engine::Task<> BackgroundView::StopRunning() {
    _sequence.Pause();
    // Counted in real time, so a changed game speed does not stretch it. Nothing cancels the
    // rewind, so the delay has to be over before the next run starts.
    co_await Engine::RealSeconds(RewindDelay);
    _sequence.Rewind();
}

void BackgroundView::OnDestroy() {
    // An endless sequence with auto-kill off does not end by itself, so it is killed before its
    // target goes.
    _sequence.Kill();
    _clock.Stop();
    DestroyListener(_stateListener);
}

void BossWaveDisplayWidget::Describe(Engine::Fields& fields) {
    fields.Add("VFXObject", VFXObject);
    fields.Add("DisplayTime", DisplayTime).AtLeast(0).Tooltip("Seconds of game time that the warning shows.");
}

void BossWaveDisplayWidget::Init() {
    _stateListener = ListenToGameState(*_contexts, this);
    if (VFXObject) {
        VFXObject->SetActive(false);
    }
    // A widget created in the middle of play has missed the change to Gameplay, so it starts
    // listening to the clock here.
    if (IsInGameplay(*_contexts)) {
        _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
    }
}

void BossWaveDisplayWidget::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                           const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
    }
}

void BossWaveDisplayWidget::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                             const CombatClockState& /*previous*/) {
    // Asked as the run towards the next wave begins, while that wave is still the next one and the
    // warning comes ahead of it.
    if (current == CombatClockState::PlayerRun && _dungeonService->IsNextWaveBossWave()) {
        Engine::StartRoutine(*this, Display());
    }
}

Engine::Task<> BossWaveDisplayWidget::Display() {
    if (VFXObject) {
        VFXObject->SetActive(true);
    }
    co_await Engine::Seconds(DisplayTime);
    // Tested again, since the object may have been destroyed during the wait.
    if (VFXObject) {
        VFXObject->SetActive(false);
    }
}

void BossWaveDisplayWidget::OnDestroy() {
    _clock.Stop();
    DestroyListener(_stateListener);
}

void CurrentDungeonLabel::Init() {
    _listener = ListenToGameState(*_contexts, this);
    // The won level is stored a step after the menu shows, so the state change alone would name the old chapter.
    _dungeonService->ProgressChanged().Add(this, &CurrentDungeonLabel::Show);
    _label = RequireComponent<Engine::Text>();
    // Read already here, because ProgressChanged can call Show before Start has run.
    _format = _label->text();
}

void CurrentDungeonLabel::Start() {
    // Read again, since a localized label before this one has put its language's format in place by now.
    if (!_isShown) {
        // Done only while nothing has been shown. Afterwards the text is a result, such as
        // "Chapter 4" made from "Chapter {}", and reading it back would lose the placeholder.
        _format = _label->text();
    }
    Show();
    // Subscribed after the localized label, so its new format is in place when this one reads it.
    for (Kelmaro::Common::LocalizationService* localization : _localization.all()) {
        localization->OnLanguageChange().Add(this, &CurrentDungeonLabel::OnLanguageChange);
    }
}

void CurrentDungeonLabel::OnLanguageChange() {
    // The text is a format again at this point, because the localized label has just replaced the
    // number shown before.
    _format = _label->text();
    Show();
}

void CurrentDungeonLabel::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                         const GameState& /*previous*/) {
    if (current == GameState::MainMenu) {
        Show();
    }
}

void CurrentDungeonLabel::Show() {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // The level to play is one past the completed ones: with 3 completed the label shows 4.
    arguments.push_back(_dungeonService->GetTotalCompletedLevels() + 1);
    try {
        _label->text(fmt::vformat(_format, arguments));
        // Set only after the formatting succeeded, so a failed attempt still lets Start read the
        // format again.
        _isShown = true;
    } catch (const fmt::format_error& error) {
        // The format comes from a text that can be edited or translated, so it is checked only at
        // run time. A text without a placeholder passes and simply shows no number, while one such
        // as "{1}" ends here, as there is a single argument.
        throw Engine::Error("The chapter label {} cannot use its text \"{}\" as a format: {}", name(), _format,
                            error.what());
    }
}

void CurrentDungeonLabel::OnDestroy() {
    for (Kelmaro::Common::LocalizationService* localization : _localization.all()) {
        localization->OnLanguageChange().Remove(this, &CurrentDungeonLabel::OnLanguageChange);
    }
    DestroyListener(_listener);
}

void DungeonBackgroundSpriteSync::Init() {
    _spriteRenderer = RequireComponent<Engine::SpriteRenderer>();
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyCurrentDungeonListener(Engine::Ref<IAnyCurrentDungeonListener>(this));
}

void DungeonBackgroundSpriteSync::OnAnyCurrentDungeon(MetaEntity /*entity*/, int /*number*/,
                                                      const Engine::Ref<DungeonConfig>& config) {
    // Without a config the sprite of the last dungeon stays.
    if (config) {
        _spriteRenderer->sprite = config->Background;
    }
}

void DungeonBackgroundSpriteSync::OnDestroy() {
    DestroyListener(_listener);
}

void EnableOnLevelCompleted::Describe(Engine::Fields& fields) {
    fields.Add("level", level).Tooltip("Completed levels from which the object shows (or, with disable, hides).");
    fields.Add("disable", disable);
}

void EnableOnLevelCompleted::Init() {
    _listener = ListenToGameState(*_contexts, this);
    // Goes through all() so that a scene without a progress service works too; Check handles the
    // empty case.
    for (IDungeonProgress* progress : _dungeonService.all()) {
        progress->ProgressChanged().Add(this, &EnableOnLevelCompleted::Check);
    }
}

void EnableOnLevelCompleted::Start() {
    // Sets the right visibility from the start, without waiting for a state change or stored
    // progress.
    Check();
}

void EnableOnLevelCompleted::OnAnyGameState(MetaEntity /*entity*/, const GameState& /*current*/,
                                            const GameState& /*previous*/) {
    Check();
}

void EnableOnLevelCompleted::Check() {
    const std::vector<IDungeonProgress*> progress = _dungeonService.all();
    if (progress.empty()) {
        // Without a progress service the level counts as reached: the object shows, or hides if
        // disable is set.
        gameObject()->SetActive(!disable);
        return;
    }
    const bool reached = progress.front()->GetTotalCompletedLevels() >= level;
    // With level 5 and disable off, 4 completed levels hide the object and 5 show it; with disable
    // on it is the other way round. The object may switch itself off here, so it depends on the
    // events, and not on a frame update, to come back.
    gameObject()->SetActive(reached != disable);
}

void EnableOnLevelCompleted::OnDestroy() {
    DestroyListener(_listener);
}

void FailureEndScreenWidget::Describe(Engine::Fields& fields) {
    fields.Add("progressBar", progressBar);
    fields.Add("waveCounter", waveCounter);
    fields.Add("chapterText", chapterText);
}

void FailureEndScreenWidget::Init() {
    _listener = ListenToGameState(*_contexts, this);
}

void FailureEndScreenWidget::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                            const GameState& /*previous*/) {
    MetaContext& meta = _contexts->meta();
    // The stage is still on the Meta context at the end screen, so the widget reads how far the
    // player got from there.
    if (current != GameState::GameOver || !meta.hasCurrentDungeon() || !meta.hasCurrentStage()) {
        return;
    }
    const CurrentDungeonComponent& dungeon = meta.currentDungeon();
    // Stage numbers count from zero, so the number of the stage in play is also the count of
    // stages before it. Failing in stage 2 of 5 shows "2/5" and fills the bar to 0.4.
    const int cleared = meta.currentStage().Number;
    const int stages = dungeon.Config ? static_cast<int>(dungeon.Config->stages.size()) : 0;
    if (chapterText) {
        chapterText->text(fmt::format("CHAPTER {}", dungeon.Number + 1));
    }
    if (waveCounter) {
        waveCounter->text(fmt::format("{}/{}", cleared, stages));
    }
    // A missing config gives zero stages; the test avoids a division by zero and leaves the bar as
    // it was.
    if (progressBar && stages > 0) {
        progressBar->fillAmount = static_cast<float>(cleared) / static_cast<float>(stages);
    }
}

void FailureEndScreenWidget::OnDestroy() {
    DestroyListener(_listener);
}

void JourneyInProgressLabel::Init() {
    _stateListener = ListenToGameState(*_contexts, this);
    gameObject()->SetActive(false);
    if (IsInGameplay(*_contexts)) {
        // The change to Gameplay is already past for a label created during play, so the handler
        // is called by hand; it does not use the entity, which may be empty.
        OnAnyGameState({}, GameState::Gameplay, GameState::Gameplay);
    }
}

void JourneyInProgressLabel::OnAnyGameState(MetaEntity /*entity*/, const GameState& current,
                                            const GameState& /*previous*/) {
    // Hidden on any state change first, so that outside Gameplay the label stays off and in play
    // the clock alone decides.
    gameObject()->SetActive(false);
    if (current != GameState::Gameplay) {
        return;
    }
    _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
    GameContext& game = _contexts->game();
    // The listener hears only later changes, so the state that the clock is in now is applied
    // directly.
    if (game.hasCombatClock()) {
        Apply(game.combatClock().current);
    }
}

void JourneyInProgressLabel::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                              const CombatClockState& /*previous*/) {
    Apply(current);
}

void JourneyInProgressLabel::Apply(CombatClockState state) {
    // These are the states in which the player is busy at the board; in all others the label shows
    // at once.
    const bool atTheBoard = state == CombatClockState::ShurikenSpin || state == CombatClockState::ShurikenFly ||
                            state == CombatClockState::ItemPick;
    if (!atTheBoard) {
        gameObject()->SetActive(true);
    } else if (gameObject()->activeSelf()) {
        // Started only while the label is visible. The first board state begins the delayed
        // hiding, and those that follow once it is hidden do nothing.
        Engine::StartRoutine(*this, HideLater());
    }
}

Engine::Task<> JourneyInProgressLabel::HideLater() {
    co_await Engine::Seconds(HideDelay);
    gameObject()->SetActive(false);
}

void JourneyInProgressLabel::OnDestroy() {
    _clock.Stop();
    DestroyListener(_stateListener);
}

void StageLabel::Describe(Engine::Fields& fields) {
    fields.Add("offset", offset);
}

void StageLabel::Init() {
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyCurrentStageListener(Engine::Ref<IAnyCurrentStageListener>(this));
    _label = RequireComponent<Engine::Text>();
}

void StageLabel::OnAnyCurrentStage(MetaEntity /*entity*/, int number,
                                   const Engine::Ref<DungeonStageConfig>& /*config*/) {
    // Stage numbers count from zero, so an offset of 1 shows stage 2 as "3".
    _label->text(fmt::format("{}", number + offset));
}

void StageLabel::OnDestroy() {
    DestroyListener(_listener);
}

void WaveDisplayWidget::Describe(Engine::Fields& fields) {
    fields.Add("stageDescription", stageDescription);
    fields.Add("currentStage", currentStage);
    fields.Add("nextStage", nextStage);
    fields.Add("progress", progress);
}

void WaveDisplayWidget::Init() {
    _stateListener = ListenToGameState(*_contexts, this);
    if (IsInGameplay(*_contexts)) {
        // Makes up for the missed state change when the widget is created during play: it
        // subscribes to the clock and fills in the texts at once.
        OnAnyGameState({}, GameState::Gameplay, GameState::Gameplay);
    }
}

void WaveDisplayWidget::OnAnyGameState(MetaEntity /*entity*/, const GameState& current, const GameState& /*previous*/) {
    if (current == GameState::Gameplay) {
        _clock.Listen(*_contexts, Engine::Ref<IAnyCombatClockListener>(this));
        Refresh();
    }
}

void WaveDisplayWidget::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& /*current*/,
                                         const CombatClockState& /*previous*/) {
    // The stage and wave are read afresh on each clock change, so the widget keeps no copy of the
    // position that could fall behind.
    Refresh();
}

void WaveDisplayWidget::Refresh() {
    MetaContext& meta = _contexts->meta();
    // The three parts of the position are needed together; until they are all set the widget keeps
    // what it shows.
    if (!meta.hasCurrentDungeon() || !meta.hasCurrentStage() || !meta.hasCurrentWave()) {
        return;
    }
    const Engine::Ref<DungeonConfig>& dungeon = meta.currentDungeon().Config;
    const Engine::Ref<DungeonStageConfig>& stage = meta.currentStage().Config;
    const int s = meta.currentStage().Number;
    // A missing config counts as zero stages, and below as zero waves, so the texts can still be
    // written.
    const int stages = dungeon ? static_cast<int>(dungeon->stages.size()) : 0;
    const int w = meta.currentWave().Number;
    const int waves = stage ? static_cast<int>(stage->waves.size()) : 0;
    if (stageDescription) {
        // The count shown is one more than the dungeon's stages, as the designers asked.
        stageDescription->text(fmt::format("wave: {}/{}", s + 1, stages + 1));
    }
    if (currentStage) {
        currentStage->text(fmt::format("{}", s + 1));
    }
    if (nextStage) {
        nextStage->text(fmt::format("{}", s + 2));
    }
    if (progress) {
        // Wave numbers count from zero. A stage of three waves gives 0.25, 0.5 and 0.75, so the
        // bar is neither empty nor full during a stage. The added one also keeps the divisor above
        // zero when there are no waves.
        progress->value(static_cast<float>(w + 1) / static_cast<float>(waves + 1));
    }
}

void WaveDisplayWidget::OnDestroy() {
    _clock.Stop();
    DestroyListener(_stateListener);
}

} // namespace Kelmaro
