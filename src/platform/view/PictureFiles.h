#pragma once

#include <QPixmap>
#include <optional>
#include <string>

namespace zelvanta {

// Loads a picture of the program's folder. Missing: nullopt and exists false;
// present but unreadable: nullopt and exists true. On a screen with more than
// one pixel per logical pixel the twice-size drawing is loaded instead, when
// there is one, so the picture stays sharp; its logical size is the same.
struct PictureLoad {
  std::optional<QPixmap> picture;
  bool exists = false;
};
PictureLoad LoadPicture(const std::string& appDir, const std::string& relativePath);

// The picture or, when it cannot be loaded, an empty one.
QPixmap PictureOrEmpty(const std::string& appDir, const std::string& relativePath);

}  // namespace zelvanta
