#include "assets/deferred_icon.h"

#include <QIconEngine>

#include <memory>
#include <optional>
#include <utility>

namespace tolvenar {

namespace {

// What every copy of one deferred icon shares: how to make it, and the icon once made.
struct DeferredSource {
    std::function<QIcon()> Make;
    std::optional<QIcon> Made;

    const QIcon& icon() {
        if (!Made) {
            Made = Make();
        }
        return *Made;
    }
};

// Passes every request on to the icon once made, asked so that it sees the sizes and scale
// that QIcon would give its own engine.
class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::shared_ptr<DeferredSource> source)
        : source_(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        source_->icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return source_->icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 asks in device-independent pixels, with the scale apart.
        return source_->icon().pixmap(size, scale, mode, state);
#else
        // Earlier Qt asks in device pixels, the scale already applied to the size.
        Q_UNUSED(scale);
        return pixmap(size, mode, state);
#endif
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return source_->icon().availableSizes(mode, state);
    }
    // Counts as present until made: windows ask as the icon is set on them, long before
    // anything draws it.
    bool isNull() override {
        return source_->Made && source_->Made->isNull();
    }
    QIconEngine* clone() const override {
        return new DeferredIconEngine(source_);
    }

  private:
    std::shared_ptr<DeferredSource> source_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(
        std::make_shared<DeferredSource>(DeferredSource{std::move(make), std::nullopt})));
}

}  // namespace tolvenar
