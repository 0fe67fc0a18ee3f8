#include "engine/reports/report_generator.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/document/cp1251.h"
#include "engine/document/document_format.h"
#include "engine/document/system_reason.h"
#include "engine/reports/list_reports.h"
#include "engine/reports/timetable_reports.h"

namespace zenkora {

namespace fs = std::filesystem;

bool chopturiBormi(int chopturi) { return (chopturi >= 1 && chopturi <= 13) || chopturi == chop::tarifikatsiya; }
bool jadvalHisobotimi(int chopturi) { return chopturi >= chop::sinfJadvali && chopturi <= chop::xonaJadvali; }

std::string hisobotFayli(const School& s, int chopturi) {
    return chopturiBormi(chopturi) ? s.tx().reports.fayllar[static_cast<std::size_t>(chopturi)] : std::string();
}

std::string wordNusxaFayli(const School& s, int chopturi) {
    if (!chopturiBormi(chopturi)) return {};
    if (chopturi == chop::ustozlar) return s.tx().reports.ustozlarWordNusxa;
    const std::string fayl = hisobotFayli(s, chopturi);
    return fayl.substr(0, fayl.size() - std::string_view(".html").size()) + "1.doc";
}

Hisobot hisobotTuz(const School& s, const HisobotSorovi& r, const Gauge& gauge) {
    Hisobot h;
    if (!chopturiBormi(r.chopturi)) return h;
    h.fayl = hisobotFayli(s, r.chopturi);
    h.wordNusxa = wordNusxaFayli(s, r.chopturi);
    HisobotMatni out(gauge);
    const Rangkodlar k = rangkodlar(r.ranglar, r.oqQora);
    if (jadvalHisobotimi(r.chopturi))
        jadvalHisoboti(out, s, r, k);
    else
        ruyxatHisoboti(out, s, r, k);
    h.matn = out.olish();
    return h;
}

namespace {

// The first folder on the way to `dir`, `dir` itself included, that is not there as a
// folder: where making the folders stopped.
fs::path birinchiYoq(const fs::path& dir) {
    fs::path bor;
    for (const fs::path& qism : dir) {
        const fs::path keyingi = bor / qism;
        std::error_code ec;
        if (!fs::is_directory(keyingi, ec)) return keyingi;
        bor = keyingi;
    }
    return dir;
}

}  // namespace

YozishNatija hisobotniYozish(const std::string& papka, const Hisobot& h, Edition edition) {
    YozishNatija n;
    // What failed and where: the edition's words for the system's reason, after the full path
    // of the folder or file it concerns.
    const ReportsTexts& t = texts(edition).reports;
    auto sabab = [&t, edition](const fs::path& qayer, int err) {
        return xabarTuzish(t.yuliVaSababi, qayer.string(), tizimSababi(err != 0 ? err : EIO, true, edition));
    };
    std::error_code ec;
    const fs::path dir = fs::absolute(fs::path(papka), ec);
    if (ec || h.fayl.empty()) {
        n.xato = sabab(papka, ec ? ec.value() : ENOENT);
        return n;
    }
    const fs::path yul = dir / fs::path(h.fayl);
    n.yul = yul.string();
    fs::create_directories(dir, ec);
    if (ec) {
        // A file standing where the folder, or a folder on its path, should be is named as
        // such: the system's "not a directory" or "exists" would not tell the user which.
        const fs::path yoq = birinchiYoq(dir);
        std::error_code bor;
        if (fs::exists(yoq, bor))
            n.xato = xabarTuzish(t.faylTuribdi, yoq.string());
        else
            n.xato = sabab(yoq.has_parent_path() ? yoq.parent_path() : yoq, ec.value());
        return n;
    }
    // Written beside the old file and renamed over it, so a failed write leaves no half report.
    const fs::path vaqtincha = dir / fs::path(h.fayl + ".tmp");
    {
        errno = 0;
        std::ofstream f(vaqtincha, std::ios::binary | std::ios::trunc);
        const bool ochildi = f.is_open();
        const int ochishXatosi = errno;
        const std::string bytes = utf8ToCp1251(h.matn);
        if (f) f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.close();
        if (!f) {
            // A file that cannot be made is the folder's fault; one that cannot be filled, the disk's.
            const int err = ochildi ? errno : ochishXatosi;
            fs::remove(vaqtincha, ec);
            n.xato = ochildi ? sabab(yul, err) : sabab(dir, err);
            return n;
        }
    }
    fs::rename(vaqtincha, yul, ec);
    if (ec) {
        n.xato = sabab(yul, ec.value());
        fs::remove(vaqtincha, ec);
        return n;
    }
    n.yozildi = true;
    return n;
}

}  // namespace zenkora
