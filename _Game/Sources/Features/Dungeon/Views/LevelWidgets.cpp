/*
 * Shows how far a stage has come, as one mark per wave, and switches the looks of single track
 * points. ZoneProgressBar hears two events through one meta entity: a stage change decides how
 * many marks are visible, and a wave change gives each mark its state, which LevelWidgetView turns
 * into a material and an indicator. ProgressPointWidget stands apart from that flow.
 */
#include "_Game/Sources/Features/Dungeon/Views/LevelWidgets.h"

#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Ui/Image.h"
#include "_Game/Sources/Features/Dungeon/Config/DungeonConfigs.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Kelmaro {

void LevelWidgetView::Describe(Engine::Fields& fields) {
    fields.Add("backgroundSprite", backgroundSprite).Required();
    fields.Add("activeMaterial", activeMaterial);
    fields.Add("inactiveMaterial", inactiveMaterial);
    fields.Add("currentIndicator", currentIndicator).Required();
}

void LevelWidgetView::SetState(State state) {
    // Previous alone gets the active material. Current and Next share the inactive one, so only
    // the indicator tells them apart.
    backgroundSprite->material = state == State::Previous ? activeMaterial : inactiveMaterial;
    currentIndicator->enabled(state == State::Current);
}

void ProgressPointWidget::Describe(Engine::Fields& fields) {
    fields.Add("currentMarker", currentMarker);
    fields.Add("completeMarker", completeMarker);
    fields.Add("finalMarker", finalMarker);
}

void ProgressPointWidget::DescribeOperations(Engine::Operations& operations) {
    operations.Add("Unmark", [this] { Unmark(); });
    operations.Add("MarkAsCurrent", [this] { MarkAsCurrent(); });
    operations.Add("MarkAsCompleted", [this] { MarkAsCompleted(); });
    operations.Add("MarkAsFinal", [this] { MarkAsFinal(); });
}

namespace {

// Skips an unassigned marker, so a point may be wired with fewer than three.
void Show(const Engine::Ref<Engine::GameObject>& marker, bool shown) {
    if (marker) {
        marker->SetActive(shown);
    }
}

} // namespace

void ProgressPointWidget::Unmark() {
    Show(currentMarker, false);
    Show(completeMarker, false);
    Show(finalMarker, false);
}

void ProgressPointWidget::MarkAsCurrent() {
    // Clearing first leaves one look showing, whatever the point showed before.
    Unmark();
    Show(currentMarker, true);
}

void ProgressPointWidget::MarkAsCompleted() {
    Unmark();
    Show(completeMarker, true);
}

void ProgressPointWidget::MarkAsFinal() {
    Show(currentMarker, false);
    Show(completeMarker, false);
    Show(finalMarker, true);
}

void ZoneProgressBar::Describe(Engine::Fields& fields) {
    fields.Add("stageWidgets", stageWidgets);
}

void ZoneProgressBar::Init() {
    // This entity carries both listeners, so destroying it in OnDestroy ends both subscriptions.
    _listener = _contexts->meta().CreateEntity();
    _listener.AddAnyCurrentStageListener(Engine::Ref<IAnyCurrentStageListener>(this));
    _listener.AddAnyCurrentWaveListener(Engine::Ref<IAnyCurrentWaveListener>(this));
}

void ZoneProgressBar::OnAnyCurrentStage(MetaEntity /*entity*/, int /*number*/,
                                        const Engine::Ref<DungeonStageConfig>& config) {
    // A missing config counts as zero waves and hides all marks. With 3 waves and 5 marks, marks 0
    // to 2 show and 3 and 4 hide.
    const size_t waves = config ? config->waves.size() : 0;
    for (size_t i = 0; i < stageWidgets.size(); ++i) {
        if (stageWidgets[i]) {
            stageWidgets[i]->gameObject()->SetActive(i < waves);
        }
    }
}

void ZoneProgressBar::OnAnyCurrentWave(MetaEntity /*entity*/, int number,
                                       const Engine::Ref<DungeonWaveConfig>& /*config*/) {
    for (size_t i = 0; i < stageWidgets.size(); ++i) {
        if (!stageWidgets[i]) {
            continue;
        }
        const int index = static_cast<int>(i);
        // Wave numbers count from zero like the marks: at number 2, marks 0 and 1 are Previous, 2
        // is Current and the others are Next.
        const LevelWidgetView::State state = index < number    ? LevelWidgetView::State::Previous
                                             : index == number ? LevelWidgetView::State::Current
                                                               : LevelWidgetView::State::Next;
        stageWidgets[i]->SetState(state);
    }
}

void ZoneProgressBar::OnDestroy() {
    // The entity may be gone already, so only a live one is destroyed.
    if (_listener.isEnabled()) {
        _listener.Destroy();
    }
}

} // namespace Kelmaro
