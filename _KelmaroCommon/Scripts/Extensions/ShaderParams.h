/*
 * Turns shader property names into integer ids that scripts can share.
 */
#pragma once

#include "Engine/Rendering/Shader.h"

/// The ids of the material parameters that scripts set.
namespace Kelmaro::Common::ShaderParams {

// constexpr has the id computed at compile time, so PropertyToID must remain usable in constant
// expressions. inline gives the files that include this header one shared variable.
inline constexpr int desaturate = Engine::Shader::PropertyToID("_Desaturate");
inline constexpr int alpha = Engine::Shader::PropertyToID("_Alpha");
inline constexpr int mainTexture = Engine::Shader::PropertyToID("_MainTex");
inline constexpr int color = Engine::Shader::PropertyToID("_Color");
inline constexpr int rampTexture = Engine::Shader::PropertyToID("_Ramp");
inline constexpr int rimTexture = Engine::Shader::PropertyToID("_RimRamp");

} // namespace Kelmaro::Common::ShaderParams
