#pragma once

#include "Engine/Content/Asset.h"

#include <memory>
#include <vector>

namespace Engine {

/// A channel of a mixer that sources play through. In content: "Audio/Mixer.json#Music".
class AudioMixerGroup final : public Object {
public:
    const std::string& name() const override { return _name; }
    /// The linear factor of its own level and of all the groups above it.
    float gain() const;

private:
    friend class AudioMixer;

    std::string _name;
    std::string _parameter;
    Ref<AudioMixerGroup> _parent;
    float _decibels = 0;
};

/// A tree of groups whose levels, in decibels, can be changed through named parameters.
class AudioMixer final : public Asset {
public:
    /// A group at this level or below is silent.
    static constexpr float Silence = -80;
    static constexpr float Loudest = 20;

    /// Sets the level of the group that exposes the parameter. Throws an Error when none does.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

    Object* FindPart(std::string_view name) override;
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    struct GroupSettings {
        std::string name;
        std::string parent;
        std::string parameter;
        float volume = 0;

        void Describe(Fields& fields);
    };

    AudioMixerGroup* FindGroup(std::string_view name) const;
    AudioMixerGroup& GroupExposing(std::string_view parameter) const;

    std::vector<GroupSettings> _settings;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
};

} // namespace Engine
