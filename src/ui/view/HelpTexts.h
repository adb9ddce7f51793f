#pragma once

#include <string>
#include <vector>

namespace zelvanta {

constexpr int kHelpTopics = 9;     // topic buttons; the ninth is hidden
constexpr int kHelpPages = 10;     // notebook pages "Help1".."Help10"
constexpr int kHelpTextPages = 8;  // pages with a rule text
// The page of keys, after the topics; its button takes the hidden ninth
// topic's place.
constexpr int kKeysTopic = kHelpTopics + 1;

// Caption of topic button 1..9.
const char* HelpTopicCaption(int topic);

// The rule text of page 0..7, one entry per memo line, broken exactly where
// the memo shows the break.
const std::vector<std::string>& HelpPageLines(int page);

// The same lines joined for the memo.
std::string HelpPageText(int page);

// Every key of the game, one paragraph per line.
const std::vector<std::string>& KeyboardHelpLines();

}  // namespace zelvanta
