/*
 * Moves the print wizard between its six pages as a pure state machine. Each call takes a
 * UstaHolati by value and returns the next state with the page and button flags updated. olga
 * handles Next and ortga handles Back; both branch on the print mode and on nima, and room
 * timetables skip the layout page. tanlanganlar turns the names chosen on page 3 into table
 * indexes.
 */
#include "engine/reports/print_wizard.h"

#include "engine/reports/report_request.h"

namespace zenkora {

namespace {

bool xonalarmi(const UstaHolati& h) { return h.chopturi == chop::xonaJadvali; }

// After the entities are known: the layout page, or the options page for rooms, which
// have one layout only.
void tanlovdanKeyin(UstaHolati& h) {
    if (xonalarmi(h)) {
        // Rooms skip page 2, and their layout is fixed at 1.
        h.sahifa = 4;
        h.kurinish = 1;
    } else {
        h.sahifa = 2;
    }
}

}  // namespace

UstaHolati ustaBoshi(int chopturi) {
    UstaHolati h;
    h.chopturi = chopturi;
    // Timetable reports start on page 1; list reports start on page 5, the colours.
    h.sahifa = jadvalHisobotimi(chopturi) ? 1 : 5;
    return h;
}

UstaHolati olga(UstaHolati h, bool tanlanganBor, bool* ogohlantirish) {
    if (ogohlantirish) *ogohlantirish = false;
    h.orqaga = true;
    switch (h.sahifa) {
        case 1:
            // All goes to layout, or to options for rooms; several goes to the choice page; the
            // one shown goes straight to options with layout 1.
            if (h.nima == 0) {
                tanlovdanKeyin(h);
            } else if (h.nima == 1) {
                h.sahifa = 3;
            } else {
                h.sahifa = 4;
                h.kurinish = 1;
            }
            break;
        case 2: h.sahifa = 4; break;
        case 3:
            if (tanlanganBor)
                tanlovdanKeyin(h);
            else if (ogohlantirish)
                *ogohlantirish = true;
            break;
        case 4: h.sahifa = 5; break;
        case 5:
            h.sahifa = 6;
            // On the format page, Print replaces Next.
            h.chop = true;
            h.keyingi = false;
            break;
        default: break;
    }
    return h;
}

UstaHolati ortga(UstaHolati h) {
    h.keyingi = true;
    h.chop = false;
    const bool jadval = jadvalHisobotimi(h.chopturi);
    if (h.sahifa == 6) {
        h.sahifa = 5;
        if (!jadval) h.orqaga = false;  // the colour page is a list report's first
        return h;
    }
    // A list report has only pages 5 and 6, so Back anywhere else changes only the buttons.
    if (!jadval) return h;
    switch (h.sahifa) {
        case 5: h.sahifa = 4; break;
        // Back from options retraces the way Next came: rooms return via the choice page or page
        // 1, others via page 1 when the one shown was printed, otherwise via layout.
        case 4:
            if (xonalarmi(h))
                h.sahifa = h.nima == 1 ? 3 : 1;
            else
                h.sahifa = h.nima == 2 ? 1 : 2;
            break;
        case 3: h.sahifa = 1; break;
        case 2: h.sahifa = h.nima == 1 ? 3 : 1; break;
        default: break;
    }
    if (h.sahifa == 1) h.orqaga = false;
    return h;
}

std::vector<int> tanlanganlar(const School& s, int chopturi, const std::vector<std::string>& nomlar) {
    std::vector<int> out;
    for (const std::string& nom : nomlar) {
        int topildi = 0;
        if (chopturi == chop::sinfJadvali) {
            // Each name takes the first record with exactly that name, unlike the highest-index
            // rule of the name lookups; other modes find nothing.
            for (int i = 1; i <= s.sinfsoni && !topildi; ++i)
                if (s.sinfbaza[static_cast<std::size_t>(i)].nomi == nom) topildi = i;
        } else if (chopturi == chop::ustozJadvali) {
            for (int i = 1; i <= s.ustozsoni && !topildi; ++i)
                if (s.ustozbaza[static_cast<std::size_t>(i)].familiya == nom) topildi = i;
        } else if (chopturi == chop::xonaJadvali) {
            for (int i = 1; i <= s.xonasoni && !topildi; ++i)
                if (s.xonabaza[static_cast<std::size_t>(i)].nomi == nom) topildi = i;
        }
        if (topildi) out.push_back(topildi);
    }
    return out;
}

std::string tanlanmadiMatni(const ReportsTexts& t, const std::string& sahifa) {
    return sahifa + t.tanlanmadi.oldi + sahifa + t.tanlanmadi.keyin;
}

}  // namespace zenkora
