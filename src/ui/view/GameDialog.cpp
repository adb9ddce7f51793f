/*
 * Binds a dialog to its context by reference, so the game, settings, random source, cues and host
 * must outlive it.
 */
#include "ui/view/GameDialog.h"

#include "platform/view/PictureFiles.h"

namespace zelvanta {

GameDialog::GameDialog(const DialogContext& context)
    : QDialog(context.parent),
      state_(context.state),
      settings_(context.settings),
      random_(context.random),
      cues_(context.cues),
      host_(context.host),
      pictures_(new PicturesOnFirstShow(this, context.settings.appDir)) {}

}  // namespace zelvanta
