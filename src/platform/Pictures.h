#pragma once

#include <string>

#include "model/GameState.h"

// Every picture the game loads, relative to the program's folder. The asset
// generator writes exactly these files; the windows read them. Sizes are in
// logical pixels; each picture also exists drawn at twice its size, for screens
// with more than one pixel per logical pixel.
namespace zelvanta::pictures {

// The twice-size drawing of a picture: "@2x" before the file's extension.
std::string TwiceSize(const std::string& path);

// Files named by the game's rules.
std::string DeedCard(int square);              // image/star/Star_NN.JPG, 166x240
std::string BuildingCard(int count);           // image/star/Stat_NN.JPG, 0..4
std::string BoardBuilding(int square, int n);  // image/star/Stat_{Left,Top,Right}_0n.jpg
std::string BonusCard(Deck deck, int card);    // image/moon/Moon_n.JPG or Earth_n.JPG, 321x170

// Pictures of the windows' design. The large opaque backgrounds are stored as
// JPEG, which decodes in about half the time of PNG.
std::string Token(int player);        // 20x20
std::string PlayerPanel(int player);  // 318x186 panel background, JPEG
std::string SellButton(int player);   // 41x37, the deed-sale button on a player panel
std::string MoverFrame(int frame);    // 37x37, transparent, frames 1..3
// colour "green", "red" or "blue"; kind "yes", "no" or "next"; 48x43
std::string AnswerButton(const std::string& colour, const std::string& kind);
std::string Note(int value);      // 48x26 bank note of 100, 50, 10, 5 or 1; 0 the empty slot
std::string TallNote(int value);  // 55x128 bank note for the help page: 100, 50, 10, 5, 1

inline const char* const kBoard = "image/ui/board.jpg";                   // 672x650
inline const char* const kStartButton = "image/ui/go.png";                // 300x75
inline const char* const kDice = "image/ui/dice.png";                     // 40x40, on the dice button
inline const char* const kHelpButton = "image/ui/help.png";               // 41x41
inline const char* const kPauseStart = "image/ui/pause_start.png";        // 41x41, shown while paused
inline const char* const kPauseStop = "image/ui/pause_stop.png";          // 41x41, shown while running
inline const char* const kLandingBackground = "image/ui/landing_bg.jpg";  // 493x459
inline const char* const kOkButton = "image/ui/ok.png";                   // 45x44
inline const char* const kCloseButton = "image/ui/close.png";             // 45x44, red cross
inline const char* const kMoonBack = "image/ui/moon_back.png";            // 139x74
inline const char* const kEarthBack = "image/ui/earth_back.png";          // 139x74
inline const char* const kPickerTitle = "image/ui/picker_title.png";      // 708x31
inline const char* const kPickerDecoration = "image/ui/picker_deco.jpg";  // 363x177
inline const char* const kSaleTitle = "image/ui/sale_title.png";          // 695x40
inline const char* const kNamePlate = "image/ui/nameplate.png";           // 200x26
inline const char* const kBank = "image/ui/bank.png";                     // 41x37, the bank as buyer
inline const char* const kSellGlyph = "image/ui/sell.png";                // 24x24
inline const char* const kBankruptGlyph = "image/ui/bankrupt.png";        // 24x24
inline const char* const kSaveGlyph = "image/ui/save.png";                // 24x24
inline const char* const kOpenGlyph = "image/ui/open.png";                // 24x24
inline const char* const kDeleteGlyph = "image/ui/delete.png";            // 24x24
inline const char* const kWarning = "image/ui/warning.png";               // 38x41
inline const char* const kGoodNews = "image/ui/good_news.png";            // 38x41, good news
inline const char* const kQuestion = "image/ui/question.png";             // 38x41
inline const char* const kHelpContents = "image/ui/help_contents.png";    // 177x31, "차례"
inline const char* const kHelpTitle = "image/ui/help_title.png";          // 632x31, "도움말 내용"
inline const char* const kHelpGoal = "image/ui/help_goal.jpg";            // 618x274
inline const char* const kAppIcon = "image/ui/icon.png";                  // 64x64 window icon

}  // namespace zelvanta::pictures
