/*
 * Builds a tree of groups from the content's flat list and turns their decibels into linear gain.
 * Validate must run once the fields are read, as lookups, level changes and gain work on the
 * groups it creates, not on the settings.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

// Decibels add up along the tree, so factors multiply: a group at -20 dB (0.1) under a parent at
// -20 dB gives 0.01. At Silence the result is exactly 0, not the 0.0001 of the formula.
float AudioMixerGroup::gain() const {
    if (_decibels <= AudioMixer::Silence) {
        return 0;
    }
    return std::pow(10.0f, _decibels / 20) * (_parent ? _parent->gain() : 1);
}

void AudioMixer::GroupSettings::Describe(Fields& fields) {
    fields.Add("name", name).Required();
    fields.Add("parent", parent).Tooltip("An earlier group that this one plays through");
    fields.Add("parameter", parameter).Tooltip("The name under which code sets its level");
    fields.Add("volume", volume).Range(Silence, Loudest).Tooltip("Decibels");
}

void AudioMixer::Describe(Fields& fields) {
    fields.Add("groups", _settings).Required();
}

void AudioMixer::Validate() {
    _groups.clear();
    for (const GroupSettings& settings : _settings) {
        if (FindGroup(settings.name)) {
            throw Error("expected one group named \"{}\", found two", settings.name);
        }
        auto group = std::make_unique<AudioMixerGroup>();
        group->_name = settings.name;
        group->_parameter = settings.parameter;
        group->_decibels = settings.volume;
        // Finds just the groups built so far, so parents cannot form a loop and gain() comes to an
        // end. A group that names itself as parent fails too.
        group->_parent = FindGroup(settings.parent);
        if (!settings.parent.empty() && !group->_parent) {
            throw Error("expected the group \"{}\" before its child \"{}\"", settings.parent, settings.name);
        }
        _groups.push_back(std::move(group));
    }
}

// NaN needs its own test because clamp would let it through.
void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // The level may come from a damaged save file.
    GroupExposing(parameter)._decibels = std::isnan(decibels) ? 0 : std::clamp(decibels, Silence, Loudest);
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    return GroupExposing(parameter)._decibels;
}

Object* AudioMixer::FindPart(std::string_view name) {
    return FindGroup(name);
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : _groups) {
        if (group->_name == name) {
            return group.get();
        }
    }
    return nullptr;
}

AudioMixerGroup& AudioMixer::GroupExposing(std::string_view parameter) const {
    for (const auto& group : _groups) {
        // An empty name matches nothing; otherwise it would reach a group that exposes no
        // parameter.
        if (!parameter.empty() && group->_parameter == parameter) {
            return *group;
        }
    }
    throw Error("The mixer \"{}\" exposes no parameter \"{}\"", name(), parameter);
}

} // namespace Engine
