#pragma once
// The check of the loads against the curriculum.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

struct YuklamaFarqi {
    int sinf = 0;
    int fan = 0;
    int reja = 0;           // curriculum half-hours
    long long birlik = 0;   // load in units of 1/6 half-hour (see qoplanganBirliklar)
};

// Every class (`sinf` 0) or the one class, in class then subject table order, whose load
// in a subject differs from its curriculum value. Loads are added in exact units, so three
// thirds of a half-hour make one.
std::vector<YuklamaFarqi> yuklamaniTekshirish(const School& s, int sinf = 0);

struct TekshiruvMatni {
    bool mos = true;
    std::string xabar;                // the message when everything matches
    std::vector<std::string> satrlar; // the report's lines otherwise
};

// The texts of a check: the message, or the report with its heading. `ajratgich` is the
// decimal separator (the editions use the comma); a fraction is rounded to two decimals.
TekshiruvMatni tekshiruvMatni(const School& s, int sinf, const std::vector<YuklamaFarqi>& farqlar, char ajratgich);

}  // namespace zenkora
