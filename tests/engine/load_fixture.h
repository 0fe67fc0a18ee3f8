#pragma once
// A small school for the teaching-load tests: two classes of grade 5, three teachers,
// three subjects and rooms of telling sizes.
#include "engine/load/lesson_editor.h"
#include "grid_fixture.h"

namespace zenkora::test {

struct YukMaktab : GridMaktab {
    int a5, b5;           // 5-A (25 pupils), 5-B (27 pupils)
    int mat, fiz, ona;    // Matematika, Fizika, Ona tili
    int karimov, aliyev, sobirov;
    int x101, x102, x103, x104;  // 12, 30, 11 and 13 seats

    explicit YukMaktab(Edition e = Edition::uz) : GridMaktab(e) {
        a5 = sinf("5-A", 25);
        b5 = sinf("5-B", 27);
        mat = fan("Matematika");
        fiz = fan("Fizika");
        ona = fan("Ona tili");
        karimov = ustoz("Karimov A.");
        aliyev = ustoz("Aliyev B.");
        sobirov = ustoz("Sobirov D.");
        x101 = xona("101", 12);
        x102 = xona("102", 30);
        x103 = xona("103", 11);
        x104 = xona("104", 13);
    }
};

// An editor filled with one group of Matematika by Karimov, 2 hours, for 5-A.
inline DarsLoyihasi loyiha(std::vector<GuruhLoyihasi> guruhlar = {{"Matematika", "Karimov A.", {}, "-", "-", false}}) {
    DarsLoyihasi l;
    l.sinfMaydoni = "5-A";
    l.sinflar = {"5-A"};
    l.juftligi = "-";
    l.soatBandi = 4;
    l.guruhlar = std::move(guruhlar);
    return l;
}

}  // namespace zenkora::test
