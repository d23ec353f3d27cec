#pragma once

#include "Engine/Scene/Transform.h"

namespace Kelmaro::Common::TransformExtensions {

/// What `Find` gives for the transform itself, or else for its descendants, depth first.
Engine::Ref<Engine::Transform> FindRecursive(Engine::Ref<Engine::Transform> transform, std::string_view name);
/// Switches every other child of its parent. A root has no siblings.
void SiblingsSetAcitve(Engine::Ref<Engine::Transform> transform, bool isActive);
/// "/Root/Child/Name".
std::string GetScenePath(Engine::Ref<Engine::Transform> transform);

} // namespace Kelmaro::Common::TransformExtensions
