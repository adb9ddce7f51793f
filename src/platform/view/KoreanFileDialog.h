#pragma once

#include <QString>

class QWidget;

namespace zelvanta {

// Asks where to save a file, in Qt's own file dialog rather than the
// desktop's, so that every text in it is Korean whatever the desktop's
// language: the file sizes, kinds and times of its list as well. Returns the
// chosen path, or an empty text when the player cancelled.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters);

}  // namespace zelvanta
