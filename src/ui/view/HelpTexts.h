#pragma once

#include <string>
#include <vector>

namespace zelvanta {

// The help window's topics, numbered as its buttons and menu items are.
enum HelpTopic : int {
  kNoTopic = 0,  // the page shown last
  kAimTopic = 1,
  kLandTopic = 2,
  kShipsTopic = 3,
  kBuildingTopic = 4,
  kEarthAndMoonTopic = 5,
  kDuesTopic = 6,
  kStationTopic = 7,
  kSaleTopic = 8,
  kCashTopic = 9,  // its button is hidden
  // The page of keys, after the topics; its button takes the hidden ninth
  // topic's place.
  kKeysTopic = 10,
};

constexpr int kHelpTopics = kCashTopic;  // topic buttons
constexpr int kHelpPages = 10;           // notebook pages "Help1".."Help10"
constexpr int kHelpTextPages = 8;        // pages with a rule text

// Caption of topic button 1..9.
const char* HelpTopicCaption(HelpTopic topic);

// The rule text of page 0..7, one entry per memo line, broken exactly where
// the memo shows the break.
const std::vector<std::string>& HelpPageLines(int page);

// The same lines joined for the memo.
std::string HelpPageText(int page);

// Every key of the game, one paragraph per line.
const std::vector<std::string>& KeyboardHelpLines();

}  // namespace zelvanta
