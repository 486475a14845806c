#pragma once

#include "engine/base/Element.h"
#include "engine/scene/Node.h"

#include <ranges>

namespace fc {

/// Distances from the four edges of a rectangle.
struct Insets {
    /// One number for all edges, two for horizontal and vertical, or "left top right bottom".
    static Insets Read(const Element& element, std::string_view attribute);

    Vec2 Total() const { return bottomLeft + topRight; }

    Vec2 bottomLeft{0};
    Vec2 topRight{0};
};

/// A rectangle on the canvas. Its anchors are fractions of its parent's rectangle, `position` is the way
/// from them to its pivot, and `sizeDelta` is what it measures beyond the room between them. In a row,
/// column or grid the place is given, and `position` is an offset from that. All its children are widgets.
class Widget : public Node {
public:
    using Node::Node;

    Widget* ParentWidget() const { return dynamic_cast<Widget*>(Parent()); }
    auto ChildWidgets() const
    {
        return Children() | std::views::transform([](Node* child) { return static_cast<Widget*>(child); });
    }

    /// The shallowest widget of that name below this one. A missing one is an error that names the template.
    template <class T = Widget>
    T& Find(std::string_view wanted) const
    {
        T* found = dynamic_cast<T*>(FindNode(wanted));
        if (!found)
            FailToFind(wanted);
        return *found;
    }

    virtual Vec2 Size() const;
    void SetSize(Vec2 size);

    /// Covers the parent.
    void Fill();

    /// Around the pivot, before rotation and scale.
    Rect LocalRect() const;

    /// The upright rectangle of the canvas that holds the widget.
    Rect WorldRect() const;
    bool ContainsPoint(Vec2 canvasPoint) const;
    Vec2 ToLocal(Vec2 canvasPoint) const;
    Vec3 Origin() const override;

    /// Whether this and all above it are interactable.
    bool IsInteractableInHierarchy() const;

    /// Works out automatic sizes and arranges rows, columns and grids, for this and all below it. The canvas
    /// does so at the end of each frame; call it to measure something that has only just changed.
    virtual void Layout();

    /// Each frame while active, with its length in real time.
    virtual void Tick(float /*realSeconds*/) {}

    /// Reads the template's attributes, before the children exist; `OnBuilt` follows once they do.
    virtual void Configure(const Element& element);
    virtual void OnBuilt() {}

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};

    /// These hold for all below the widget too. What is not interactable still catches touches, but does
    /// nothing with them; what does not block raycasts lets them through.
    float alpha = 1;
    bool greyed = false;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Nothing below is drawn or touched outside this rectangle.
    bool clipsChildren = false;

    /// What is below may be drawn kind by kind instead of in order, so that a swarm of labels takes few
    /// draws.
    bool unordered = false;

    /// The widget's own rectangle catches touches.
    bool raycastTarget = false;

    /// In a row or column: its share of the spare room, and whether it stands outside the arrangement.
    float grow = 0;
    bool floating = false;

    /// What the widget was built from, if a template.
    const Element* source = nullptr;

protected:
    /// Takes this size on the axes for which the template gave none.
    void FitTo(Vec2 contentSize);

    /// Per axis: the size follows the content.
    glm::bvec2 m_autoSize{false};

    /// Per axis: the size that a row, column or grid has forced on the widget, or a negative number.
    Vec2 m_givenSize{-1};

private:
    friend class LayoutGroup;

    [[noreturn]] void FailToFind(std::string_view wanted) const;

    std::optional<Vec2> m_givenOrigin;
};

} // namespace fc
