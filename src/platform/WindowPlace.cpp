#include "platform/WindowPlace.h"

#include <algorithm>
#include <charconv>

namespace zelvanta {
namespace {

std::optional<int> Whole(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string WindowPlaceText(Place place) { return std::to_string(place.x) + "," + std::to_string(place.y); }

std::optional<Place> ParseWindowPlace(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = Whole(text.substr(0, comma));
  const auto y = Whole(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Place{*x, *y};
}

std::optional<Place> PlaceOnScreens(Place kept, int width, int height, const std::vector<Area>& screens) {
  for (const Area& a : screens) {
    const bool holds = kept.x >= a.x && kept.y >= a.y && kept.x - a.x < a.width && kept.y - a.y < a.height;
    if (!holds) continue;
    // Moved in from the right and bottom edges; a window larger than the
    // screen keeps its top-left corner (and title bar) on it.
    return Place{std::max(a.x, std::min(kept.x, a.x + a.width - width)),
                 std::max(a.y, std::min(kept.y, a.y + a.height - height))};
  }
  return std::nullopt;
}

}  // namespace zelvanta
