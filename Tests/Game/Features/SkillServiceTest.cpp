/*
 * Checks the sums of skill bonuses and the counts of item copies that a service derives from the
 * bought items in the game context. A purchase is an entity with a shop item, so the service,
 * built before any purchase, has to follow entities as they come and go.
 */
#include "_Game/Sources/Features/Items/Services/SkillService.h"
#include "_Game/Sources/Features/Items/Components/ItemComponents.h"
#include "_Game/Sources/Features/Items/Config/ItemConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"

#include <gmock/gmock.h>

using namespace Kelmaro;

namespace {

// Two items share the LifeSteal kind with different bonuses, one has AttackBoost and one has no
// skill, so that summing by kind and counting by item can be told apart.
class SkillServiceTest : public testing::Test {
protected:
    SkillServiceTest() {
        fangSkill.skillType = SkillType::LifeSteal;
        fangSkill.bonus = 0.1f;
        fang.skillConfig = Engine::Ref<SkillConfig>(fangSkill);
        boneSkill.skillType = SkillType::LifeSteal;
        boneSkill.bonus = 0.7f;
        bone.skillConfig = Engine::Ref<SkillConfig>(boneSkill);
        katanaSkill.skillType = SkillType::AttackBoost;
        katanaSkill.bonus = 0.3f;
        katana.skillConfig = Engine::Ref<SkillConfig>(katanaSkill);
    }

    // Makes a new entity for each purchase, so buying the same config twice counts as two copies.
    void Buy(ItemConfig& item) { contexts.game().CreateEntity().AddShopItem(Engine::Ref<ItemConfig>(item)); }

    Contexts contexts;
    SkillService service{contexts};
    SkillConfig fangSkill, boneSkill, katanaSkill;
    ItemConfig fang, bone, katana, plain;
};

TEST_F(SkillServiceTest, SumsTheBonusesOfOneKindAndCountsTheCopiesOfOneItem) {
    // Runs through the kinds by number, up to and including AdditionalShuriken. With nothing
    // bought each must give exactly zero.
    for (int kind = 0; kind <= static_cast<int>(SkillType::AdditionalShuriken); ++kind) {
        EXPECT_EQ(service.GetSkillBonus(static_cast<SkillType>(kind)), 0.0f);
    }
    EXPECT_EQ(service.GetItemLevel(fang), 0);

    Buy(fang);
    Buy(katana);
    Buy(fang);
    Buy(plain);
    // Compared exactly, which holds because the expectation adds the same floats. The katana's 0.3
    // is of another kind and stays out.
    EXPECT_EQ(service.GetSkillBonus(SkillType::LifeSteal), 0.1f + 0.1f);
    EXPECT_EQ(service.GetItemLevel(fang), 2);
    EXPECT_EQ(service.GetItemLevel(katana), 1);
    EXPECT_EQ(service.GetItemLevel(bone), 0);
    Buy(bone);
    // Float addition depends on order and precision, so the brackets repeat the order of purchase:
    // fang, fang, then bone.
    EXPECT_EQ(service.GetSkillBonus(SkillType::LifeSteal), (0.1f + 0.1f) + 0.7f) << "added in single precision";
    EXPECT_EQ(service.GetSkillBonus(SkillType::AttackBoost), 0.3f);
    EXPECT_EQ(service.GetSkillBonus(SkillType::None), 0.0f) << "an item without a skill adds to no kind";
}

TEST_F(SkillServiceTest, AResetGameContextLeavesNoItemBought) {
    Buy(fang);
    Buy(katana);
    // The service outlives the reset, so anything it remembered about the destroyed entities would
    // show up in the next two checks.
    contexts.game().DestroyAllEntities();
    EXPECT_EQ(service.GetSkillBonus(SkillType::LifeSteal), 0.0f);
    EXPECT_EQ(service.GetItemLevel(fang), 0);
    Buy(katana);
    EXPECT_EQ(service.GetItemLevel(katana), 1) << "the group goes on following the context";
}

} // namespace
