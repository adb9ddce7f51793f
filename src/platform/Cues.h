#pragma once

#include <array>
#include <string_view>

namespace zelvanta {

// The game's sound cues. Each is a spoken word or a short sound whose file is
// wav/<word>.wav in the program's folder; assets/sound/cues.txt lists the same
// words for the generator that makes the files.
enum class Cue {
  kFanfare,         // a game starts, is restored or is won
  kEnterNames,      // the new-game dialog opens
  kStep,            // one walked square
  kRefused,         // a roll is refused
  kChildrenLaugh,   // three doubles
  kHumming,         // leaving the black hole
  kSigh,            // staying in the black hole
  kBackAtStart,     // landing on the start square
  kWellDone,        // go to start, paying with the rent ticket
  kScream,          // the black hole
  kOops,            // the space station, a card into the black hole
  kHooray,          // a free rent, a card that sends to the start
  kThankYou,        // a fee paid
  kGoodBuy,         // a deed bought
  kExcellent,       // a base built
  kApplause,        // a hotel built
  kBowling,         // the collision card
  kHello,           // the card picker opens
  kDing,            // a click in a dialog
  kWelcome,         // the sale dialog opens
  kThanks,          // the sale dialog closes
  kSeeHelp,         // the help window opens
  kGoodbye,         // a dialog or the program closes
  kSeeYouNextTime,  // the program closes
};

// The word, and so the file name, of every cue, in the order above.
inline constexpr std::array<std::string_view, 24> kCueWords = {
    "경쾌한연주소리", "이름을입력하세요", "이동",         "띠이이잉",   "어린이웃음", "룰루룰루루", "꺼이",
    "수고하였습니다", "수고했어요",       "비명소리",     "아이고",     "야호",       "고맙습니다", "잘했습니다",
    "훌륭합니다",     "박수소리",         "볼링하는소리", "안녕하세요", "띵",         "반갑습니다", "감사합니다",
    "도움말을보세요", "안녕히계세요",     "다음에만나요",
};

inline std::string_view CueWord(Cue cue) { return kCueWords[static_cast<size_t>(cue)]; }

// How a cue is used: most are opened and played at once; a walk opens the step
// sound once, plays it again at every square and closes it at the end.
enum class CueStep { kOpenAndPlay, kOpen, kReplay, kClose };

}  // namespace zelvanta
