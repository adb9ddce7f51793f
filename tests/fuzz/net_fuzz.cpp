// Messages from across the network, read by a hosting game and by a joiner.
// Whatever the bytes, reading never crashes; no bytes are a message of both
// sides; a message read is written again as bytes that read back the same.

#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "net/Protocol.h"
#include "support/SameMessage.h"

namespace {

using namespace zelvanta::net;

// True when the bytes read as a message of this side.
template <class Message, class Decode>
bool ReadsBack(const QByteArray& bytes, Decode decode) {
  const auto decoded = decode(bytes);
  const auto* message = std::get_if<Message>(&decoded);
  if (!message) {
    FUZZ_CHECK(!std::get<DecodeError>(decoded).reason.empty());
    return false;
  }
  const QByteArray again = Encode(*message);
  const auto redecoded = decode(again);
  const auto* same = std::get_if<Message>(&redecoded);
  FUZZ_CHECK(same != nullptr);
  FUZZ_CHECK(*same == *message);
  FUZZ_CHECK(Encode(*same) == again);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const bool fromJoiner = ReadsBack<ClientMessage>(bytes, DecodeClientMessage);
  const bool fromHost = ReadsBack<HostMessage>(bytes, DecodeHostMessage);
  FUZZ_CHECK(!(fromJoiner && fromHost));
  return 0;
}
