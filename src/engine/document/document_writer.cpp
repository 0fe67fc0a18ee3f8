#include "engine/document/document_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/document/cp1251.h"

namespace zenkora {

namespace {

class Writer {
public:
    Writer(const School& s, const SanaFormati& f) : s_(s), format_(f) { out_.reserve(1 << 20); }

    std::string take() { return std::move(out_); }

    void write() {
        settings();
        for (int p = 1; p <= soatlar; ++p) text(s_.darsvaqtlari[p]);
        classes();
        subjects();
        rooms();
        teachers();
        lessons();
        substitutions();
    }

private:
    void end() { out_ += "\r\n"; }

    void number(long v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
        end();
    }

    void flag(uint8_t v) {
        out_ += v ? '1' : '0';
        end();
    }

    // A line break inside a text would shift every later line of the document.
    void text(const std::string& t) {
        const std::size_t from = out_.size();
        out_ += utf8ToCp1251(t);
        for (std::size_t i = from; i < out_.size(); ++i)
            if (static_cast<unsigned char>(out_[i]) < 0x20) out_[i] = ' ';
        end();
    }

    void date(double d) {
        out_ += sanaMatni(d, format_);
        end();
    }

    template <class Cell>
    void workingTime(const Cell& cellAt) {
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                auto [toq, juft] = cellAt(d, p);
                out_ += ishVaqtiKodi(toq, juft);
            }
        end();
    }

    static int clampCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

    void settings() {
        const Sozlamalar& z = s_.sozlamalar;
        for (const std::string* t : {&z.viloyatnomi, &z.tumannomi, &z.tumanturi, &z.muassasanomi, &z.direktornomi})
            text(*t);
        for (uint8_t v : {z.ishkuni, z.navbatsoni, z.navbatboshi1, z.navbatboshi2, z.navbatboshi3, z.navbatdarslar})
            number(v);
    }

    void classes() {
        const int n = clampCount(s_.sinfsoni, maxSinf);
        number(n);
        for (int c = 1; c <= n; ++c) {
            const sinftype& k = s_.sinfbaza[c];
            text(k.nomi);
            const int pupils = clampCount(k.kiritilgansoni, maxUquvchi);
            for (long v : {long{k.navbat}, long{k.uquvchisoni}, long{k.kunlikmin}, long{k.kunlikmax}, long{pupils}})
                number(v);
            for (int u = 1; u <= pupils; ++u) {
                const uquvchitype& q = k.uquvchilar[u];
                text(q.familiya);
                text(q.kimu);
                text(q.tavsif);
                out_ += q.jinsi == s_.tx().words.erkak ? 'e' : 'a';
                end();
                date(q.tugilgansana);
            }
            workingTime([&](int d, int p) {
                const sinfsoattype& cell = k.jadval[d][p];
                return std::pair{cell.toqyopiq, cell.juftyopiq};
            });
        }
    }

    void hours(const uint8_t* values, int n) {
        for (int i = 0; i < n; ++i) out_ += soatKodi(values[i]);
        end();
    }

    void subjects() {
        const int n = clampCount(s_.fansoni, maxFan);
        number(n);
        for (int f = 1; f <= n; ++f) {
            const fantype& x = s_.fanbaza[f];
            text(x.nomi);
            text(x.qisqanomi);
            text(x.soxasi);
            number(x.murakkablik);
            hours(&x.dts[1], 9);
            hours(&x.uquvreja[1], clampCount(s_.sinfsoni, maxSinf));
        }
    }

    void rooms() {
        const int n = clampCount(s_.xonasoni, maxXona);
        number(n);
        for (int r = 1; r <= n; ++r) {
            const xonatype& x = s_.xonabaza[r];
            text(x.nomi);
            number(x.joysoni);
            number(x.bino);
        }
    }

    void teachers() {
        const int n = clampCount(s_.ustozsoni, maxUstoz);
        number(n);
        for (int t = 1; t <= n; ++t) {
            const ustoztype& u = s_.ustozbaza[t];
            text(u.familiya);
            text(u.lavozimi);
            number(u.asosiyfan);
            number(u.asosiyxona);
            flag(u.bushjoy);
            workingTime([&](int d, int p) {
                const soattype& cell = u.jadval[d].soatlar[p];
                return std::pair{cell.toqish, cell.juftish};
            });
            for (int d = 1; d <= ishKunlari; ++d) out_ += u.jadval[d].uslubiykun == 1 ? '1' : '0';
            end();
            flag(u.belgi);
            text(u.manzil);
            text(u.uyraqami);
            text(u.jinsi);
            date(u.tugilgansana);
            for (const std::string* x : {&u.millati, &u.malumoti, &u.uquvyurti, &u.tamomlaganyili}) text(*x);
            number(u.ishstaji);
            for (const std::string* x : {&u.uytelefon, &u.qultelefon, &u.elektronquti, &u.tavsif}) text(*x);
        }
    }

    struct Placement {
        int day, period;
        Xafta half;
        uint8_t lock, room;
    };

    // Group g's placements in the grid of the lesson's class, day by day, period by
    // period, odd half first. The count written before them is this scan's, so the
    // records always match it.
    void placements(int dars, int sinf, int g) {
        found_.clear();
        if (sinf >= 1 && sinf <= maxSinf) {
            const SinfJadval& grid = s_.sinfbaza[sinf].jadval;
            for (int d = 1; d <= ishKunlari; ++d)
                for (int p = 1; p <= soatlar; ++p)
                    for (Xafta h : {toq, juft}) {
                        const sinfsoattype& cell = grid[d][p];
                        if (cell.soni(h) >= g && cell.dars(h)[g] == dars)
                            found_.push_back({d, p, h, cell.qulf(h)[g], cell.xona(h)[g]});
                    }
        }
        number(static_cast<long>(found_.size()));
        for (const Placement& x : found_) {
            number(x.day);
            number(x.period);
            number(x.half);
            flag(x.lock);
            number(x.room);
        }
    }

    void lessons() {
        const int n = clampCount(s_.darssoni, maxDars);
        number(n);
        for (int i = 1; i <= n; ++i) {
            const darstype& d = s_.darsbaza[i];
            number(d.sinf);
            number(d.haftasoat[1]);
            text(d.juftligi);
            flag(d.birvaqtda);
            const int groups = clampCount(d.guruhsoni, maxGuruh);
            number(groups);
            for (int g = 1; g <= groups; ++g) {
                const guruhtype& gr = d.guruhlar[g];
                number(gr.ustoz);
                number(gr.fan);
                number(gr.taqiqfan);
                text(gr.urni);
                flag(gr.daftar);
                const int attached = clampCount(gr.biriktirilgan, maxBiriktirilgan);
                number(attached);
                for (int k = 1; k <= attached; ++k) number(gr.xona[k]);
                placements(i, d.sinf, g);
            }
        }
    }

    void substitutions() {
        const int n = clampCount(s_.zamensoni, maxZamen);
        number(n);
        for (int k = 1; k <= n; ++k) {
            const zamentype& z = s_.zamenbaza[k];
            number(z.kun);
            number(z.soat);
            number(z.xafta);
            date(z.sana);
            for (long v : {long{z.sinf}, long{std::max(z.eskiustoz, 0)}, long{z.eskifan}, long{z.eskixona},
                           long{std::max(z.yangiustoz, 0)}, long{z.yangifan}, long{z.yangixona},
                           long{std::max(z.dars, 0)}, long{z.guruh}})
                number(v);
        }
    }

    const School& s_;
    const SanaFormati& format_;
    std::string out_;
    std::vector<Placement> found_;
};

std::optional<DocumentError> failure(const std::string& path, int err, Edition edition) {
    return DocumentError{0, xabarTuzish(texts(edition).document.yozibBulmadi, path, std::strerror(err))};
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A link is replaced at the file it points to, not turned into a plain file.
std::string resolvedTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string r = real;
            std::free(real);
            return r;
        }
    }
    return path;
}

mode_t newFileMode(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string jadvalMatni(const School& s, const SanaFormati& format) {
    Writer w(s, format);
    w.write();
    return w.take();
}

std::optional<DocumentError> faylniXavfsizYozish(const std::string& path, const std::string& bytes,
                                                 Edition edition) {
    const std::string target = resolvedTarget(path);
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);

    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failure(path, errno, edition);

    int err = 0;
    if (!writeAll(fd, bytes)) err = errno;
    if (!err && ::fchmod(fd, newFileMode(target)) != 0) err = errno;
    if (!err && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        return failure(path, err, edition);
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

std::optional<DocumentError> jadvalniYozish(const School& s, const std::string& path, const SanaFormati& format) {
    return faylniXavfsizYozish(path, jadvalMatni(s, format), s.tx().edition);
}

}  // namespace zenkora
