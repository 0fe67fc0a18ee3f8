/*
 * Keeps the teacher table. It adds teachers from a comma-separated list, reads a teacher's stored
 * settings into an UstozMalumot for the editor, writes them back, lists the placements an edit
 * would take out, and adds the vacancy teacher. yozish and ustozSozlamalari write and read the
 * same fields, so OK with nothing touched stores what the editor opened with. ustozTasiri only
 * reads the school: it builds an OzgarishRuyxati and removes nothing itself. Names are cut to
 * their field before the case-insensitive duplicate test in every path that adds or renames.
 */
#include "engine/lists/teachers.h"

#include <algorithm>

#include "engine/grid/cells.h"
#include "engine/lists/names.h"
#include "engine/school/edition_words.h"
#include "engine/school/field_ranges.h"
#include "engine/school/fixed_text.h"
#include "engine/school/name_compare.h"

namespace zenkora {

namespace {

void yozish(ustoztype& u, const std::string& nomi, const UstozMalumot& m, const School& s) {
    u.familiya = nomi;
    u.lavozimi = keptText(m.lavozimi, cap::lavozimi, u.lavozimi);
    // Subject and room numbers outside the current tables are stored as 0.
    u.asosiyfan = static_cast<uint8_t>(m.asosiyfan >= 1 && m.asosiyfan <= s.fansoni ? m.asosiyfan : 0);
    u.asosiyxona = static_cast<uint8_t>(m.asosiyxona >= 1 && m.asosiyxona <= s.xonasoni ? m.asosiyxona : 0);
    u.bushjoy = m.bushjoy ? 1 : 0;
    // Working time is copied for every one of the kunlar days, but methodical days only up to
    // ishKunlari.
    for (int kun = 1; kun <= kunlar; ++kun) {
        if (kun <= ishKunlari) u.jadval[kun].uslubiykun = m.uslubiykun[kun] ? 1 : 0;
        for (int soat = 1; soat <= soatlar; ++soat) {
            u.jadval[kun].soatlar[soat].toqish = m.ish.toq[kun][soat] ? 1 : 0;
            u.jadval[kun].soatlar[soat].juftish = m.ish.juft[kun][soat] ? 1 : 0;
        }
    }
    u.manzil = keptText(m.manzil, cap::manzil, u.manzil);
    u.uyraqami = keptText(m.uyraqami, cap::uyraqami, u.uyraqami);
    u.jinsi = keptText(m.jinsi, cap::jinsi, u.jinsi);
    u.tugilgansana = m.tugilgansana;
    u.millati = keptText(m.millati, cap::millati, u.millati);
    u.malumoti = keptText(m.malumoti, cap::malumoti, u.malumoti);
    u.uquvyurti = keptText(m.uquvyurti, cap::uquvyurti, u.uquvyurti);
    u.tamomlaganyili = keptText(m.tamomlaganyili, cap::tamomlaganyili, u.tamomlaganyili);
    u.ishstaji = static_cast<uint8_t>(baytOraligi.chegarala(m.ishstaji));
    u.uytelefon = keptText(m.uytelefon, cap::uytelefon, u.uytelefon);
    u.qultelefon = keptText(m.qultelefon, cap::qultelefon, u.qultelefon);
    u.elektronquti = keptText(m.elektronquti, cap::elektronquti, u.elektronquti);
    u.tavsif = m.tavsif;
}

// Cuts the name, tests it against every teacher, takes a new slot, resets it and writes m into it.
// A full table gives tuldi with index 0.
NomNatijasi bittaQushish(School& s, const std::string& butun, const UstozMalumot& m) {
    const std::string nomi = fitText(butun, cap::ustozFamiliya);
    if (ustozTakrori(s, nomi)) return {nomi, NomHolati::takror, 0};
    const int t = s.yangiUstoz();
    if (t == 0) return {nomi, NomHolati::tuldi, 0};
    s.ustozbaza[t] = ustoztype{};
    yozish(s.ustozbaza[t], nomi, m, s);
    s.uzgardi = 1;
    return {nomi, NomHolati::qushildi, t};
}

}  // namespace

int ustozTakrori(const School& s, std::string_view nomi, int tashqari) {
    for (int t = 1; t <= s.ustozsoni; ++t)
        if (t != tashqari && matnbirxil(s.ustozbaza[t].familiya, nomi)) return t;
    return 0;
}

std::vector<NomNatijasi> ustozlarniQushish(School& s, std::string_view matn, const UstozMalumot& m) {
    std::vector<NomNatijasi> natija;
    for (const std::string& nomi : nomlarniAjratish(matn)) {
        natija.push_back(bittaQushish(s, nomi, m));
        // A full table ends the pass, and the names after it are not reported.
        if (natija.back().holat == NomHolati::tuldi) break;
    }
    return natija;
}

// An unknown teacher gives a default UstozMalumot.
UstozMalumot ustozSozlamalari(const School& s, int t) {
    const ustoztype* u = ustozi(s, t);
    if (!u) return {};
    UstozMalumot m;
    m.lavozimi = u->lavozimi;
    m.asosiyfan = u->asosiyfan;
    m.asosiyxona = u->asosiyxona;
    m.bushjoy = u->bushjoy != 0;
    for (int kun = 1; kun <= kunlar; ++kun) {
        if (kun <= ishKunlari) m.uslubiykun[kun] = u->jadval[kun].uslubiykun != 0;
        for (int soat = 1; soat <= soatlar; ++soat) {
            m.ish.toq[kun][soat] = u->jadval[kun].soatlar[soat].toqish != 0;
            m.ish.juft[kun][soat] = u->jadval[kun].soatlar[soat].juftish != 0;
        }
    }
    m.manzil = u->manzil;
    m.uyraqami = u->uyraqami;
    m.jinsi = u->jinsi;
    m.tugilgansana = u->tugilgansana;
    m.millati = u->millati;
    m.malumoti = u->malumoti;
    m.uquvyurti = u->uquvyurti;
    m.tamomlaganyili = u->tamomlaganyili;
    m.ishstaji = u->ishstaji;
    m.uytelefon = u->uytelefon;
    m.qultelefon = u->qultelefon;
    m.elektronquti = u->elektronquti;
    m.tavsif = u->tavsif;
    return m;
}

OzgarishRuyxati ustozTasiri(const School& s, int t, const UstozMalumot& m) {
    // The old settings are read from the stored teacher, so only what m changes against them is
    // listed.
    return ustozTasiri(s, t, ustozSozlamalari(s, t), m);
}

// A teacher who already keeps a lesson in his closed time or on his methodical day keeps
// it through an OK that changes neither: only what this edit closes or sets is weighed.
OzgarishRuyxati ustozTasiri(const School& s, int t, const UstozMalumot& oldin, const UstozMalumot& m) {
    OzgarishRuyxati r;
    const ustoztype* u = ustozi(s, t);
    if (!u) return r;
    const Texts& tx = s.tx();
    // The first two lines are the heading and an empty line, so placement line i + 2 describes
    // removal entry i.
    r.qatorlar = {tx.lists.olibTashlanmoqda, ""};
    // Builds the line "day, period word, class, word, subject, room" and the removal entry in the
    // same step; the room part is added only when the room exists. A lesson that no longer exists
    // adds neither, and a group outside 1..maxGuruh gives an empty subject name.
    auto qator = [&](int L, int g, int kun, int soat, int xona, const std::string& soatSuzi) {
        const darstype* d = darsi(s, L);
        if (!d) return;
        std::string q = tx.kunnomlari[kun] + ", " + std::to_string(soat) + soatSuzi;
        q += (sinfi(s, d->sinf) ? s.sinfbaza[d->sinf].nomi : std::string()) + tx.lists.ustozSinf;
        const int f = g >= 1 && g <= maxGuruh ? d->guruhlar[g].fan : 0;
        q += f >= 1 && f <= s.fansoni ? s.fanbaza[f].nomi : std::string();
        if (xonasi(s, xona)) q += ", " + s.xonabaza[xona].nomi;
        r.qatorlar.push_back(q);
        r.olibtashlash.push_back({L, kun, soat, g});
        r.joylashuvlar = true;
    };
    for (int kun = 1; kun <= ishKunlari; ++kun)
        for (int soat = 1; soat <= soatlar; ++soat) {
            const soattype& k = u->jadval[kun].soatlar[soat];
            // Only a day that becomes methodical closes its periods in both halves. Otherwise a
            // half closes when it was working and no longer is: with oldin.ish.toq[2][3] true and
            // m.ish.toq[2][3] false, the odd half of day 2, period 3 is closed.
            const bool metod = m.uslubiykun[kun] && !oldin.uslubiykun[kun];
            const bool toqYopiq = metod || (oldin.ish.toq[kun][soat] && !m.ish.toq[kun][soat]);
            const bool juftYopiq = metod || (oldin.ish.juft[kun][soat] && !m.ish.juft[kun][soat]);
            // The same lesson and group in both halves is listed once, with the group of the odd
            // half, as soon as either half closes. Its removal takes the lesson out of every half
            // where it stands.
            if (k.toqdars != 0 && k.toqdars == k.juftdars && k.toqguruh == k.juftguruh) {
                if (toqYopiq || juftYopiq) qator(k.toqdars, k.toqguruh, kun, soat, k.toqxona, tx.lists.ustozIkkalaSoat);
                continue;
            }
            // Otherwise each half is judged and listed on its own, with its own lesson, group and
            // room.
            if (k.toqdars != 0 && toqYopiq) qator(k.toqdars, k.toqguruh, kun, soat, k.toqxona, tx.lists.ustozSoat);
            if (k.juftdars != 0 && juftYopiq) qator(k.juftdars, k.juftguruh, kun, soat, k.juftxona, tx.lists.ustozSoat);
        }
    return r;
}

// An unknown teacher is ignored. The name is passed to keptText together with the teacher's
// current name.
void ustozniSaqlash(School& s, int t, std::string_view nomi, const UstozMalumot& m) {
    if (!ustozi(s, t)) return;
    yozish(s.ustozbaza[t], keptText(nomi, cap::ustozFamiliya, s.ustozbaza[t].familiya), m, s);
    s.uzgardi = 1;
}

// uzgardi is set before anything else, so even a refused call marks the school as changed.
NomNatijasi vakantQushish(School& s) {
    s.uzgardi = 1;
    const Texts& tx = s.tx();
    // The other edition's vacancy teacher is this one's too: a second would split the lessons.
    if (const int v = vakantUstoz(s); v != 0 && !matnbirxil(s.ustozbaza[v].familiya, tx.words.vakant)) {
        // The existing teacher becomes vakantindeks, and nothing is added.
        s.vakantindeks = v;
        return {s.ustozbaza[v].familiya, NomHolati::takror, 0};
    }
    UstozMalumot m;
    // The defaults are full working time over the settings' working days, this edition's word for
    // male, the first education level when the list has one, and a phone prefix.
    m.ish = tuliqIshVaqti(s.sozlamalar.ishkuni);
    m.jinsi = tx.words.ustozErkak;
    m.malumoti = tx.lists.malumotlar.empty() ? std::string() : tx.lists.malumotlar.front();
    m.qultelefon = "+998";
    // When a teacher with this edition's vacancy name already exists, bittaQushish reports takror
    // and adds nothing.
    NomNatijasi n = bittaQushish(s, tx.words.vakant, m);
    // vakantindeks is looked up by name after the attempt, so it names the new teacher, the
    // existing one, or 0 when the table was full and none exists.
    s.vakantindeks = ustozTakrori(s, tx.words.vakant);
    return n;
}

}  // namespace zenkora
