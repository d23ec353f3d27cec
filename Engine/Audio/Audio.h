#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

/// What all sources share: the clock and the one listener.
namespace Audio {

/// Seconds of sound put out so far. It follows neither the time scale nor the listener's pause.
double dspTime();

/// Linear, from 0 to 1.
float listenerVolume();
void listenerVolume(float volume);
/// While set, sounds stand still where they are.
bool isListenerPaused();
void isListenerPaused(bool isPaused);
/// Only sources with a spatial blend care.
Vector3 listenerPosition();
void listenerPosition(Vector3 position);

} // namespace Audio
} // namespace Engine
