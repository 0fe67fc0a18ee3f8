#pragma once
// Texts that the main window's lists show for the school's records, computed from the
// tables for the reports that print them. The lists page and the loads page show the same
// texts; these routines are the ones to share with them.
#include <string>
#include <vector>

#include "engine/reports/report_request.h"
#include "engine/school/school.h"

namespace zenkora {

// The four day columns of teacher t in the teacher list: days off in the odd and the even
// week, methodical days (short day names joined by ","), and "+" or "-" for gaps allowed.
struct UstozKunlari {
    std::string toqKelmaydi, juftKelmaydi, uslubiy, bushjoy;
};
UstozKunlari ustozKunlari(const School& s, int ustoz);

// The load statement of teacher `ustoz` for `xaftalar` teaching weeks as the loads page
// shows it, in the report's row form.
YuklamaVaraqasi yuklamaVaraqasi(const School& s, int ustoz, int xaftalar, const std::vector<int>& sinfTartibi);

}  // namespace zenkora
