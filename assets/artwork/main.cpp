/*
 * Draws the set of pictures at scale 1 and again at scale 2, then the desktop icons if their two
 * arguments are given. Each pass sets the canvas scale before making an ArtOutput with the same
 * number, which Save uses to choose the file name. A picture that cannot be written ends the whole
 * run with status 1.
 */
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>

#include "Art.h"
#include "Drawing.h"
#include "model/Board.h"
#include "platform/Pictures.h"

namespace zelvanta::art {

void ArtOutput::Save(const QImage& image, const std::string& relativePath) const {
  const std::string name = scale_ == 2 ? pictures::TwiceSize(relativePath) : relativePath;
  const QString path = QDir(root_).filePath(QString::fromStdString(name));
  QDir().mkpath(QFileInfo(path).absolutePath());
  const bool jpeg = path.endsWith(".jpg", Qt::CaseInsensitive);
  QImageWriter writer(path, jpeg ? "jpeg" : "png");
  if (jpeg) writer.setQuality(92);
  // JPEG holds no alpha channel, so the picture is made opaque first; PNG keeps its transparency.
  if (!writer.write(jpeg ? image.convertToFormat(QImage::Format_RGB32) : image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    std::exit(1);
  }
}

}  // namespace zelvanta::art

int main(int argc, char** argv) {
  // Qt needs the application object before any font or text is used.
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s <program folder> [<icon folder> <application id>]\n", argv[0]);
    return 2;
  }
  const zelvanta::BoardCatalogue& board = zelvanta::Catalogue();
  for (const int scale : {1, 2}) {
    zelvanta::art::SetCanvasScale(scale);
    const zelvanta::art::ArtOutput out(QString::fromLocal8Bit(argv[1]), scale);
    zelvanta::art::DrawBoard(board, out);
    zelvanta::art::DrawDeedCards(board, out);
    zelvanta::art::DrawHelpPictures(board, out);
    zelvanta::art::DrawBonusCards(out);
    zelvanta::art::DrawInterface(out);
  }
  if (argc == 4) zelvanta::art::DrawDesktopIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  return 0;
}
