#pragma once
// A small school for the report tests: two classes, three subjects, two rooms and three
// teachers, one of whose names holds the characters HTML reads as markup, with lessons
// placed every week, in one week half only, in two groups and in different lessons per
// half, and the school's attributes filled in; and the rows that the main window's lists
// would show for it.
#include "engine/grid/placement.h"
#include "engine/reports/report_request.h"
#include "grid_fixture.h"

namespace zenkora::test {

inline constexpr const char* belgiliNom = "Karimov <b>&\"'";

class HisobotMaktab : public GridMaktab {
public:
    explicit HisobotMaktab(Edition e = Edition::uz) : GridMaktab(e) {
        a5 = sinf("5-A", 26);
        b5 = sinf("5-Б", 24);
        sinfbaza[a5].navbat = 1;
        sinfbaza[a5].kunlikmin = 4;
        sinfbaza[a5].kunlikmax = 6;
        sinfbaza[b5].navbat = 2;
        sinfbaza[b5].kunlikmin = 3;
        sinfbaza[b5].kunlikmax = 7;
        mat = fan("Matematika");
        fiz = fan("Физика");
        ona = fan("Ona tili");
        fanbaza[mat].murakkablik = 80;
        fanbaza[mat].soxasi = "Aniq fanlar";
        fanbaza[fiz].murakkablik = 70;
        fanbaza[ona].murakkablik = 40;
        fanbaza[ona].soxasi = "Til & adabiyot";
        x101 = xona("101", 30);
        x102 = xona("102", 24);
        xonabaza[x101].bino = 1;
        aliyev = ustoz("Aliyev A.A.");
        karimov = ustoz(belgiliNom);
        vakant = ustoz("Vakant");
        ustozbaza[aliyev].lavozimi = "O'qituvchi";
        ustozbaza[aliyev].asosiyfan = static_cast<uint8_t>(mat);
        ustozbaza[aliyev].asosiyxona = static_cast<uint8_t>(x101);
        ustozbaza[aliyev].bushjoy = 1;
        ustozbaza[aliyev].jadval[3].uslubiykun = 1;
        for (int p = 1; p <= soatlar; ++p) ustozbaza[karimov].jadval[6].soatlar[p].toqish = 0;

        // 5-A: Monday 1 every week; Monday 2 two groups every week; Tuesday 1 odd week only.
        const int L1 = dars(a5, {{mat, aliyev, {x101}}}, false, 5);
        const int L2 = dars(a5, {{fiz, aliyev, {x101}}, {ona, karimov, {x102}}}, false, 4);
        const int L3 = dars(a5, {{fiz, karimov, {x102}}}, false, 2);
        // 5-Б: Tuesday 1 even week only; Wednesday 3 one lesson odd, another even; Saturday 5
        // a two-group lesson with only group 1 placed.
        const int L4 = dars(b5, {{mat, aliyev, {x101}}}, false, 2);
        const int L5 = dars(b5, {{ona, karimov, {x102}}}, false, 2);
        const int L6 = dars(b5, {{fiz, aliyev, {}}}, false, 2);
        const int L7 = dars(b5, {{mat, aliyev, {x101}}, {fiz, karimov, {x102}}}, true, 3);
        ikkala(L1, 1, 1, 1, x101);
        ikkala(L2, 1, 1, 2, x101);
        ikkala(L2, 2, 1, 2, x102);
        joylashuvniYozish(*this, L3, 1, 2, 1, toq, static_cast<uint8_t>(x102), 0);
        joylashuvniYozish(*this, L4, 1, 2, 1, juft, static_cast<uint8_t>(x101), 0);
        joylashuvniYozish(*this, L5, 1, 3, 3, toq, static_cast<uint8_t>(x102), 0);
        joylashuvniYozish(*this, L6, 1, 3, 3, juft, 0, 0);
        ikkala(L7, 1, 6, 5, x101);
        sozlamalar.viloyatnomi = "Samarqand viloyati";
        sozlamalar.tumannomi = "Urgut";
        sozlamalar.tumanturi = "Tuman";
        sozlamalar.muassasanomi = "12-umumta'lim maktabi";
        sozlamalar.direktornomi = "Rahimova D.";
        darsvaqtlari[1] = "8:00-8:45";
        darsvaqtlari[2] = "8:50-9:35";
        darsvaqtlari[3] = "9:45-10:30";
        darsvaqtlari[5] = "11:35-12:20";
    }

    // The rows the lists would show for this school.
    static KuringanQatorlar uquvchilar() {
        return {{"1", "Aliyeva Nodira", "5-A", "", "a'lochi", "Ayol", "12.03.2014"},
                {"2", "Bakirov <i>&", "5-A", "sportchi", "", "Erkak", ""}};
    }
    static KuringanQatorlar reja() {
        return {{"", "", "", " Jami:", "", ""},
                {" №", " Ta'lim soxasi", " Fan nomi", "", " 5-A", " 5-Б"},
                {"1", "Aniq fanlar", " Matematika", "5", " 2,5", ""},
                {"2", "", " Физика", "3", " 3", ""},
                {"3", "Til & adabiyot", " Ona tili", "4", " 2", " 2"}};
    }
    static KuringanQatorlar darslar() {
        return {{"1", "5-A", "2,5", "-", "", "", "Matematika", "Aliyev A.A.", "101", "", "-", "-", "1", "1"},
                {"2", "5-A", "2", "Ha", "-", "1", "Физика", "Aliyev A.A.", "101", "Ona tili", "Birinchi", "+", "2", "2"},
                {"", "", "", "", "", "2", "Ona tili", belgiliNom, "102", "", "-", "-", "2", "2"}};
    }
    static KuringanQatorlar almashtirishlar() {
        return {{"1", "14.12.2026", "toq", " Du", "1", "5-A", "Aliyev A.A., Matematika 101", std::string(belgiliNom) + ", Физика 102"},
                {"2", "15.12.2026", "juft", " Se", "1", "5-Б", "Aliyev A.A., Matematika", ""}};
    }

    int a5 = 0, b5 = 0, mat = 0, fiz = 0, ona = 0, x101 = 0, x102 = 0, aliyev = 0, karimov = 0, vakant = 0;

private:
    void ikkala(int L, int g, int kun, int soat, int x) {
        joylashuvniYozish(*this, L, g, kun, soat, toq, static_cast<uint8_t>(x), 0);
        joylashuvniYozish(*this, L, g, kun, soat, juft, static_cast<uint8_t>(x), 0);
    }
};

}  // namespace zenkora::test
