#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace zelvanta {

// The port the game listens on unless the player chooses another.
constexpr quint16 kDefaultPort = 40404;

struct HostChoice {
  quint16 port = kDefaultPort;
  QString code;
};
// 파일 → 네트워크 게임 → 게임 열기: the port to listen on, and the join code
// made for this game. Nothing when the player cancels.
std::optional<HostChoice> AskWhereToHost(QWidget* parent);

// What to give the players who are to join: this computer's addresses, the
// port and the code, with a word on playing safely beyond the local network.
void TellHowToJoin(QWidget* parent, const std::string& appDir, quint16 port, const QString& code);

struct JoinChoice {
  QString host;
  quint16 port = kDefaultPort;
  QString code;
  QString name;
};
// 파일 → 네트워크 게임 → 게임 참가: the host's address and port, the code and
// the player's name. Nothing when the player cancels.
std::optional<JoinChoice> AskWhatToJoin(QWidget* parent);

}  // namespace zelvanta
