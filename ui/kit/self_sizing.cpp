#include "ui/kit/self_sizing.h"

#include "ui/kit/captions.h"
#include "ui/kit/form_setup.h"
#include "ui/kit/run_contained.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace tolvenar {

namespace {

// Room kept between a text and the control that follows it on its row.
constexpr int kTextGap = 4;

// The width a label at its place may take before it runs under the next control on its row
// or past the inside of its container.
int FreeWidth(const QLabel* label) {
    const QWidget* container = label->parentWidget();
    int right = container->contentsRect().right() + 1;
    const int top = label->y();
    const int bottom = label->y() + label->height();
    for (const QObject* child : container->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == label || other->isHidden()) {
            continue;
        }
        const QRect place = other->geometry();
        if (place.left() > label->x() && place.top() < bottom && place.bottom() >= top) {
            right = std::min(right, place.left() - kTextGap);
        }
    }
    return right - label->x();
}

// A self-sizing label grows to the right with its text on one line; a text longer than the
// free width wraps onto more lines within it instead, so no word is hidden.
void FitAutoSizeLabel(QLabel* label) {
    label->setWordWrap(false);
    label->adjustSize();
    const int free = FreeWidth(label);
    if (label->width() <= free || free <= 0) {
        return;
    }
    label->setWordWrap(true);
    label->resize(free, label->heightForWidth(free));
}

}  // namespace

void SetCaption(QWidget* widget, const QString& caption) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label) {
        return;
    }
    label->setText(LabelText(caption));
    if (label->property(kAutoSizeProperty).toBool()) {
        FitAutoSizeLabel(label);
    }
}

namespace {

constexpr const char* kPendingPictureName = "tolvenarPendingPicture";

// The picture a box is still to read; it reads it when the box is first shown.
class PendingPicture : public QObject {
  public:
    PendingPicture(QLabel* box, std::function<QPixmap()> read)
        : QObject(box), box_(box), read_(std::move(read)) {
        setObjectName(QString::fromLatin1(kPendingPictureName));
        box->installEventFilter(this);
    }

    // Reading the picture is an entry from Qt: whatever it throws leaves the box empty.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::Show) {
            const std::function<QPixmap()> read = std::move(read_);
            RunContained([&] { SetPicture(box_, read()); });  // deletes this object
        }
        return false;
    }

  private:
    QLabel* box_;
    std::function<QPixmap()> read_;
};

void DropPendingPicture(QLabel* box) {
    delete box->findChild<QObject*>(QString::fromLatin1(kPendingPictureName),
                                    Qt::FindDirectChildrenOnly);
}

}  // namespace

void SetPicture(QWidget* widget, const QPixmap& picture) {
    auto* box = qobject_cast<QLabel*>(widget);
    if (!box) {
        return;
    }
    DropPendingPicture(box);
    box->setPixmap(picture);
    if (box->property(kAutoSizeProperty).toBool() && !picture.isNull()) {
        box->resize(picture.deviceIndependentSize().toSize());
    }
}

void SetPictureWhenShown(QWidget* widget, QSize size, std::function<QPixmap()> read) {
    auto* box = qobject_cast<QLabel*>(widget);
    if (!box || !read) {
        return;
    }
    if (box->isVisible()) {
        SetPicture(box, read());
        return;
    }
    DropPendingPicture(box);
    box->clear();
    if (box->property(kAutoSizeProperty).toBool() && size.isValid()) {
        box->resize(size);
    }
    new PendingPicture(box, std::move(read));
}

}  // namespace tolvenar
