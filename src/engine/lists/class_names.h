#pragma once
// Class names are made of a grade 1..9 and one of the edition's 15 letters: "5-A".
#include <string>
#include <string_view>

#include "texts/texts.h"

namespace zenkora {

inline constexpr int sinfDarajalari = 9;
inline constexpr int sinfHarflariSoni = 15;

// The name of grade `daraja` (1..9) and letter `harf` (1..15); empty outside them.
std::string sinfNomi(const Texts& tx, int daraja, int harf);

// The grade and letter of a class name, written with this edition's letters or with the
// other edition's letter in the same place; false when the name is not of that form.
bool sinfKatagi(const Texts& tx, std::string_view nomi, int& daraja, int& harf);

}  // namespace zenkora
