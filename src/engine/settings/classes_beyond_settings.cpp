/*
 * Finds the classes that a smaller shift count or a smaller per-shift lesson count would leave
 * outside the new settings, and turns that finding into a message for the user. Only a decrease is
 * checked, so an equal or larger value leaves its list empty.
 */
#include "engine/settings/classes_beyond_settings.h"

#include <algorithm>

#include "engine/document/document_format.h"

namespace zenkora {

SozlamadanTashqari sozlamadanTashqariSinflar(const School& s, const Sozlamalar& eski, const Sozlamalar& yangi) {
    SozlamadanTashqari t;
    const bool kamNavbat = yangi.navbatsoni < eski.navbatsoni;
    const bool kamDars = yangi.navbatdarslar < eski.navbatdarslar;
    if (kamNavbat) t.navbatsoni = yangi.navbatsoni;
    if (kamDars) t.navbatdarslar = yangi.navbatdarslar;
    for (int c = 1; c <= std::min<int>(s.sinfsoni, maxSinf); ++c) {
        const sinftype& k = s.sinfbaza[c];
        if (kamNavbat && k.navbat > yangi.navbatsoni) t.navbati.push_back(c);
        // A class is out of range when either its daily minimum or its daily maximum exceeds the
        // new lesson count. For example, a class with minimum 5 and maximum 7 is listed against a
        // new count of 6.
        if (kamDars && std::max(k.kunlikmin, k.kunlikmax) > yangi.navbatdarslar) t.darslari.push_back(c);
    }
    return t;
}

namespace {

// The classes' names, ten to a line, so that a long list stays within the screen.
std::string nomlar(const School& s, const std::vector<int>& sinflar) {
    std::string r;
    for (std::size_t i = 0; i < sinflar.size(); ++i) {
        // Before every tenth name the separator carries a line break, so names 0..9 share the
        // first line.
        if (i > 0) r += i % 10 == 0 ? ",\n\r" : ", ";
        r += s.sinfbaza[sinflar[i]].nomi;
    }
    return r;
}

}  // namespace

std::string sozlamadanTashqariXabari(const School& s, const SozlamadanTashqari& t) {
    if (t.bush()) return {};
    const SettingsTexts& tx = s.tx().settings;
    std::string r;
    auto qism = [&](const std::string& sarlavha, int son, const std::vector<int>& sinflar) {
        if (sinflar.empty()) return;
        r += xabarTuzish(sarlavha, std::to_string(son)) + "\n\r" + nomlar(s, sinflar) + "\n\r\n\r";
    };
    qism(tx.navbatiTashqari, t.navbatsoni, t.navbati);
    qism(tx.darslariTashqari, t.navbatdarslar, t.darslari);
    return r + tx.tashqariOxiri;
}

}  // namespace zenkora
