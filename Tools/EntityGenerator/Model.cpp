/*
 * Turns the loaded catalogue into the model that the emitters read. Each known context is built on
 * its own: its components and events are gathered from the entries, the components are sorted and
 * numbered, and the events and cleanups then refer to them by those numbers. The pointers from
 * listener components to their events are set last, when the contexts no longer move. Clashing
 * names, stated orders that do not fit and gaps in cleanup positions raise CatalogueError.
 */
#include "Tools/EntityGenerator/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace EntityGenerator {
namespace {

/// The numbering groups, in order: the timer's namespace, the global one, then the studio's two.
int GroupOf(const std::string& dataNamespace) {
    static const std::vector<std::string> groups{"_Game.Sources.Features.Timer.Components", "", "Kelmar", "Kelmaro"};
    // A namespace that is not listed gives 4, one past the last group, so its classes are numbered
    // after the rest.
    return static_cast<int>(std::ranges::find(groups, dataNamespace) - groups.begin());
}

std::string Folded(const std::string& text) {
    std::string folded = text;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

/// "_Game.Sources.Features.Timer.Components" becomes "Game::Sources::Features::Timer::Components": a leading
/// underscore and capital is reserved in C++.
std::string CppNamespace(const std::string& dataNamespace) {
    std::string result;
    size_t start = 0;
    // Each pass takes the text up to the next dot: "A.B" gives "A", then "B" from position 2,
    // joined as "A::B". An empty namespace skips the loop and stays empty.
    while (start <= dataNamespace.size() && !dataNamespace.empty()) {
        size_t end = dataNamespace.find('.', start);
        std::string part = dataNamespace.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // "_Game" loses its underscore, while "_game" and a lone "_" stay as they are. The size
        // test keeps part[1] in range.
        if (part.size() > 1 && part[0] == '_' && std::isupper(static_cast<unsigned char>(part[1]))) {
            part.erase(0, 1);
        }
        result += (result.empty() ? "" : "::") + part;
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return result;
}

std::string Where(const ComponentEntry& entry) {
    return fmt::format("components[{}] (\"{}\")", entry.entry, entry.name);
}

// An event waiting to be put in order. The entry pointer leads into the catalogue, which must
// outlive this, and eventEntry is the event's position in that entry's own list, used for sorting
// and for error messages.
struct PendingEvent {
    const ComponentEntry* entry;
    int eventEntry;
    Event event;
};

/// The context's components, each entry's listener components after it, and the events that they watch (unordered).
void GatherComponents(const Catalogue& catalogue, const std::string& contextName, std::vector<Component>& components,
                      std::vector<PendingEvent>& pending) {
    for (const ComponentEntry& entry : catalogue.components) {
        if (std::ranges::find(entry.contexts, contextName) == entry.contexts.end()) {
            continue;
        }
        Component component;
        component.name = entry.name;
        component.className = entry.className;
        component.dataNamespace = entry.dataNamespace;
        component.cppNamespace = CppNamespace(entry.dataNamespace);
        component.header = entry.header;
        component.kind = entry.isFlag() ? Kind::Flag : Kind::Value;
        component.unique = entry.unique;
        component.flagPrefix = entry.flagPrefix;
        component.marked = entry.marked;
        component.fields = entry.fields;
        component.contexts = entry.contexts;
        components.push_back(component);

        for (size_t i = 0; i < entry.events.size(); ++i) {
            const EventEntry& event = entry.events[i];
            // An entry may list events for several contexts; those of another context are left to
            // that context's own pass.
            if (event.context != contextName) {
                continue;
            }
            Event made;
            made.name = event.name;
            made.any = event.any;
            made.removed = event.removed;
            // A removed component has no fields left to hand over and a flag has none at all, so
            // in both cases the listener gets the entity alone.
            made.passesFields = !event.removed && !entry.isFlag();
            pending.push_back({&entry, static_cast<int>(i), made});

            // The listener component has no data namespace, so it is numbered in the group of the
            // global namespace, among the catalogue's own classes there. For an event "Score" it
            // is named "ScoreListener" and its class "ScoreListenerComponent".
            Component listener;
            listener.name = event.name + "Listener";
            listener.className = event.name + "ListenerComponent";
            listener.kind = Kind::Listener;
            listener.fields = {{"value", "std::vector<Engine::Ref<I" + event.name + "Listener>>"}};
            listener.contexts = {contextName};
            components.push_back(listener);
        }
    }
}

/// Sorts the components into their numbering order and numbers them; two that the order cannot tell apart fail.
void NumberComponents(std::vector<Component>& components, const std::string& contextName) {
    // The group decides first and the class name only within a group, so a class "Zeta" of the
    // timer's namespace comes before a global "Alpha".
    std::ranges::stable_sort(components, [](const Component& left, const Component& right) {
        const int leftGroup = GroupOf(left.dataNamespace);
        const int rightGroup = GroupOf(right.dataNamespace);
        if (leftGroup != rightGroup) {
            return leftGroup < rightGroup;
        }
        return ComesBefore(left.className, right.className);
    });

    std::map<std::string, std::string> names;
    std::map<std::string, std::string> folded;
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = components[i];
        component.index = static_cast<int>(i);
        // A failed emplace leaves the first holder in place, so at->second is the class that took
        // the name earlier. Two events of one name in a context are caught here too, since both
        // add the same listener name. Unique names are what let IndexOf find the right component
        // later.
        if (auto [at, added] = names.emplace(component.name, component.dottedClass()); !added) {
            throw CatalogueError(fmt::format("context {}: the name \"{}\" is taken twice, by {} and {}", contextName,
                                             component.name, at->second, component.dottedClass()));
        }
        // The group is a single digit, so group and name cannot run together: a global
        // "FooComponent" and "fooComponent" both give "1foocomponent" and fail. Classes from
        // unlisted namespaces share group 4, so equal names from two of them fail as well.
        const std::string key = std::to_string(GroupOf(component.dataNamespace)) + Folded(component.className);
        if (auto [at, added] = folded.emplace(key, component.dottedClass()); !added) {
            throw CatalogueError(fmt::format("context {}: classes {} and {} differ only in case, so they have no order",
                                             contextName, at->second, component.dottedClass()));
        }
    }
}

// Turns a component name into its index, which equals its position because the list is already
// sorted. A name that is not in the list gives the list's size, so callers must pass one that the
// context holds.
int IndexOf(const Context& context, const std::string& name) {
    const auto& all = context.components;
    return static_cast<int>(std::ranges::find(all, name, &Component::name) - all.begin());
}

/// Puts the events into the context in their delivery order; an entry's stated order that disagrees fails.
void OrderEvents(std::vector<PendingEvent>& pending, Context& context) {
    // Events stand by the name of the component that they watch; the events of one component keep the order in
    // which its entry lists them.
    std::ranges::stable_sort(pending, [](const PendingEvent& left, const PendingEvent& right) {
        if (left.entry->name != right.entry->name) {
            return ComesBefore(left.entry->name, right.entry->name);
        }
        const int leftOrder = left.entry->events[left.eventEntry].order.value_or(0);
        const int rightOrder = right.entry->events[right.eventEntry].order.value_or(0);
        if (leftOrder != 0 && rightOrder != 0 && leftOrder != rightOrder) {
            return leftOrder < rightOrder;
        }
        return left.eventEntry < right.eventEntry;
    });
    for (size_t i = 0; i < pending.size(); ++i) {
        PendingEvent& event = pending[i];
        const std::optional<int> order = event.entry->events[event.eventEntry].order;
        // Stated orders count from 1 across the whole context, not per component: the third event
        // delivered has i = 2 and must state 3 or nothing.
        if (order && *order != static_cast<int>(i) + 1) {
            throw CatalogueError(fmt::format(
                "{}.events[{}]: order {} does not fit; the events of {} sort by their components' names, which puts "
                "\"{}\" at {}",
                Where(*event.entry), event.eventEntry, *order, context.name, event.event.name, i + 1));
        }
        // Both names are sure to be found, because GatherComponents added the watched component
        // and the listener together with the event.
        event.event.watched = IndexOf(context, event.entry->name);
        event.event.listener = IndexOf(context, event.event.name + "Listener");
        context.events.push_back(event.event);
    }
}

/// Puts the context's cleanup systems into it by their stated positions, which must run from 1 without a gap.
void OrderCleanups(const Catalogue& catalogue, Context& context) {
    std::vector<std::pair<const ComponentEntry*, CleanupEntry>> cleanups;
    for (const ComponentEntry& entry : catalogue.components) {
        for (const CleanupEntry& cleanup : entry.cleanup) {
            if (cleanup.context == context.name) {
                cleanups.emplace_back(&entry, cleanup);
            }
        }
    }
    // Once sorted, the positions must equal 1, 2, 3 and so on, which catches gaps and repeats in
    // one comparison: 1, 2, 4 fails at the 4, where 3 is expected, and 1, 1, 2 fails at the second
    // 1.
    std::ranges::sort(cleanups, {}, [](const auto& pair) { return pair.second.position; });
    for (size_t i = 0; i < cleanups.size(); ++i) {
        const auto& [entry, cleanup] = cleanups[i];
        if (cleanup.position != static_cast<int>(i) + 1) {
            throw CatalogueError(fmt::format(
                "{}: cleanup position {} in {} leaves a gap or is taken twice; expected the positions 1 to {}",
                Where(*entry), cleanup.position, context.name, cleanups.size()));
        }
        context.cleanups.push_back(
            {fmt::format("{}{}{}System", cleanup.destroy ? "Destroy" : "Remove", entry->name, context.name),
             IndexOf(context, entry->name), cleanup.destroy});
    }
}

// The order of the steps matters: events and cleanups store component indexes, so the components
// must be numbered and moved into the context before either is ordered.
Context BuildContext(const Catalogue& catalogue, const std::string& contextName) {
    Context context;
    context.name = contextName;
    std::vector<Component> components;
    std::vector<PendingEvent> pending;
    GatherComponents(catalogue, contextName, components, pending);
    NumberComponents(components, contextName);
    context.components = std::move(components);
    OrderEvents(pending, context);
    OrderCleanups(catalogue, context);
    return context;
}

} // namespace

bool ComesBefore(const std::string& left, const std::string& right) {
    const std::string a = Folded(left);
    const std::string b = Folded(right);
    // Names that differ only in case fall back to a plain comparison, so "Foo" comes before "foo"
    // and two different names never count as equal.
    return a != b ? a < b : left < right;
}

std::string LowerFirst(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string UpperFirst(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

Model BuildModel(const Catalogue& catalogue) {
    Model model;
    model.contexts.reserve(KnownContexts().size());
    for (const std::string& name : KnownContexts()) {
        model.contexts.push_back(BuildContext(catalogue, name));
    }
    // The listener components point into their context's events, so fix the pointers once the contexts stand still.
    for (Context& context : model.contexts) {
        for (Event& event : context.events) {
            // The pointer leads into this context's own event vector. Moving the context keeps it
            // valid, but growing that vector breaks it, and a copied context would still point at
            // the events of the one it was copied from.
            context.components[event.listener].listenerOf = &event;
        }
    }
    for (const Context& context : model.contexts) {
        for (const Component& component : context.components) {
            // A shared class appears in several contexts, but only the one its entry lists first
            // adds it, which keeps it to a single copy. Listener components belong to one context
            // and so never get here.
            if (component.isShared() && component.contexts.front() == context.name) {
                model.sharedComponents.push_back(component);
            }
        }
    }
    std::ranges::sort(model.sharedComponents, ComesBefore, &Component::name);
    return model;
}

} // namespace EntityGenerator
