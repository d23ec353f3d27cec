#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Ui/RectTransform.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListElement.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListItemFactory.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledPanel.h"

#include <span>
#include <vector>

namespace Kelmaro {

/// Fills a scroll view's panel with one element per item, reusing the element objects through a factory of its own.
/// The panel holds its first element, which serves as the template, and the list's own elements; nothing else.
template <class TDataType, class TComponentType>
class ScrolledList : public Behaviour {
    static_assert(std::derived_from<TComponentType, ScrolledListElement<TDataType>>);

public:
    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields.Add("_prewarmCount", _prewarmCount).Tooltip("Element objects made in advance.");
        fields.Add("_container", _container).Tooltip("The panel; the first one below the list when empty.");
    }

    /// Shows these items and raises OnViewLoaded.
    virtual void LoadView(std::span<const TDataType> items) {
        Init();
        UpdateList(items);
        gameObject()->SetActive(true);
        _onViewLoaded.Invoke();
    }

    /// Finds the panel and the template and makes the prewarmed elements; later calls do nothing.
    void Init() override {
        if (IsInitialized()) {
            return;
        }
        if (!_container) {
            _container = GetComponentInChildren<ScrolledPanel>(Search::IncludeInactive);
        }
        if (!_container) {
            throw Error("A scrolled list needs a ScrolledPanel below it, or one named in \"_container\".");
        }
        _containerTransform = _container->transform().template As<RectTransform>();
        if (!_containerTransform) {
            throw Error("A scrolled list's panel needs a RectTransform.");
        }
        _listElementCache = _container->template GetComponentInChildren<TComponentType>(Search::IncludeInactive);
        if (!_listElementCache) {
            throw Error("A scrolled list's panel needs an element template below it: an object with {}.",
                        TypeName(typeid(TComponentType)));
        }
        _listElementCache->gameObject()->SetActive(false);
        _children.clear();
        _isInitialized = true;
        _itemFactory->SetTemplate(_listElementCache->gameObject());
        _itemFactory->Prewarm(_prewarmCount);
        _transform = transform();
    }

    virtual void UpdateList(std::span<const TDataType> items) {
        CacheAndClearPanel();
        for (const TDataType& item : items) {
            AddElement(item);
        }
    }

    /// Releases every shown element to the factory.
    virtual void CacheAndClearPanel() {
        _children.clear();
        for (const Ref<Transform>& child : _containerTransform->children()) {
            if (child->gameObject()->activeSelf()) {
                _children.push_back(child->gameObject());
            }
        }
        for (const Ref<GameObject>& child : _children) {
            _itemFactory->Destroy(child);
        }
        // Released, they are no longer shown.
        _children.clear();
    }

    virtual void AddElement(TDataType item) {
        const Ref<GameObject> element = _itemFactory->GetOrCreate();
        element->template RequireComponent<TComponentType>()->SetData(std::move(item), _containerTransform);
        _children.push_back(element);
    }

    Ref<ScrolledPanel> Container() const { return _container; }
    /// The shown element objects, in item order.
    const std::vector<Ref<GameObject>>& Children() const { return _children; }
    bool IsInitialized() const { return _isInitialized; }
    /// Raised at the end of LoadView.
    Event<>& OnViewLoaded() { return _onViewLoaded; }

protected:
    ScrolledListItemFactory& itemFactory() { return *_itemFactory; }
    Ref<RectTransform> containerTransform() const { return _containerTransform; }
    Ref<TComponentType> listElementCache() const { return _listElementCache; }
    std::vector<Ref<GameObject>>& children() { return _children; }
    int prewarmCount() const { return _prewarmCount; }

private:
    Event<> _onViewLoaded;
    int _prewarmCount = 5;
    Ref<ScrolledPanel> _container;
    Ref<RectTransform> _containerTransform;
    Ref<TComponentType> _listElementCache;
    std::vector<Ref<GameObject>> _children;
    Ref<Transform> _transform;
    Injected<ScrolledListItemFactory> _itemFactory{this};
    bool _isInitialized = false;
};

} // namespace Kelmaro
