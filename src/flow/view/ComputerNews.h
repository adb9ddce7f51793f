#pragma once

#include <QString>

#include "effects/GameEvent.h"
#include "flow/GameRecord.h"
#include "model/GameState.h"

class QWidget;

namespace zelvanta {

class Announcer;

// Tells a screen reader what the computers do as they do it: every purchase,
// building, rent, sale and bankruptcy of a computer player, in the words of
// the game's record. A person hears their own in the landing and sale
// dialogs.
class ComputerNews {
 public:
  // Speaks through an announcer of its own inside window.
  explicit ComputerNews(QWidget* window);

  // e: the event the record has just stored as its last line.
  void Tell(const GameState& s, const GameRecord& record, const GameEvent& e);

 private:
  Announcer* announcer_;
};

// The line of the record without its turn mark: "가람: 수성 권리증서를 24만원에 구입".
QString NewsLine(const std::string& recordLine);

}  // namespace zelvanta
