#include "platform/Cp949.h"

#include <iconv.h>

#include <cerrno>

namespace zelvanta {
namespace {

// One open converter per direction and thread: opening one costs far more
// than a conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::optional<std::string> operator()(const std::string& in) {
    if (!Ok()) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string out;
    char buffer[4096];
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, sizeof buffer - outLeft);
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) return std::nullopt;
    }
    return out;
  }

 private:
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> Utf8ToCp949(const std::string& utf8) {
  thread_local Converter toCp949("CP949", "UTF-8");
  return toCp949(utf8);
}

std::optional<std::string> Cp949ToUtf8(const std::string& cp949) {
  thread_local Converter toUtf8("UTF-8", "CP949");
  return toUtf8(cp949);
}

}  // namespace zelvanta
