#include "platform/view/PictureFiles.h"

#include <filesystem>

namespace zelvanta {

PictureLoad LoadPicture(const std::string& appDir, const std::string& relativePath) {
  const std::filesystem::path path = std::filesystem::path(appDir) / relativePath;
  PictureLoad result;
  std::error_code error;
  result.exists = std::filesystem::is_regular_file(path, error);
  if (!result.exists) return result;
  QPixmap picture;
  if (picture.load(QString::fromStdString(path.string()))) result.picture = picture;
  return result;
}

QPixmap PictureOrEmpty(const std::string& appDir, const std::string& relativePath) {
  return LoadPicture(appDir, relativePath).picture.value_or(QPixmap());
}

}  // namespace zelvanta
