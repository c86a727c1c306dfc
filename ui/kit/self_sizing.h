// Captions and pictures of self-sizing labels and picture boxes.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPixmap;
class QWidget;

namespace tolvenar {

// Sets a label's caption ("&&" shows "&"); a self-sizing label (kAutoSizeProperty) grows or
// shrinks to fit it, keeping its top left corner.
void SetCaption(QWidget* label, const QString& caption);

// Sets a picture box's picture; a self-sizing box takes the picture's size, a fixed one keeps
// its own and shows the picture from its top left corner, cut at its edges.
void SetPicture(QWidget* pictureBox, const QPixmap& picture);

// Gives a picture box a picture that is read only when the box is first shown, so that a
// picture replaced before anyone sees it is never decoded. `size` is the picture's size
// (a self-sizing box takes it at once); SetPicture before the box shows replaces it unread.
void SetPictureWhenShown(QWidget* pictureBox, QSize size, std::function<QPixmap()> read);

}  // namespace tolvenar
