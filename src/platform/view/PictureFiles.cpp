/*
 * Chooses between the plain drawing and its twice-size one by the application's pixel ratio, then
 * loads the chosen file and reports its presence apart from its readability.
 */
#include "platform/view/PictureFiles.h"

#include <QGuiApplication>
#include <filesystem>

#include "platform/Pictures.h"

namespace zelvanta {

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
  // The error_code overload does not throw, so a path that cannot be examined counts as missing.
  result.exists = std::filesystem::is_regular_file(path, error);
  if (!result.exists) return result;
  QPixmap picture;
  if (picture.load(QString::fromStdString(path.string()))) {
    // With ratio 2, a file of 64 by 64 pixels is laid out as 32 by 32.
    picture.setDevicePixelRatio(ratio);
    result.picture = picture;
  }
  return result;
}

QPixmap PictureOrEmpty(const std::string& appDir, const std::string& relativePath) {
  return LoadPicture(appDir, relativePath).picture.value_or(QPixmap());
}

}  // namespace zelvanta
