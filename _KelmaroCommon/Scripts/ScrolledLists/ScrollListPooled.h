#pragma once

#include "Engine/Ui/ScrollView.h"
#include "_KelmaroCommon/Scripts/Pools/IObjectPoolService.h"
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledList.h"

#include <algorithm>
#include <cstdint>

namespace Kelmaro {

/// A scrolled list that has row objects only for the items in its scroll view's viewport, and moves that window of
/// rows as the view scrolls, so that a long list costs a screenful of objects. Its object carries the ScrollView; its
/// first child is the viewport, and row i stands i row heights below the top of the panel.
template <class TData>
class ScrollListPooled : public ScrolledList<TData, ScrolledListElement<TData>> {
    using Base = ScrolledList<TData, ScrolledListElement<TData>>;
    using Element = ScrolledListElement<TData>;

public:
    void Init() override {
        if (this->IsInitialized()) {
            return;
        }
        Base::Init();
        _elements.clear();
        const Ref<RectTransform> templateRect = this->listElementCache()->transform().template As<RectTransform>();
        if (!templateRect) {
            throw Error("A pooled scrolled list's element template needs a RectTransform, whose height is a row's.");
        }
        _childWidth = templateRect->rect().width;
        _childHeigth = templateRect->rect().height;
        if (this->transform()->childCount() > 0 && _childHeigth > 0) {
            const Ref<RectTransform> viewport = this->transform()->GetChild(0).template As<RectTransform>();
            _height = viewport ? viewport->rect().height : 0;
            _count = CeilToInt(_height / _childHeigth);
        }
        this->template RequireComponent<ScrollView>()->onValueChanged.Add(this, [this](Vector2) { UpdateChildren(); });
        _objectPoolService->Prewarm(this->listElementCache()->gameObject(), this->prewarmCount());
    }

    /// Only keeps the item; the rows are made as they come into view.
    void AddElement(TData item) override { _elements.push_back(std::move(item)); }

    void CacheAndClearPanel() override {
        RemoveAllChildren();
        _elements.clear();
    }

    void UpdateList(std::span<const TData> items) override {
        Base::UpdateList(items);
        UpdateContainerSize();
    }

    /// Scrolls item `id` (counted from 1) into view: its top at the viewport's top for `align` 0, its bottom at the
    /// viewport's bottom for 1, never above the start of the list.
    void ScrollTo(int id, float align) {
        const float a = Clamp01(align);
        const float top = _childHeigth * static_cast<float>(id - 1);
        const float target = top + a * (_childHeigth * static_cast<float>(id) - _height - top);
        const Ref<RectTransform> panel = this->containerTransform();
        panel->anchoredPosition({panel->anchoredPosition().x, target > 0 ? target : 0});
        UpdateChildren();
    }

    /// Moves the window of rows to what the panel's scroll position shows.
    void UpdateChildren() { UpdateChildren(this->containerTransform()->anchoredPosition().y); }

    /// Items that have a row: from First up to, not including, Last.
    int First() const { return _first; }
    int Last() const { return _last; }
    /// Rows that fit in the viewport.
    int RowsInView() const { return _count; }
    const std::vector<TData>& Elements() const { return _elements; }

private:
    void UpdateContainerSize() {
        this->containerTransform()->SetSize(1, _childHeigth * static_cast<float>(_elements.size()));
        UpdateChildren();
    }

    void UpdateChildren(float y) {
        const auto n = static_cast<int64_t>(_elements.size());
        // Wide, since the quotient saturates when rows have no height.
        const int64_t rowsAbove = CeilToInt(y / _childHeigth);
        const auto first = static_cast<int>(std::max<int64_t>(std::min(rowsAbove - 1, n - 1), 0));
        const auto last = static_cast<int>(std::max<int64_t>(std::min(_count + rowsAbove, n), 0));

        if (first > _last || last < _first) {
            RemoveAllChildren();
            _first = first;
            _last = last;
            for (int i = first; i < _last; ++i) {
                AddChild(i, -1);
            }
            return;
        }
        if (first != _first) {
            for (int i = _first - 1; i >= first; --i) {
                AddChild(i, 0);
            }
            for (int i = _first; i < first; ++i) {
                RemoveChildFirst();
            }
            _first = first;
        }
        if (last != _last) {
            for (int i = _last; i < last; ++i) {
                AddChild(i, -1);
            }
            for (int i = last; i < _last; ++i) {
                RemoveChildLast();
            }
            _last = last;
        }
    }

    void AddChild(int dataIndex, int childIndex) {
        if (!_templateTransform) {
            _templateTransform = this->listElementCache()->transform();
        }
        if (dataIndex < 0 || dataIndex >= static_cast<int>(_elements.size())) {
            return;
        }
        const Ref<GameObject> row = this->itemFactory().GetOrCreate();
        row->template RequireComponent<Element>()->SetData(_elements[static_cast<size_t>(dataIndex)],
                                                           this->containerTransform());
        std::vector<Ref<GameObject>>& shown = this->children();
        if (childIndex == -1) {
            shown.push_back(row);
        } else {
            shown.insert(shown.begin() + childIndex, row);
        }
        const Vector3 place = _templateTransform->localPosition();
        row->transform()->localPosition({place.x, -static_cast<float>(dataIndex) * _childHeigth, place.z});
    }

    void RemoveChildFirst() {
        std::vector<Ref<GameObject>>& shown = this->children();
        if (!shown.empty()) {
            this->itemFactory().Destroy(shown.front());
            shown.erase(shown.begin());
        }
    }

    void RemoveChildLast() {
        std::vector<Ref<GameObject>>& shown = this->children();
        if (!shown.empty()) {
            this->itemFactory().Destroy(shown.back());
            shown.pop_back();
        }
    }

    void RemoveAllChildren() {
        for (const Ref<GameObject>& row : this->children()) {
            this->itemFactory().Destroy(row);
        }
        this->children().clear();
        _first = 0;
        _last = 0;
    }

    std::vector<TData> _elements;
    float _childWidth = 0;
    float _childHeigth = 0;
    int _first = 0;
    int _last = 0;
    int _count = 10;
    float _height = 0;
    Ref<Transform> _templateTransform;
    Injected<Common::IObjectPoolService> _objectPoolService{this};
};

} // namespace Kelmaro
