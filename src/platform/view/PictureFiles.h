#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace zelvanta {

class SpeedButton;

// Loads a picture of the program's folder. Missing: nullopt and exists false;
// present but unreadable: nullopt and exists true. On a screen with at least
// kTwiceSizeFrom pixels per logical pixel the twice-size drawing is loaded
// instead, when there is one, so the picture stays sharp; its logical size is
// the same. Below that the small stretch costs less than loading four times
// the pixels (about 70 ms more at start-up). Each file is decoded once while
// the program's picture cache holds it; later loads share its pixels.
inline constexpr double kTwiceSizeFrom = 1.2;

struct PictureLoad {
  std::optional<QPixmap> picture;
  bool exists = false;
};
PictureLoad LoadPicture(const std::string& appDir, const std::string& relativePath);

// The picture or, when it cannot be loaded, an empty one.
QPixmap PictureOrEmpty(const std::string& appDir, const std::string& relativePath);

// The pictures of a window, put in place when it is first shown rather than
// when it is made: the program makes all its windows at once, and most of
// them wait a long while before they are seen. The window shown at once has
// its pictures decoded ahead on another thread while the windows are made.
//
//   pictures_.Add(closeButton, pictures::kCloseButton);  // now: nothing is read
//   ...                                                  // first show: loaded
class PicturesOnFirstShow : public QObject {
 public:
  using Use = std::function<void(const QPixmap&)>;
  enum class Decoding { kWhenShown, kAhead };

  // Lives as a child of window and watches its showing.
  PicturesOnFirstShow(QWidget* window, std::string appDir, Decoding decoding = Decoding::kWhenShown);

  // `use` receives the picture (empty when it cannot be loaded) at the first
  // show, or at once when that has happened already.
  void Add(const std::string& relativePath, Use use);
  void Add(QLabel* label, const std::string& relativePath);
  void Add(SpeedButton* button, const std::string& relativePath);

  // Puts every waiting picture in place now: for a window that hands one of
  // its pictures on before it is shown.
  void Load();
  bool Loaded() const { return loaded_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Waiting {
    std::string path;
    Use use;
    std::shared_future<QImage> decoded;  // when decoded ahead
  };

  std::string appDir_;
  Decoding decoding_;
  std::vector<Waiting> waiting_;
  bool loaded_ = false;
};

}  // namespace zelvanta
