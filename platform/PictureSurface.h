#pragma once
// A picture that a model draws and a window shows, with no widget in between:
// the model renders into an off-screen image and presents it here; whoever
// shows the surface is told through the change handler and repaints from
// image(). The model only borrows the surface; its owner keeps it alive.
#include <QImage>

#include <functional>

class PictureSurface {
public:
    using ChangeHandler = std::function<void()>;

    const QImage &image() const { return image_; }
    // For drawing straight onto the shown picture (an overlay that the next
    // present() removes); call notifyChanged() when done.
    QImage &image() { return image_; }

    // Copies the picture onto the surface at (0, 0) in one operation, so a
    // viewer never sees a half-drawn frame, and notifies. An empty surface
    // takes the picture's size.
    void present(const QImage &picture);
    void notifyChanged();
    void setChangeHandler(ChangeHandler handler) { onChange_ = std::move(handler); }

private:
    QImage image_;
    ChangeHandler onChange_;
};
