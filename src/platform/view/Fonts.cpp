/*
 * Registers the families Qt falls back to when a font named here is missing.
 */
#include "platform/view/Fonts.h"

#include <QFont>

namespace zelvanta {

void InstallFontSubstitutes() {
  QFont::insertSubstitution("굴림체", "NanumGothicCoding");
  QFont::insertSubstitution("굴림", "NanumGothic");
  QFont::insertSubstitution("MS Sans Serif", "NanumGothic");
}

}  // namespace zelvanta
