#pragma once

#include "base/Geometry.h"
#include "platform/Namespace.h"

#include <QTimer>
#include <QTouchEvent>
#include <QWidget>

namespace platform {

class InputRouter;
class Surface;
class TextEditing;

/// The window that shows the stage and feeds it touches, the mouse, keys and input methods.
class StageWindow : public QWidget {
public:
    StageWindow(Stage& stage, InputRouter& input, Surface& surface);

    /// Paints what has changed, once the events at hand are dealt with.
    void repaintSoon();
    void editingChanged();

    QRect toWindow(const Rect& onStage) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    Point toStage(QPointF inWindow) const;
    TextEditing* editor() const;
    void fitStage();
    void showChanges();
    void touch(QTouchEvent& event);
    void inForeground(bool value);

    Stage& _stage;
    InputRouter& _input;
    Surface& _surface;
    QTimer _repaint;
    std::optional<int> _finger;
    int _wheelRemainder = 0;
    bool _inForeground = true;
};

}  // namespace platform
