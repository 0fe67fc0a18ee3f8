#pragma once
// The curriculum: weekly half-hours of every subject in every class (`fantype.uquvreja`),
// its grid texts and totals, editing a cell, clearing, copying a class's hours and the
// update from the state standard.
#include <string>
#include <vector>

#include "engine/school/school.h"

namespace zenkora {

// The curriculum value of a subject in a class as the grid counts it: a value the hours
// list does not hold counts 0.
int rejaQiymati(const School& s, int fan, int sinf);

// The grid's class columns and subject rows, filled: the rows and columns come in the
// order of `fanlar` and `sinflar` (index 0 = a row or column bound to no record: empty
// cells, counting 0).
struct RejaJadvali {
    std::vector<std::vector<std::string>> kataklar;  // [row][column]: " 0,5" .. " 15" or empty
    std::vector<long long> qatorJami;                // per row, half-hours
    std::vector<long long> ustunJami;                // per column
    long long jami = 0;
};
RejaJadvali rejaJadvali(const School& s, const std::vector<int>& fanlar, const std::vector<int>& sinflar);

// The in-place edit: stores `qiymat` half-hours (one the hours list holds) for the subject
// in the class. Sets `uzgardi` when the value changes. False, changing nothing, for a bad
// subject, class or value.
bool rejaniYozish(School& s, int fan, int sinf, int qiymat);
// Puts back the value the record held before an in-place edit: any value the document held,
// one the hours list cannot show included. Sets `uzgardi` when the value changes. False,
// changing nothing, for a bad subject or class.
bool rejaniQaytarish(School& s, int fan, int sinf, uint8_t qiymat);

// Clears every curriculum value of subjects 1..fansoni in classes 1..sinfsoni; sets `uzgardi`.
void rejaniTozalash(School& s);

// Gives each target class the curriculum values of the source (targets equal to the source
// or outside the table are skipped). Sets `uzgardi`.
void soatlarniNusxalash(School& s, int manba, const std::vector<int>& maqsadlar);

// The grade of a class name: its first character as a digit 0..9, or -1.
int sinfDarajasi(const std::string& nomi);

// The update from the state standard: every class of grade 1..9 takes, in every subject,
// the state-standard value of its grade. Sets `uzgardi` and `rejauzgardi`.
void rejaniDtsdanYangilash(School& s);

// Stores one cell of the state-standard editor: the empty text stores 0, an hour text its
// value, any other text leaves the value. Sets `uzgardi` when the value changes. False for
// a bad subject or grade.
bool dtsniSaqlash(School& s, int fan, int daraja, const std::string& matn);

// A total of the state-standard editor: `bosh` spaces, then whole hours and ",5" for an odd
// count; zero is written as "0".
std::string dtsJamiMatni(long long yarim, int bosh);

}  // namespace zenkora
