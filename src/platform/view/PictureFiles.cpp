#include "platform/view/PictureFiles.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>
#include <QThreadPool>
#include <filesystem>
#include <memory>

#include "platform/Pictures.h"
#include "platform/view/SpeedButton.h"

namespace zelvanta {
namespace {

// The file a picture is read from: the twice-size drawing on a screen that
// wants it, and the ratio its pixels have to logical pixels.
struct PictureFile {
  std::filesystem::path path;
  qreal ratio = 1;
  bool exists = false;
  QString key() const { return QString::fromStdString(path.string()); }
};

PictureFile ChooseFile(const std::string& appDir, const std::string& relativePath) {
  const std::filesystem::path dir(appDir);
  PictureFile file{dir / relativePath};
  std::error_code error;
  if (qGuiApp && qGuiApp->devicePixelRatio() >= kTwiceSizeFrom) {
    const std::filesystem::path twice = dir / pictures::TwiceSize(relativePath);
    if (std::filesystem::is_regular_file(twice, error)) {
      file.path = twice;
      file.ratio = 2;
    }
  }
  file.exists = std::filesystem::is_regular_file(file.path, error);
  return file;
}

// Safe on any thread. The format is the one the extension names ("png",
// "jpg"): given with automatic detection off, Qt reads the file with that one
// decoder; left to detect, its first read loads every image plugin installed,
// the vector graphics library with them, to ask each whether it knows the
// format.
QImage Decode(const PictureFile& file) {
  QByteArray format = QByteArray::fromStdString(file.path.extension().string()).toLower();
  if (format.startsWith('.')) format.remove(0, 1);
  QImageReader reader(file.key(), format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// On the window thread: the decoded picture joins the cache.
PictureLoad Keep(const PictureFile& file, QImage image) {
  PictureLoad result;
  result.exists = true;
  if (image.isNull()) return result;
  QPixmap picture = QPixmap::fromImage(std::move(image));
  picture.setDevicePixelRatio(file.ratio);
  QPixmapCache::insert(file.key(), picture);
  result.picture = picture;
  return result;
}

std::optional<QPixmap> Cached(const PictureFile& file) {
  QPixmap picture;
  if (file.exists && QPixmapCache::find(file.key(), &picture)) return picture;
  return std::nullopt;
}

// One thread decodes ahead, so the window thread keeps a processor of its own
// on a machine of two.
QThreadPool& AheadPool() {
  static QThreadPool pool;
  static const bool oneThread = (pool.setMaxThreadCount(1), true);
  (void)oneThread;
  return pool;
}

}  // namespace

PictureLoad LoadPicture(const std::string& appDir, const std::string& relativePath) {
  const PictureFile file = ChooseFile(appDir, relativePath);
  if (!file.exists) return {};
  if (std::optional<QPixmap> picture = Cached(file)) return {picture, true};
  return Keep(file, Decode(file));
}

QPixmap PictureOrEmpty(const std::string& appDir, const std::string& relativePath) {
  return LoadPicture(appDir, relativePath).picture.value_or(QPixmap());
}

PicturesOnFirstShow::PicturesOnFirstShow(QWidget* window, std::string appDir, Decoding decoding)
    : QObject(window), appDir_(std::move(appDir)), decoding_(decoding) {
  window->installEventFilter(this);
}

void PicturesOnFirstShow::Add(const std::string& relativePath, Use use) {
  if (loaded_) {
    use(PictureOrEmpty(appDir_, relativePath));
    return;
  }
  Waiting waiting{relativePath, std::move(use), {}};
  for (const Waiting& earlier : waiting_) {
    if (earlier.path == relativePath) waiting.decoded = earlier.decoded;
  }
  if (decoding_ == Decoding::kAhead && !waiting.decoded.valid()) {
    const PictureFile file = ChooseFile(appDir_, relativePath);
    if (file.exists && !Cached(file)) {
      auto promise = std::make_shared<std::promise<QImage>>();
      waiting.decoded = promise->get_future().share();
      AheadPool().start([promise, file] { promise->set_value(Decode(file)); });
    }
  }
  waiting_.push_back(std::move(waiting));
}

void PicturesOnFirstShow::Add(QLabel* label, const std::string& relativePath) {
  Add(relativePath, [label](const QPixmap& picture) { label->setPixmap(picture); });
}

void PicturesOnFirstShow::Add(SpeedButton* button, const std::string& relativePath) {
  Add(relativePath, [button](const QPixmap& picture) { button->setPicture(picture); });
}

void PicturesOnFirstShow::Load() {
  if (loaded_) return;
  loaded_ = true;
  parent()->removeEventFilter(this);
  for (Waiting& waiting : waiting_) {
    // A file decoded ahead twice is kept once; the cache answers the second.
    const PictureFile file = ChooseFile(appDir_, waiting.path);
    std::optional<QPixmap> picture = Cached(file);
    if (!picture && waiting.decoded.valid()) picture = Keep(file, waiting.decoded.get()).picture;
    waiting.use(picture ? *picture : PictureOrEmpty(appDir_, waiting.path));
  }
  waiting_.clear();
  waiting_.shrink_to_fit();
}

bool PicturesOnFirstShow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Show) Load();
  return false;
}

}  // namespace zelvanta
