#pragma once
// What the lesson editor shows as the user picks: the teachers offered for a subject, the
// weekly hours the curriculum gives a class, a teacher's own room, and a stored lesson as
// the editor's contents.
#include <string>
#include <string_view>
#include <vector>

#include "engine/load/lesson_editor.h"
#include "engine/school/school.h"

namespace zenkora {

// The teacher list for subject `fan`: first the teachers whose main subject it is, in the
// order of `qatorTartibi` (the teacher names as the lists page shows them), then "-", then
// every other teacher in table order. The document's working marks (`belgi`) are left as
// they were read: building a list changes nothing that is saved.
std::vector<std::string> fanUstozlari(const School& s, std::string_view fan, const std::vector<std::string>& qatorTartibi);

// Whether a teacher bears the vacancy name of either edition.
bool vakantBormi(const School& s);

// The hours-list position of what the curriculum gives class `sinf` in subject `fan`
// (0 when the cell is empty or either name is unknown).
int rejaSoatBandi(const School& s, std::string_view sinf, std::string_view fan);

// The name of the own room of the teacher named `ustoz`; empty when none is set.
std::string ustozXonasi(const School& s, std::string_view ustoz);

// Stored lesson `dars` as the editor shows it for change; the forbidden subject is empty
// when none is set, the pairing and position are in the edition's words when either
// edition knows them. An unknown number gives empty contents.
DarsLoyihasi darsLoyihasi(const School& s, int dars);

}  // namespace zenkora
