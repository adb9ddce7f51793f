/*
 * Picks the computers' notable moves out of the game's events and has them spoken. Tell uses the
 * event only to decide whether to speak; the words come from the record's last line, which
 * NewsLine strips of its mark.
 */
#include "flow/view/ComputerNews.h"

#include "platform/view/Accessibility.h"

namespace zelvanta {
namespace {

bool IsNews(EventKind kind) {
  switch (kind) {
    case EventKind::kBuy:
    case EventKind::kBuild:
    case EventKind::kRent:
    case EventKind::kRentByTicket:
    case EventKind::kSale:
    case EventKind::kBankrupt:
      return true;
    default:
      return false;
  }
}

}  // namespace

ComputerNews::ComputerNews(QWidget* window) : announcer_(new Announcer(window)) {
  announcer_->setObjectName("newsAnnouncer");
}

void ComputerNews::Tell(const GameState& s, const GameRecord& record, const GameEvent& e) {
  // IsPlayer has to pass before the number indexes playerType, and an empty record would make
  // size() - 1 wrap around.
  if (!IsNews(e.kind) || !IsPlayer(e.player) || s.playerType[e.player] != kComputer || record.size() == 0) return;
  announcer_->SayAgain(NewsLine(record.Line(record.size() - 1)));
}

QString NewsLine(const std::string& recordLine) {
  const QString line = QString::fromStdString(recordLine);
  if (!line.startsWith('[')) return line;
  const qsizetype end = line.indexOf("] ");
  // A bracket that is never closed leaves the line whole.
  return end < 0 ? line : line.mid(end + 2);
}

}  // namespace zelvanta
