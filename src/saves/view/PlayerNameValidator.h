#pragma once

#include <QValidator>

#include "saves/PlayerName.h"

namespace zelvanta {

// Accepts only names that a saved game can hold exactly.
class PlayerNameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return IsAcceptablePlayerName(input.toStdString()) ? Acceptable : Invalid;
  }
};

}  // namespace zelvanta
