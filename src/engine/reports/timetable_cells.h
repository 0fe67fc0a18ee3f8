#pragma once
// The cells of the class and the teacher timetables: what one class or teacher has at a
// (day, period), as the lines of a lesson cell and of a room cell.
#include "engine/reports/report_lines.h"
#include "engine/reports/timetable_names.h"

namespace zenkora {

// One class or one teacher of a timetable report.
class JadvalEgasi {
public:
    virtual ~JadvalEgasi() = default;
    virtual std::string nomi(int e) const = 0;
    virtual bool band(int e, int kun, int soat) const = 0;
    virtual void darsKatagi(HisobotMatni& out, int e, int kun, int soat) const = 0;
    // `biriKetin`: the layout of one table per class or teacher.
    virtual void xonaKatagi(HisobotMatni& out, int e, int kun, int soat, bool biriKetin) const = 0;
};

class SinfJadvali final : public JadvalEgasi {
public:
    // `ustozlar`: the teacher's name on a second line under the bold subject.
    SinfJadvali(const School& s, bool ustozlar) : s_(s), n_(s), ustozlar_(ustozlar) {}
    std::string nomi(int c) const override { return n_.sinf(c); }
    bool band(int c, int kun, int soat) const override;
    void darsKatagi(HisobotMatni& out, int c, int kun, int soat) const override;
    void xonaKatagi(HisobotMatni& out, int c, int kun, int soat, bool biriKetin) const override;

private:
    const sinfsoattype& katak(int c, int kun, int soat) const;
    const School& s_;
    JadvalNomlari n_;
    bool ustozlar_;
};

class UstozJadvali final : public JadvalEgasi {
public:
    // `fanlar`: the subject's name on a second line under the class.
    UstozJadvali(const School& s, bool fanlar) : s_(s), n_(s), fanlar_(fanlar) {}
    std::string nomi(int t) const override { return n_.ustoz(t); }
    bool band(int t, int kun, int soat) const override;
    void darsKatagi(HisobotMatni& out, int t, int kun, int soat) const override;
    void xonaKatagi(HisobotMatni& out, int t, int kun, int soat, bool biriKetin) const override;

private:
    const soattype& katak(int t, int kun, int soat) const;
    std::string yozuv(int L, int g) const;
    const School& s_;
    JadvalNomlari n_;
    bool fanlar_;
};

}  // namespace zenkora
