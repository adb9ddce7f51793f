#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvanta {

// Where the main window stood at the last exit, kept as one value of the
// settings ("WindowPos" in [Main]: "x,y" of the frame's top-left corner, in
// logical pixels of the desktop).
inline constexpr char kWindowPlaceKey[] = "WindowPos";

struct Place {
  int x = 0;
  int y = 0;
  bool operator==(const Place&) const = default;
};

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

std::string WindowPlaceText(Place place);
// nullopt for anything but two whole numbers parted by a comma.
std::optional<Place> ParseWindowPlace(std::string_view text);

// Where a window of that frame size goes when it stood at `kept`: on the
// screen (its free area) that holds the kept corner, moved in as far as it
// sticks out; nullopt when no screen holds it any more (a screen unplugged,
// a smaller desktop), so that the desktop places the window itself.
std::optional<Place> PlaceOnScreens(Place kept, int width, int height, const std::vector<Area>& screens);

}  // namespace zelvanta
