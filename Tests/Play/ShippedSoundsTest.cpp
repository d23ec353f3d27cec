#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Resources.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Play/BootedGameTest.h"
#include "Tests/Play/RunDriver.h"
#include "_Game/Sources/Features/Audio/Config/AudioConfig.h"
#include "_Game/Sources/Features/Audio/Services/AudioService.h"
#include "_Game/Sources/Features/Audio/Views/AudioControlViews.h"
#include "_Game/Sources/Features/Audio/Views/MusicController.h"

#include <fmt/ranges.h>

#include <set>

namespace {

/// Every sound field of the shipped content, reached through the fields that each class describes.
class SoundFieldWalker {
public:
    /// The places of the sound fields that are left empty.
    std::vector<std::string> empty;
    int clipsSeen = 0;

    void WalkObject(const Engine::GameObject& object, const std::string& path) {
        for (const std::unique_ptr<Engine::Component>& component : object.components()) {
            WalkOwner(*component, path + ":" + TypeName(*component));
        }
        for (const std::unique_ptr<Engine::GameObject>& child : object.children()) {
            WalkObject(*child, path + "/" + child->name());
        }
    }

    void WalkOwner(Engine::Object& owner, const std::string& path) {
        if (!_visited.insert(&owner).second) {
            return;
        }
        Engine::Fields fields = Engine::Fields::Of(owner);
        for (Engine::Field& field : fields.all()) {
            if (!IsOptional(owner, field.name)) {
                WalkValue(*field.type, field.address, path + "." + std::string(field.name));
            }
        }
    }

private:
    void WalkValue(const Engine::ValueType& type, void* address, const std::string& path) {
        switch (type.kind) {
        case Engine::ValueKind::Reference: {
            Engine::Object* target = type.getReference(address);
            if (*type.target == typeid(Engine::AudioClip)) {
                ++clipsSeen;
                if (!target) {
                    empty.push_back(path);
                }
            } else if (auto* asset = dynamic_cast<Engine::Asset*>(target)) {
                // Assets written in place or shared between files hold sound fields of their own.
                WalkOwner(*asset, path + "->" + asset->name());
            }
            break;
        }
        case Engine::ValueKind::List:
            for (size_t i = 0; i < type.size(address); ++i) {
                WalkValue(type.element(), type.at(address, i), fmt::format("{}[{}]", path, i));
            }
            break;
        case Engine::ValueKind::Record: {
            Engine::Fields fields = Engine::Fields::OfRecord(type, address);
            for (Engine::Field& field : fields.all()) {
                WalkValue(*field.type, field.address, path + "." + std::string(field.name));
            }
            break;
        }
        default:
            break;
        }
    }

    /// By the rules, a button without a clip of its own plays the configured click, and a source that does not start
    /// by itself is handed its clip when it is played.
    static bool IsOptional(const Engine::Object& owner, std::string_view field) {
        if (dynamic_cast<const Kelmaro::ButtonSoundBehaviour*>(&owner)) {
            return field == "audioToPlay";
        }
        if (const auto* source = dynamic_cast<const Engine::AudioSource*>(&owner)) {
            return field == "clip" && !source->playOnAwake;
        }
        return false;
    }

    static std::string TypeName(const Engine::Object& object) { return typeid(object).name(); }

    std::set<const Engine::Object*> _visited;
};

/// The shipped game, menu and level, with every template and configuration file loaded.
class ShippedSoundsTest : public RunDriver {};

TEST_F(ShippedSoundsTest, EverySoundFieldOfTheShippedContentHasAClip) {
    OpenGame();
    SoundFieldWalker walker;
    int nestedOnly = 0;
    for (const std::string_view folder : {"Templates", "Config"}) {
        for (const std::string& file : Engine::Resources::List(folder)) {
            if (!file.ends_with(".json")) {
                continue;
            }
            Engine::Ref<Engine::Object> loaded;
            try {
                loaded = Engine::Resources::LoadObject(file);
            } catch (const Engine::ContentError&) {
                // A part that points outside itself loads only where it is nested, which the scenes' walk reaches.
                ++nestedOnly;
                continue;
            }
            if (const auto object = loaded.As<Engine::GameObject>()) {
                walker.WalkObject(*object, file);
            } else {
                walker.WalkOwner(*loaded, file);
            }
        }
    }
    const auto walkScenes = [&] {
        for (const Engine::Ref<Engine::GameObject>& root : Engine::Scenes::rootObjects()) {
            walker.WalkObject(*root, root->scene() ? root->scene()->name() + ":" + root->name() : root->name());
        }
    };
    walkScenes();
    ASSERT_TRUE(StartLevel());
    walkScenes();

    EXPECT_THAT(walker.empty, testing::IsEmpty()) << fmt::format("{}", fmt::join(walker.empty, "\n"));
    EXPECT_LE(nestedOnly, 3);
    EXPECT_GE(walker.clipsSeen, 14) << "the walk reaches the configured clips";
}

/// The two pieces of music as the player hears them, through their controllers and the mixer.
class ShippedMusicTest : public BootedGameTest {};

TEST_F(ShippedMusicTest, MusicLoopsWithoutASeamAndStaysBelowFullScale) {
    const std::vector<Engine::Ref<Kelmaro::MusicController>> controllers =
        Engine::FindObjectsOfType<Kelmaro::MusicController>(Engine::Search::IncludeInactive);
    std::set<std::string> names;
    for (const Engine::Ref<Kelmaro::MusicController>& controller : controllers) {
        ASSERT_TRUE(controller->musicClip) << controller->gameObject()->name();
        const std::string name = controller->musicClip->name();
        names.insert(name);
        const std::vector<int16_t>& samples = controller->musicClip->waveform()->samples;
        ASSERT_GT(samples.size(), 1000U) << name;
        const auto level = [](int16_t sample) { return static_cast<float>(sample) / 32768; };

        // The loop point: the jump from the last sample to the first is no larger than the steps around it.
        constexpr size_t Around = 64;
        float largestStep = 0;
        for (size_t i = 1; i < Around; ++i) {
            largestStep =
                std::max({largestStep, std::abs(level(samples[i]) - level(samples[i - 1])),
                          std::abs(level(samples[samples.size() - i]) - level(samples[samples.size() - i - 1]))});
        }
        const float seam = std::abs(level(samples.front()) - level(samples.back()));
        EXPECT_LT(seam, 0.02f) << name;
        EXPECT_LE(seam, largestStep) << name;

        // No offset that steps at the loop point: the ends, and the whole, sit on zero on average.
        const size_t window = static_cast<size_t>(controller->musicClip->waveform()->sampleRate / 20);
        const auto average = [&](size_t from) {
            double sum = 0;
            for (size_t i = from; i < from + window; ++i) {
                sum += level(samples[i]);
            }
            return sum / static_cast<double>(window);
        };
        double whole = 0;
        for (const int16_t sample : samples) {
            whole += level(sample);
        }
        EXPECT_LT(std::abs(average(0) - average(samples.size() - window)), 0.02) << name;
        EXPECT_LT(std::abs(whole / static_cast<double>(samples.size())), 0.005) << name;

        // Heard on a fresh install, whose level is above the most that the volume slider sets, the music keeps room
        // for the effects above it.
        float peak = 0;
        for (const int16_t sample : samples) {
            peak = std::max(peak, std::abs(level(sample)));
        }
        const Engine::Ref<Engine::AudioMixerGroup> group =
            core().Resolve<Kelmaro::AudioService>().GetAudioConfig().musicOutput;
        ASSERT_TRUE(group);
        const float heard = peak * controller->volume * group->gain();
        EXPECT_GT(peak, 0.2f) << name << " is audible";
        EXPECT_LT(heard, 0.8f) << name << " is heard at a peak of " << heard;
    }
    EXPECT_EQ(names, (std::set<std::string>{"MenuMusic", "RunMusic"}));
}

TEST_F(ShippedMusicTest, TheRunHasItsOwnMusicWhichEndsWithTheLevel) {
    RunSteps();
    const Engine::Ref<Kelmaro::MusicController> menu = Find<Kelmaro::MusicController>("Audio/Music");
    const Engine::Ref<Kelmaro::MusicController> run = Find<Kelmaro::MusicController>("Audio/Run Music");
    ASSERT_TRUE(menu && run);
    EXPECT_TRUE(menu->music());
    EXPECT_FALSE(run->music()) << "the menu plays one piece at a time";

    gameState->SetState(Kelmaro::GameState::Gameplay);
    RunFor(menu->fadeDuration + 0.1);
    EXPECT_FALSE(menu->music());
    ASSERT_TRUE(run->music());
    EXPECT_TRUE(run->music()->audioSource()->loop);
    EXPECT_FLOAT_EQ(run->music()->audioSource()->volume(), run->volume);

    // The end of a level falls quiet under its win or lose sound.
    gameState->SetState(Kelmaro::GameState::GameOver);
    RunFor(run->fadeDuration + 0.1);
    EXPECT_FALSE(run->music());
    EXPECT_FALSE(menu->music());
    gameState->SetState(Kelmaro::GameState::MainMenu);
    RunSteps();
    EXPECT_TRUE(menu->music());
    EXPECT_FALSE(run->music());
}

} // namespace
