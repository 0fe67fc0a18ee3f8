#pragma once
// The text of a report being written: lines ended by carriage return and line feed, as
// the file will hold them, and the progress gauge the writing moves.
#include <string>
#include <string_view>

#include "engine/reports/report_request.h"

namespace zenkora {

class HisobotMatni {
public:
    explicit HisobotMatni(const Gauge& gauge) : gauge_(gauge) {}

    void satr(std::string_view s) {
        matn_ += s;
        matn_ += "\r\n";
    }
    void gauge(int qiymat) const {
        if (gauge_) gauge_(qiymat);
    }
    std::string olish() { return std::move(matn_); }

private:
    const Gauge& gauge_;
    std::string matn_;
};

// base + span x done / total to the nearest whole number, halves to the even number; base
// when there is nothing to count.
int gaugeQiymati(int base, int span, int done, int total);

}  // namespace zenkora
