#include "ui/kit/control_table.h"

#include "ui/kit/captioned_frame.h"
#include "ui/kit/captions.h"
#include "ui/kit/form_setup.h"
#include "ui/kit/hand_cursor.h"
#include "ui/kit/push_button.h"
#include "ui/kit/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <limits>
#include <vector>

namespace tolvenar {

namespace {

void SetColour(QWidget* widget, QPalette::ColorRole role, QRgb colour) {
    if (colour == kInherit) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

// An etched border is a shadow line with a highlight line inside it, in these colours whatever
// the background, so it shows on dark windows as on light ones.
constexpr QRgb kEtchedShadow = qRgb(0x80, 0x80, 0x80);
constexpr QRgb kEtchedHighlight = qRgb(0xFF, 0xFF, 0xFF);

QWidget* MakeFrame(const ControlSpec& spec, QWidget* parent) {
    const QString caption = QString::fromUtf8(spec.text);
    if (!caption.isEmpty()) {
        auto* group = new CaptionedFrame(parent);
        group->setTitle(caption);
        group->setFlat(spec.kind == ControlKind::FlatFrame);
        SetColour(group, QPalette::WindowText, spec.foreground);
        return group;
    }
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(spec.kind == ControlKind::EtchedFrame ? QFrame::Sunken : QFrame::Plain);
    frame->setLineWidth(1);
    if (spec.kind == ControlKind::EtchedFrame) {
        SetColour(frame, QPalette::Dark, kEtchedShadow);
        SetColour(frame, QPalette::Light, kEtchedHighlight);
    }
    return frame;
}

QWidget* MakeLabel(const ControlSpec& spec, QWidget* parent) {
    auto* label = new QLabel(LabelText(QString::fromUtf8(spec.text)), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap((spec.flags & kWrap) != 0);
    label->setAlignment(((spec.flags & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    SetColour(label, QPalette::WindowText, spec.foreground);
    if (spec.background != kInherit && (spec.flags & kTransparent) == 0) {
        SetColour(label, QPalette::Window, spec.background);
        label->setAutoFillBackground(true);
    }
    return label;
}

QWidget* MakeLineEdit(const ControlSpec& spec, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromUtf8(spec.text), parent);
    // The boxes have no length limit: Qt's default of 32767 characters would cut a pasted text.
    edit->setMaxLength(std::numeric_limits<int>::max());
    SetColour(edit, QPalette::Base, spec.background);
    SetColour(edit, QPalette::Text, spec.foreground);
    return edit;
}

QWidget* MakeComboBox(const ControlSpec& spec, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) {
        SetColour(combo, role, spec.background);
    }
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText}) {
        SetColour(combo, role, spec.foreground);
    }
    return combo;
}

QWidget* MakeButton(const ControlSpec& spec, QWidget* parent) {
    auto* button = new PushButton(QString::fromUtf8(spec.text), parent);
    button->setCheckable(spec.kind == ControlKind::CheckButton);
    button->setAutoDefault(false);
    SetColour(button, QPalette::Button, spec.background);
    SetColour(button, QPalette::ButtonText, spec.foreground);
    return button;
}

QWidget* MakePictureBox(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setScaledContents(false);
    return picture;
}

QWidget* MakeTextBox(const ControlSpec& spec, QWidget* parent) {
    auto* box = new QPlainTextEdit(QString::fromUtf8(spec.text), parent);
    if (spec.kind == ControlKind::ReadingTextBox) {
        box->setReadOnly(true);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    box->setVerticalScrollBarPolicy((spec.flags & kVerticalScrollBar) ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (spec.flags & kFlat) {
        box->setFrameShape(QFrame::Box);
        box->setFrameShadow(QFrame::Plain);
    } else if (spec.flags & kSunken) {
        box->setFrameShape(QFrame::StyledPanel);
        box->setFrameShadow(QFrame::Sunken);
    }
    SetColour(box, QPalette::Base, spec.background);
    SetColour(box, QPalette::Text, spec.foreground);
    return box;
}

QWidget* MakeLine(const ControlSpec& spec, QWidget* parent) {
    auto* line = new QWidget(parent);
    SetColour(line, QPalette::Window, spec.foreground);
    line->setAutoFillBackground(true);
    return line;
}

QWidget* MakeWidget(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
        case ControlKind::FlatFrame:
        case ControlKind::EtchedFrame:
            return MakeFrame(spec, parent);
        case ControlKind::Label:
            return MakeLabel(spec, parent);
        case ControlKind::LineEdit:
            return MakeLineEdit(spec, parent);
        case ControlKind::ComboBox:
            return MakeComboBox(spec, parent);
        case ControlKind::PushButton:
        case ControlKind::CheckButton:
            return MakeButton(spec, parent);
        case ControlKind::PictureBox:
            return MakePictureBox(parent);
        case ControlKind::ReadingTextBox:
        case ControlKind::MultiLineEdit:
            return MakeTextBox(spec, parent);
        case ControlKind::Line:
            return MakeLine(spec, parent);
    }
    return new QWidget(parent);
}

bool IsFrame(ControlKind kind) {
    return kind == ControlKind::FlatFrame || kind == ControlKind::EtchedFrame;
}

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

void BuildControls(QWidget* client, const FontSpec& windowFont, std::span<const ControlSpec> table,
                   BuiltControls& controls) {
    const QFont windowQFont = MapFont(windowFont);
    std::vector<const ControlSpec*> tabbed;
    for (const ControlSpec& spec : table) {
        QWidget* parent = spec.parent ? controls.widget(QString::fromUtf8(spec.parent)) : client;
        if (!parent) {
            parent = client;
        }
        QWidget* widget = MakeWidget(spec, parent);
        widget->setObjectName(QString::fromUtf8(spec.name));
        // A control without a font of its own takes the window's, not its container's.
        widget->setFont(spec.font ? MapFont(*spec.font) : windowQFont);
        widget->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
        if (IsFrame(spec.kind) && spec.background != kInherit) {
            SetColour(widget, QPalette::Window, spec.background);
            widget->setAutoFillBackground(true);
        }
        if (spec.flags & kAutoSize) {
            widget->setProperty(kAutoSizeProperty, true);
            if (spec.kind == ControlKind::Label) {
                widget->adjustSize();
            }
        }
        if (spec.accessibleName) {
            widget->setAccessibleName(QString::fromUtf8(spec.accessibleName));
        }
        if (spec.cursor != LinkCursor::None) {
            widget->setCursor(HandCursorFor(spec.cursor));
        }
        if (spec.flags & kHidden) {
            widget->hide();
        }
        if (spec.tabIndex >= 0 && !IsFrame(spec.kind) && spec.kind != ControlKind::Label &&
            spec.kind != ControlKind::PictureBox) {
            tabbed.push_back(&spec);
        }
        controls.add(widget->objectName(), widget);
    }
    std::stable_sort(tabbed.begin(), tabbed.end(), [](const ControlSpec* a, const ControlSpec* b) {
        return a->tabIndex < b->tabIndex;
    });
    for (std::size_t i = 1; i < tabbed.size(); ++i) {
        QWidget::setTabOrder(controls.widget(QString::fromUtf8(tabbed[i - 1]->name)),
                             controls.widget(QString::fromUtf8(tabbed[i]->name)));
    }
}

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

}  // namespace tolvenar

namespace tolvenar {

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

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::Show) {
            const std::function<QPixmap()> read = std::move(read_);
            SetPicture(box_, read());  // deletes this object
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
