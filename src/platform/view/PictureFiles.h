#pragma once

#include <QPixmap>
#include <optional>
#include <string>

namespace zelvanta {

// Loads a picture of the program's folder. Missing: nullopt and exists false;
// present but unreadable: nullopt and exists true.
struct PictureLoad {
  std::optional<QPixmap> picture;
  bool exists = false;
};
PictureLoad LoadPicture(const std::string& appDir, const std::string& relativePath);

// The picture or, when it cannot be loaded, an empty one.
QPixmap PictureOrEmpty(const std::string& appDir, const std::string& relativePath);

}  // namespace zelvanta
