/*
 * Splits, checks and joins the comma-separated names of reference editor boxes, and matches stored
 * texts back to pick-list items. Lengths are counted with charCount, in characters rather than
 * bytes.
 */
#include "engine/lists/names.h"

#include "engine/school/fixed_text.h"

namespace zenkora {

std::vector<std::string> nomlarniAjratish(std::string_view matn) {
    std::vector<std::string> nomlar;
    std::string nom;
    for (char c : matn) {
        if (c == ',') {
            if (!nom.empty()) nomlar.push_back(nom);
            nom.clear();
        } else if (c != ' ' || !nom.empty()) {
            nom += c;
        }
    }
    if (!nom.empty()) nomlar.push_back(nom);
    return nomlar;
}

std::string sigmaydiganNom(std::string_view matn, std::size_t sigim, bool bitta) {
    // With `bitta`, the whole text, commas included, is measured as one name.
    if (bitta) return charCount(matn) > sigim ? std::string(matn) : std::string();
    for (const std::string& nom : nomlarniAjratish(matn))
        if (charCount(nom) > sigim) return nom;
    return {};
}

bool bushmi(std::string_view matn) { return matn.find_first_not_of(' ') == std::string_view::npos; }

int tanlovIndeksi(const std::vector<std::string>& elementlar, std::string_view saqlangan, std::size_t eskiSigim) {
    for (std::size_t i = 0; i < elementlar.size(); ++i)
        if (elementlar[i] == saqlangan) return static_cast<int>(i);
    // The cut match is tried only when the stored text is exactly eskiSigim characters long. An
    // item then matches if it is longer than that and fitText cuts it to the stored text.
    if (charCount(saqlangan) != eskiSigim) return -1;
    for (std::size_t i = 0; i < elementlar.size(); ++i)
        if (charCount(elementlar[i]) > eskiSigim && fitText(elementlar[i], eskiSigim) == saqlangan)
            return static_cast<int>(i);
    return -1;
}

bool nomBelgisiMumkin(std::string_view matn, std::string_view belgi, bool vergulsiz, bool nuqtaMumkin) {
    // Anything other than a single byte, such as a multi-byte character, is always taken.
    if (belgi.size() != 1) return true;
    const char c = belgi[0];
    const char oxirgi = matn.empty() ? '\0' : matn.back();
    if (c == ' ' && (matn.empty() || oxirgi == ' ')) return false;
    if (c == ',' && (matn.empty() || oxirgi == ',' || oxirgi == ' ' || vergulsiz)) return false;
    if (c == '.' && !nuqtaMumkin) return false;
    return std::string_view("/\\?<>#").find(c) == std::string_view::npos;
}

std::string ruyxatniQushish(std::string_view qutiMatni, const std::vector<std::string>& qatorlar, std::string* birinchi) {
    std::string quti(qutiMatni);
    if (qatorlar.empty()) return quti;
    if (!quti.empty() && quti.back() != ',') quti += ", ";
    bool boshi = true;
    for (const std::string& q : qatorlar) {
        // `boshi` turns false after the first line even when that line is skipped, so `birinchi`
        // is written only when the very first line is taken.
        const bool bush = q.empty() || q == " " || q == "  ";
        if (!bush) {
            if (!boshi) quti += ", ";
            quti += q;
            if (boshi && birinchi) *birinchi = q;
        }
        boshi = false;
    }
    return quti;
}

}  // namespace zenkora
