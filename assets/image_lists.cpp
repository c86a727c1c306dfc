#include "assets/image_lists.h"

#include "assets/picture_cache.h"
#include "assets/resources.h"

#include <QGuiApplication>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <memory>
#include <vector>

#include <string>

namespace tolvenar {

constinit const ImageList kSunSignImages{pictures::kSunsignList};
constinit const ImageList kStoneImages{pictures::kStoneList};
constinit const ImageList kAssociateStoneImages{pictures::kAssociateStoneList};
constinit const ImageList kYogaImages{pictures::kYogaList};

std::string HighDensityKey(std::string_view key) {
    const std::size_t dot = key.rfind('.');
    const std::string stem(key.substr(0, dot));
    return dot == std::string_view::npos ? stem + "@2x"
                                         : stem + "@2x" + std::string(key.substr(dot));
}

std::string_view ImageList::key(int entry) const {
    if (entry < 1 || entry > count()) {
        return {};
    }
    return table_->Entries[static_cast<std::size_t>(entry - 1)].Key;
}

QSize ImageList::pictureSize(int entry) const {
    if (entry < 1 || entry > count()) {
        return {};
    }
    const pictures::ListEntry& listed = table_->Entries[static_cast<std::size_t>(entry - 1)];
    return {listed.Width, listed.Height};
}

namespace {

bool OnHighDensityScreen() {
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

// One picture being decoded on the pool: the pool's thread fills it in and wakes the GUI thread
// if it waits. (Not std::future, whose machinery made the stripped program a page larger.)
class Decoding {
  public:
    void finish(QImage image) {
        const QMutexLocker locker(&lock_);
        image_ = std::move(image);
        finished_ = true;
        done_.wakeAll();
    }
    QImage take() {
        QMutexLocker locker(&lock_);
        while (!finished_) {
            done_.wait(&lock_);
        }
        return std::move(image_);
    }

  private:
    QMutex lock_;
    QWaitCondition done_;
    bool finished_ = false;
    QImage image_;
};

// A picture being decoded on the pool, at one density.
struct Pending {
    const ImageList* List;
    int Entry;
    bool HighDensity;
    std::shared_ptr<Decoding> Result;
};

// The pictures being decoded, a reading's few at most. Used on the GUI thread only: the pool's
// thread reaches its results through the shared Decoding alone.
std::vector<Pending>& BeingDecoded() {
    static std::vector<Pending> decoding;
    return decoding;
}

std::vector<Pending>::iterator FindBeingDecoded(const ImageList* list, int entry,
                                                bool highDensity) {
    std::vector<Pending>& decoding = BeingDecoded();
    return std::find_if(decoding.begin(), decoding.end(), [&](const Pending& pending) {
        return pending.List == list && pending.Entry == entry && pending.HighDensity == highDensity;
    });
}

}  // namespace

QString ImageList::cacheKey(int entry, bool highDensity) const {
    return QStringLiteral("tolvenar/%1/%2/%3")
        .arg(QString::fromUtf8(QByteArrayView(table_->Folder)))
        .arg(entry)
        .arg(highDensity ? 2 : 1);
}

QPixmap ImageList::picture(int entry) const {
    const std::string_view entryKey = key(entry);
    if (entryKey.empty()) {
        return {};
    }
    // Each reading and each new display window asks again for the same few pictures: keep the
    // decoded ones rather than decoding them every time.
    const bool highDensity = OnHighDensityScreen();
    const QString kept = cacheKey(entry, highDensity);
    return pictures::CachedPicture(kept, [&] {
        if (const auto found = FindBeingDecoded(this, entry, highDensity);
            found != BeingDecoded().end()) {
            const std::shared_ptr<Decoding> decoding = found->Result;
            BeingDecoded().erase(found);
            QPixmap decoded = QPixmap::fromImage(decoding->take());
            if (!decoded.isNull()) {
                return decoded;
            }
        }
        return QPixmap::fromImage(decodeImage(entryKey, highDensity));
    });
}

// Safe on any thread: it reads the embedded files only.
QImage ImageList::decodeImage(std::string_view entryKey, bool highDensity) const {
    const std::string folder = std::string(table_->Folder) + "/";
    // The posture drawings are GIF files under ".jpg" keys: name the format outright.
    const char* format = table_->Format == pictures::StoredFormat::Gif ? "gif" : "jpeg";
    // On a high-density screen the copy drawn at twice the size keeps the picture sharp; it
    // still takes the standard picture's place and size.
    if (highDensity) {
        QImage sharp = pictures::ReadPicture(folder + HighDensityKey(entryKey), format);
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return pictures::ReadPicture(folder + std::string(entryKey), format);
}

void PrefetchPictures(std::span<const PictureRequest> requests) {
    const bool highDensity = OnHighDensityScreen();
    std::vector<Pending> started;
    for (const PictureRequest& request : requests) {
        const ImageList* list = request.List;
        if (list->key(request.Entry).empty() ||
            pictures::IsPictureCached(list->cacheKey(request.Entry, highDensity)) ||
            FindBeingDecoded(list, request.Entry, highDensity) != BeingDecoded().end()) {
            continue;
        }
        started.push_back({list, request.Entry, highDensity, std::make_shared<Decoding>()});
    }
    if (started.empty()) {
        return;
    }
    BeingDecoded().insert(BeingDecoded().end(), started.begin(), started.end());
    // Qt's global pool, which the application waits for as it ends. Its thread stays for the
    // next reading instead of ending when idle: a thread ending brings in the C library's code
    // for it, 64 kB of the resident set, at some later reading.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    pool->start([started] {
        for (const Pending& pending : started) {
            QImage decoded;
            try {
                decoded = pending.List->decodeImage(pending.List->key(pending.Entry),
                                                    pending.HighDensity);
            } catch (...) {
                // Left null: the GUI thread then decodes the picture itself.
            }
            pending.Result->finish(std::move(decoded));
        }
    });
}

int ImageList::entryOf(std::string_view wanted) const {
    for (int entry = 1; entry <= count(); ++entry) {
        if (key(entry) == wanted) {
            return entry;
        }
    }
    return 0;
}

}  // namespace tolvenar
