#include "platform/view/PictureFiles.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>
#include <filesystem>

#include "platform/Pictures.h"
#include "platform/view/SpeedButton.h"

namespace zelvanta {
namespace {

// The format named by the file's extension ("png", "jpg"). Given with
// automatic detection off, Qt reads the file with that one decoder; left to
// detect, its first read loads every image plugin installed, the vector
// graphics library with them, to ask each whether it knows the format.
QByteArray FormatOf(const std::filesystem::path& path) {
  QByteArray format = QByteArray::fromStdString(path.extension().string()).toLower();
  if (format.startsWith('.')) format.remove(0, 1);
  return format;
}

}  // namespace

PictureLoad LoadPicture(const std::string& appDir, const std::string& relativePath) {
  const std::filesystem::path dir(appDir);
  std::filesystem::path path = dir / relativePath;
  qreal ratio = 1;
  std::error_code error;
  if (qGuiApp && qGuiApp->devicePixelRatio() >= kTwiceSizeFrom) {
    const std::filesystem::path twice = dir / pictures::TwiceSize(relativePath);
    if (std::filesystem::is_regular_file(twice, error)) {
      path = twice;
      ratio = 2;
    }
  }
  PictureLoad result;
  result.exists = std::filesystem::is_regular_file(path, error);
  if (!result.exists) return result;
  const QString file = QString::fromStdString(path.string());
  QPixmap picture;
  if (QPixmapCache::find(file, &picture)) {
    result.picture = picture;
    return result;
  }
  QImageReader reader(file, FormatOf(path));
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) return result;
  picture = QPixmap::fromImage(std::move(image));
  picture.setDevicePixelRatio(ratio);
  QPixmapCache::insert(file, picture);
  result.picture = picture;
  return result;
}

QPixmap PictureOrEmpty(const std::string& appDir, const std::string& relativePath) {
  return LoadPicture(appDir, relativePath).picture.value_or(QPixmap());
}

PicturesOnFirstShow::PicturesOnFirstShow(QWidget* window, std::string appDir)
    : QObject(window), appDir_(std::move(appDir)) {
  window->installEventFilter(this);
}

void PicturesOnFirstShow::Add(const std::string& relativePath, Use use) {
  if (loaded_) {
    use(PictureOrEmpty(appDir_, relativePath));
  } else {
    waiting_.emplace_back(relativePath, std::move(use));
  }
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
  for (const auto& [path, use] : waiting_) use(PictureOrEmpty(appDir_, path));
  waiting_.clear();
  waiting_.shrink_to_fit();
}

bool PicturesOnFirstShow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Show) Load();
  return false;
}

}  // namespace zelvanta
