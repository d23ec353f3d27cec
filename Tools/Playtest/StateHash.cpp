/*
 * Folds the three entity contexts and then the trees of scene objects into a single Digest, whose
 * value is the result. The contexts are walked entity by entity and component by component, the
 * objects by recursion from each root. The order of the calls is the one that the header promises.
 */
#include "Tools/Playtest/StateHash.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Tools/Playtest/ComponentDigests.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

namespace Playtest {
namespace {

template <class TContext>
void FeedContext(Digest& digest, TContext& context) {
    const Engine::Entities::ContextInfo& info = context.contextInfo();
    Feed(digest, info.name);
    Feed(digest, context.count());
    for (const auto& entity : context.GetEntities()) {
        Feed(digest, entity.creationIndex());
        for (const int index : entity.GetComponentIndices()) {
            Feed(digest, info.componentNames[index]);
            const Engine::Entities::IComponent& component = entity.GetComponent(index);
            // Looked up by the component's dynamic type; one without a digest function still
            // counts through its name, fed above.
            if (const ComponentDigests::Function* fields = ComponentDigests::catalogue().Find(typeid(component))) {
                (*fields)(digest, component);
            }
        }
    }
}

void FeedObject(Digest& digest, const Engine::GameObject& object) {
    Feed(digest, object.name());
    Feed(digest, object.activeSelf());
    const Engine::Ref<Engine::Transform> transform = object.transform();
    Feed(digest, transform->localPosition());
    Feed(digest, transform->localRotation());
    Feed(digest, transform->localScale());
    // The count keeps trees of different shape apart: A holding B holding C feeds 1, 1, 0, while A
    // holding both feeds 2, 0, 0.
    Feed(digest, object.children().size());
    for (const std::unique_ptr<Engine::GameObject>& child : object.children()) {
        FeedObject(digest, *child);
    }
}

} // namespace

uint64_t StateHash(Contexts& contexts) {
    Digest digest;
    FeedContext(digest, contexts.game());
    FeedContext(digest, contexts.input());
    FeedContext(digest, contexts.meta());
    for (const Engine::Ref<Engine::GameObject>& root : Engine::Scenes::rootObjects()) {
        const Engine::Ref<Engine::Scene> scene = root->scene();
        // A root without a scene feeds an empty name, so each root feeds one before its tree.
        Feed(digest, scene ? scene->name() : std::string());
        FeedObject(digest, *root);
    }
    return digest.value();
}

} // namespace Playtest
