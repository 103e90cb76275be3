#pragma once

#include "extendedZorness/navigators/PageCurl.h"
#include "platform/system/Sound.h"
#include "zorcomponents/pages/UIPages.h"

#include <optional>
#include <vector>

namespace extendedZorness {

/// Pages that are turned like the leaves of a book, from the two top corners. The curl is drawn over snapshots of the
/// pages, and the live page changes when the turn is over. The stack's other ways of changing the page do not move the
/// page from which the next turn starts.
class UIPageTurn : public UIPages {
public:
    /// The transition for `nextPage` and `previousPage`.
    static constexpr std::string_view PAGE_TURN = "pageTurn";

    static constexpr std::string_view PAGE_TURN_CURL = "pageTurnCurl";
    static constexpr std::string_view PAGE_TURN_START = "pageTurnStart";

    /// Sent before the live page changes.
    static constexpr std::string_view PAGE_TURN_COMPLETE = "pageTurnComplete";

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Shows each page in turn to take its snapshot, so the stack's change events are sent.
    void layout(const Attributes& attributes) override;
    void destructor() override;

    void nextPage(std::string_view transition = "") override;
    void previousPage(std::string_view transition = "") override;

    /// Runs the prepared turn, if there is one, from that curl size.
    void pageTurn(double size);

    /// Draws a page, or only one component of it, over the page's snapshot.
    void updatePage(int pageNumber, const DisplayObject* component = nullptr);

    /// Whether the top right and the top left corner can be pressed.
    void enableForward(bool value);
    void enableBack(bool value);

    /// Whether the start of a curl updates the current page's snapshot.
    bool alwaysUpdate() const { return _alwaysUpdate; }
    void alwaysUpdate(bool value) { _alwaysUpdate = value; }

    /// Clips for an untouched page.
    void initialiseMasks();

protected:
    static constexpr double CORNER_REACH = 200;
    static constexpr double FRESH_SIZE = 32;
    static constexpr double HOVER_STEP = 8;
    static constexpr double TURN_STEP = 20;

    /// `_lastDist` before a curl's first move.
    static constexpr double FRESH = 99999;

    CurlingPage curlingPage() const;
    bool curlShowing() const { return _pageTurnLayer0->visible(); }
    void showLayers(bool value);

    void takeSnapshots();
    void addSnapshot();
    void drawHotSpots();
    void drawEdge(double size);
    void clearCurl();

    /// Sets `_mode` to the corner that the pointer is near, if any, and gives its point.
    std::optional<Point> chooseCorner();
    bool hasTarget(bool forward) const;
    void prepareTurn(bool forward);
    void startCurl();
    void turnFrom(PageCorner corner);
    void turnStep();
    void completeTurn();

    void mouseOver();
    void mouseMove();
    void mouseOut();
    void mouseDown();

    /// The snapshots lie in layer 0. Layer 1 shows the same pixels again, each in a holder that moves with the flap.
    Ref<Sprite> _pageTurnLayer0;
    Ref<Sprite> _shadow;
    Ref<Sprite> _pageTurnLayer1;
    Ref<Sprite> _curl;
    Ref<Sprite> _sensor;
    std::vector<Ref<Bitmap>> _pageSprites0;
    std::vector<Ref<Sprite>> _pageSprites1;

    /// The clips of `_nextTurnPage`, `_thisTurnPage` and `_flipPage`.
    Ref<Shape> _mask0;
    Ref<Shape> _mask1;
    Ref<Shape> _mask2;
    Ref<Bitmap> _nextTurnPage;
    Ref<Bitmap> _thisTurnPage;
    Ref<Sprite> _flipPage;

    PageCorner _mode = PageCorner::TOP_RIGHT;
    std::optional<Point> _corner;
    double _size = FRESH_SIZE;
    int _pageIndex = 0;
    int _nextIndex = 1;
    bool _forward = false;
    bool _prepared = false;
    double _lastDist = FRESH;
    double _cRatio = 0;
    std::optional<Sound> _swish;
    Ref<AnimationTimer> _timer;
    bool _enableForward = true;
    bool _enableBack = true;
    bool _alwaysUpdate = true;
};

}  // namespace extendedZorness
