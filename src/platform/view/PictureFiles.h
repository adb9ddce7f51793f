#pragma once

#include <QPixmap>
#include <optional>
#include <string>

namespace zelvanta {

// Loads a picture of the program's folder. Missing: nullopt and exists false;
// present but unreadable: nullopt and exists true. On a screen with at least
// kTwiceSizeFrom pixels per logical pixel the twice-size drawing is loaded
// instead, when there is one, so the picture stays sharp; its logical size is
// the same. Below that the small stretch costs less than loading four times
// the pixels (about 70 ms more at start-up).
inline constexpr double kTwiceSizeFrom = 1.2;

struct PictureLoad {
  std::optional<QPixmap> picture;
  bool exists = false;
};
PictureLoad LoadPicture(const std::string& appDir, const std::string& relativePath);

// The picture or, when it cannot be loaded, an empty one.
QPixmap PictureOrEmpty(const std::string& appDir, const std::string& relativePath);

}  // namespace zelvanta
