#include "flow/GameSignature.h"

#include <gtest/gtest.h>

namespace zelvanta {
namespace {

// The pinned way the game plays. When a rule changes on purpose, the new value
// goes here in the same commit, whose message says why; a refactor or a
// speed-up must leave it alone.
TEST(GameSignature, SeededGamesPlayAsPinned) {
  EXPECT_EQ(GameSignature(), 0xcfd0d0691dd50cbbULL) << std::hex << "signature now 0x" << GameSignature();
}

}  // namespace
}  // namespace zelvanta
