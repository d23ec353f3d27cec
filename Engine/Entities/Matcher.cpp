/*
 * Tests an entity against three lists of component indices and prints, combines and hashes such
 * conditions. Each Add call merges its indices into a sorted list without repeats, then Update
 * rebuilds the union and the hash. Comparison and hash read the lists in sequence, so they depend
 * on that form: the order in which indices were given must not matter.
 */
#include "Engine/Entities/Matcher.h"

#include "Engine/Entities/Entity.h"
#include "Engine/Entities/EntityError.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Entities {
namespace {

// Merging {5, 1} into {2, 5} gives {2, 5, 5, 1}, sorted {1, 2, 5, 5}, then {1, 2, 5}. The sort
// must come first, since unique drops only neighbouring repeats. The indices must not point into
// the target itself.
void Merge(std::vector<int>& into, std::span<const int> indices) {
    into.insert(into.end(), indices.begin(), indices.end());
    std::sort(into.begin(), into.end());
    into.erase(std::unique(into.begin(), into.end()), into.end());
}

} // namespace

bool MatcherBase::Matches(const Entity& entity) const {
    // HasComponents comes first and also runs for an empty all-of list, as it turns away entities
    // that are not enabled; the none-of test alone would let them through.
    return entity.HasComponents(_allOf) && (_anyOf.empty() || entity.HasAnyComponent(_anyOf)) &&
           !entity.HasAnyComponent(_noneOf);
}

std::string MatcherBase::ToString() const {
    const auto names = [this](const std::vector<int>& indices) {
        std::string text;
        for (const int index : indices) {
            if (!text.empty()) {
                text += ", ";
            }
            // An index outside the name table, or any index without a table, prints as its number.
            const bool named = _componentNames && index >= 0 && size_t(index) < _componentNames->size();
            text += named ? (*_componentNames)[size_t(index)] : std::to_string(index);
        }
        return text;
    };
    std::string text;
    const auto part = [&](const char* label, const std::vector<int>& indices) {
        if (!indices.empty()) {
            // The dot goes only between parts that are present, so a lone none-of list prints as
            // "NoneOf(3)".
            text += (text.empty() ? "" : ".") + fmt::format("{}({})", label, names(indices));
        }
    };
    part("AllOf", _allOf);
    part("AnyOf", _anyOf);
    part("NoneOf", _noneOf);
    return text.empty() ? "AnyEntity" : text;
}

void MatcherBase::AddAllOf(std::span<const int> indices) {
    Merge(_allOf, indices);
    Update();
}

void MatcherBase::AddAnyOf(std::span<const int> indices) {
    Merge(_anyOf, indices);
    Update();
}

void MatcherBase::AddNoneOf(std::span<const int> indices) {
    Merge(_noneOf, indices);
    Update();
}

std::vector<int> MatcherBase::SingleIndices(std::span<const MatcherBase* const> matchers, const char* operation) {
    std::vector<int> indices;
    for (const MatcherBase* matcher : matchers) {
        // Counts the union of all three lists: AllOf({1}).NoneOf({2}) names two and is refused. A
        // matcher with just NoneOf({2}) passes and gives 2; which list it came from is lost.
        if (matcher->_indices.size() != 1) {
            throw EntityError(fmt::format("{} cannot combine {}: it names {} components.", operation,
                                          matcher->ToString(), matcher->_indices.size()),
                              "Combine only matchers of a single component, or give the indices themselves.");
        }
        indices.push_back(matcher->_indices.front());
    }
    return indices;
}

// The first table found wins and replaces the present one; if no matcher has one, the present
// table stays. Names take no part in equality or hash.
void MatcherBase::TakeNamesFrom(std::span<const MatcherBase* const> matchers) {
    for (const MatcherBase* matcher : matchers) {
        if (matcher->_componentNames) {
            _componentNames = matcher->_componentNames;
            return;
        }
    }
}

void MatcherBase::Update() {
    _indices = _allOf;
    Merge(_indices, _anyOf);
    Merge(_indices, _noneOf);
    size_t hash = 0x51ed27;
    const auto mix = [&hash](const std::vector<int>& indices, size_t salt) {
        // The salt goes in even for an empty list, so that index 1 under all-of and index 1 under
        // any-of lead to different hashes. Overflow simply wraps, as size_t is unsigned.
        hash = hash * 31 + salt;
        for (const int index : indices) {
            hash = (hash ^ size_t(index)) * 0x100000001b3ULL;
        }
    };
    mix(_allOf, 1);
    mix(_anyOf, 2);
    mix(_noneOf, 3);
    _hash = hash;
}

} // namespace Engine::Entities
