// The four image lists the display window's pictures come from (sun-sign medallions, the
// sign's rune stones, the planets' rune stones, the posture drawings): entries numbered from 1,
// each with its key and its picture, decoded from the embedded files only when asked for.
#pragma once

#include "assets/picture_tables.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <span>
#include <string>
#include <string_view>

namespace tolvenar {

struct PictureRequest;

class ImageList {
  public:
    constexpr explicit ImageList(const pictures::ListTable& table) : table_(&table) {}

    std::string_view name() const { return table_->Name; }
    int count() const { return static_cast<int>(table_->Entries.size()); }
    // The entry's key; empty outside 1..count().
    std::string_view key(int entry) const;
    // The entry's picture at its own pixel size; a null pixmap outside 1..count().
    QPixmap picture(int entry) const;
    // The size of the entry's picture, known without reading it; empty outside 1..count().
    QSize pictureSize(int entry) const;
    // The entry number of a key, 0 when the list has no such key.
    int entryOf(std::string_view key) const;

  private:
    friend void PrefetchPictures(std::span<const PictureRequest> requests);

    QString cacheKey(int entry, bool highDensity) const;
    QImage decodeImage(std::string_view entryKey, bool highDensity) const;

    const pictures::ListTable* table_;
};

// One entry of one list.
struct PictureRequest {
    const ImageList* List;
    int Entry;
};

// Starts decoding, on a thread of Qt's global pool, those of the pictures that are neither kept
// nor being decoded already; ImageList::picture() then takes the result, waiting for it if need
// be. A reading's pictures are so decoded while its window is made, on a second core where
// there is one. Called from the GUI thread; entries outside their list are left out.
void PrefetchPictures(std::span<const PictureRequest> requests);

// The file name of an entry's copy drawn at twice the size: "algiz.jpg" -> "algiz@2x.jpg".
std::string HighDensityKey(std::string_view key);

extern const ImageList kSunSignImages;         // sun-sign medallions
extern const ImageList kStoneImages;           // the sign's rune stones
extern const ImageList kAssociateStoneImages;  // the planets' rune stones
extern const ImageList kYogaImages;            // posture drawings, body and hands

}  // namespace tolvenar
