#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/lists/UIList.h"
#include "zorcomponents/pages/UINavigation.h"

#include <vector>

namespace extendedZorness {

/// The tag `treeNavigation`: drills down through a tree held as nested elements in its `data` child. Each level is a
/// plain list of one node's children; a row with children slides in the list of its own, a leaf slides in the first
/// detail page and sends `COMPLETE`, and the back button or key slides back one level. The bar keeps its title.
///
/// Only taps on the list of the level on show count; clicks from inside a detail page are the page's own affair.
class UITreeNavigation : public UINavigation {
public:
    /// Sent, not bubbling, once the slide to the detail page after a leaf has begun.
    static constexpr std::string_view COMPLETE = Event::COMPLETE;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The depth: 0 at the root list, and one more for each branch or leaf tapped.
    int pageNumber() const override { return _level; }
    using UINavigation::pageNumber;

    /// The label of the node last tapped, or after a step back the tag of the node now listed.
    std::string label() const override { return _label; }

    /// The node whose children are listed; after a leaf, the leaf's parent, whose child at `index` the leaf is.
    Xml treeSegment() const { return _treePointer; }

    /// Replaces the tree, and slides its root list in over what showed.
    void xmlData(const Xml& value);

    /// Goes back to the root list at once.
    void reset();

    /// The lists that are open, the root's first.
    const std::vector<Ref<UIList>>& treeLists() const { return _treeLists; }

    void layout(const Attributes& attributes) override;
    void destructor() override;

protected:
    void removeLastPage() override;
    void goForward(const Event& event) override;
    void goBack() override;

    /// Shows the list of a node's children over the current page, sliding when there was one.
    void openLevel(const Xml& node);

    /// One step back; without `animated` the page left goes at once. False when there is no step to take.
    bool stepBack(bool animated);

    /// Whether a detail page is on show.
    bool showsDetail() const;
    Attributes listAttributes() const;

    Xml _data;
    Xml _treePointer;
    std::vector<Ref<UIList>> _treeLists;
    int _level = 0;
    std::string _label;
    Ref<UIList> _erase;

private:
    void destroyList(const Ref<UIList>& list);
    void finishSlide();
};

}  // namespace extendedZorness
