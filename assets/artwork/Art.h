#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "model/Board.h"

namespace zelvanta::art {

// The one palette of the game's pictures.
namespace palette {
inline const QColor kSpace(14, 18, 48);        // deep space behind everything
inline const QColor kSpaceLight(38, 46, 104);  // lighter nebula tone
inline const QColor kGold(255, 204, 64);       // titles, highlights
inline const QColor kInk(24, 24, 32);          // text on light cards
inline const QColor kPaper(250, 246, 234);     // card faces
inline const QColor kPlayer1(0xEA, 0xCA, 0xEC);
inline const QColor kPlayer2(0x93, 0xC9, 0x37);
inline const QColor kPlayer3(0x7E, 0xAF, 0xE7);
}  // namespace palette

inline const char* const kFont = "NanumGothic";
inline const char* const kBoldFont = "NanumGothic";

// Where the pictures go: the program's folder, image/ and its subfolders.
class ArtOutput {
 public:
  // scale 2: the twice-size drawings, saved under the "@2x" names.
  ArtOutput(QString root, int scale) : root_(std::move(root)), scale_(scale) {}
  // Saves under root/relativePath, creating folders; JPEG for .jpg/.JPG.
  void Save(const QImage& image, const std::string& relativePath) const;

 private:
  QString root_;
  int scale_;
};

// Board picture, deed cards and building pictures, help-page pictures.
void DrawBoard(const BoardCatalogue& board, const ArtOutput& out);
void DrawDeedCards(const BoardCatalogue& board, const ArtOutput& out);
void DrawHelpPictures(const BoardCatalogue& board, const ArtOutput& out);
// Earth and Moon cards, card backs and the picker's pictures.
void DrawBonusCards(const ArtOutput& out);
// Tokens, buttons, panel backgrounds, bank notes and the dialogs' pictures.
void DrawInterface(const ArtOutput& out);

// The game's icon, size pixels square at the canvas scale in force.
QImage AppIconPicture(int size);
// The icon for the desktop: root/hicolor/NxN/apps/<appId>.png in the usual
// sizes and root/hicolor/scalable/apps/<appId>.svg.
void DrawDesktopIcons(const QString& root, const QString& appId);

}  // namespace zelvanta::art
