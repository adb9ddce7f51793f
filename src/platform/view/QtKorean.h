#pragma once

class QTranslator;

namespace zelvanta {

// Qt's own texts in Korean: the buttons of message boxes, the context menus of
// text fields, the command line's usage text. Loads Debian's translation of
// Qt into translator and installs it in the running application; false when
// that translation is not installed. The translator must outlive its use.
bool InstallQtKorean(QTranslator& translator);

}  // namespace zelvanta
