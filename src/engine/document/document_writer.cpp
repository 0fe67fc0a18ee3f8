#include "engine/document/document_writer.h"
#include "engine/document/read_all.h"
#include "engine/document/system_reason.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "engine/document/cp1251.h"
#include "engine/document/document_reader.h"
#include "engine/document/save_temp_files.h"

namespace zenkora {

namespace {

// Says why the saved bytes cannot be read back, or nothing when they can.
using Tekshiruvchi = std::function<std::optional<std::string>(std::string_view)>;

class Writer {
public:
    explicit Writer(const School& s) : s_(s) { out_.reserve(1 << 20); }

    std::string take() {
        flush();
        return std::move(out_);
    }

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
    // Lines are gathered in a buffer of a few kilobytes and appended to the document a
    // buffer at a time: appending each short line on its own costs more than its digits.
    static constexpr std::size_t bufferSize = 1 << 14;

    // Room for n more bytes (n at most bufferSize) at buffer_ + used_.
    char* room(std::size_t n) {
        if (bufferSize - used_ < n) flush();
        return buffer_ + used_;
    }
    void flush() {
        out_.append(buffer_, used_);
        used_ = 0;
    }
    void put(char c) {
        *room(1) = c;
        ++used_;
    }

    void end() {
        char* p = room(2);
        p[0] = '\r';
        p[1] = '\n';
        used_ += 2;
    }

    // Written with its line end in one piece: a document is mostly short numbers.
    void number(long v) {
        char* const p = room(24);
        char* e = std::to_chars(p, p + 22, v).ptr;
        *e++ = '\r';
        *e++ = '\n';
        used_ += static_cast<std::size_t>(e - p);
    }

    void flag(uint8_t v) {
        char* p = room(3);
        p[0] = v ? '1' : '0';
        p[1] = '\r';
        p[2] = '\n';
        used_ += 3;
    }

    // A line break inside a text would shift every later line of the document. A text is
    // written whole, as the reader keeps it, so writing what was read gives the same bytes.
    void text(const std::string& t) {
        std::string_view bytes = t;
        if (!std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            encoded_ = utf8ToCp1251(t);  // ASCII is the same bytes in both encodings
            bytes = encoded_;
        }
        while (!bytes.empty()) {
            const std::size_t n = std::min(bytes.size(), bufferSize / 2);
            char* p = room(n);
            for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<unsigned char>(bytes[i]) < 0x20 ? ' ' : bytes[i];
            used_ += n;
            bytes.remove_prefix(n);
        }
        end();
    }

    // Always dd.MM.yyyy: a document must read the same under every regional format.
    void date(double d) {
        const SanaQismlari q = sanaQismlari(d);  // years 1..9999: four digits
        char* p = room(12);
        auto twoDigits = [&p](int v) {
            *p++ = static_cast<char>('0' + v / 10);
            *p++ = static_cast<char>('0' + v % 10);
        };
        twoDigits(q.kun);
        *p++ = '.';
        twoDigits(q.oy);
        *p++ = '.';
        twoDigits(q.yil / 100);
        twoDigits(q.yil % 100);
        *p++ = '\r';
        *p = '\n';
        used_ += 12;
    }

    template <class Cell>
    void workingTime(const Cell& cellAt) {
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                auto [toq, juft] = cellAt(d, p);
                put(ishVaqtiKodi(toq, juft));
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
                put(q.jinsi == s_.tx().words.erkak ? 'e' : 'a');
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
        for (int i = 0; i < n; ++i) put(soatKodi(values[i]));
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
            for (int d = 1; d <= ishKunlari; ++d) put(u.jadval[d].uslubiykun == 1 ? '1' : '0');
            end();
            flag(u.belgi);
            text(u.manzil);
            text(u.uyraqami);
            text(u.jinsi);
            date(u.tugilgansana);
            text(u.millati);
            text(u.malumoti);
            text(u.uquvyurti);
            text(u.tamomlaganyili);
            number(u.ishstaji);
            text(u.uytelefon);
            text(u.qultelefon);
            text(u.elektronquti);
            text(u.tavsif);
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
        if (sinf >= 1 && sinf <= maxSinf)
            for (std::size_t k = first_[slot(dars, g)]; k < first_[slot(dars, g) + 1]; ++k)
                if (placedIn_[k] == sinf) found_.push_back(placed_[k]);
        number(static_cast<long>(found_.size()));
        for (const Placement& x : found_) {
            number(x.day);
            number(x.period);
            number(x.half);
            flag(x.lock);
            number(x.room);
        }
    }

    static std::size_t slot(int dars, int g) { return static_cast<std::size_t>(dars) * (maxGuruh + 1) + static_cast<std::size_t>(g); }

    // Every class grid is scanned once, day by day, period by period, odd half first, and
    // its cells are sorted by lesson and group keeping that order: each group then finds
    // its placements in its own run instead of scanning its class's grid again.
    void indexPlacements() {
        const std::size_t slots = slot(maxDars + 1, 0);
        std::vector<std::size_t> count(slots + 1, 0);
        auto each = [&](auto&& visit) {
            for (int c = 1; c <= maxSinf; ++c) {
                const SinfJadval& grid = s_.sinfbaza[c].jadval;
                for (int d = 1; d <= ishKunlari; ++d)
                    for (int p = 1; p <= soatlar; ++p)
                        for (Xafta h : {toq, juft}) {
                            const sinfsoattype& cell = grid[d][p];
                            const int groups = std::min(cell.soni(h), maxGuruh);
                            for (int g = 1; g <= groups; ++g) {
                                const int dars = cell.dars(h)[g];
                                if (dars >= 1 && dars <= maxDars)
                                    visit(slot(dars, g), c, Placement{d, p, h, cell.qulf(h)[g], cell.xona(h)[g]});
                            }
                        }
            }
        };
        each([&](std::size_t k, int, const Placement&) { ++count[k + 1]; });
        for (std::size_t k = 1; k <= slots; ++k) count[k] += count[k - 1];
        first_ = count;
        placed_.resize(count[slots]);
        placedIn_.resize(count[slots]);
        each([&](std::size_t k, int c, const Placement& x) {
            placed_[count[k]] = x;
            placedIn_[count[k]++] = c;
        });
    }

    void lessons() {
        const int n = clampCount(s_.darssoni, maxDars);
        number(n);
        indexPlacements();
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
    std::string out_;
    char buffer_[bufferSize];
    std::size_t used_ = 0;
    std::string encoded_;             // a text in the document's code page
    std::vector<Placement> found_;
    std::vector<std::size_t> first_;  // by lesson and group: where its run in placed_ starts
    std::vector<Placement> placed_;
    std::vector<int> placedIn_;       // the class whose grid holds each of placed_
};

std::optional<DocumentError> failure(const std::string& path, const std::string& reason, Edition edition) {
    return DocumentError{0, xabarTuzish(texts(edition).document.yozibBulmadi, path, reason)};
}
std::optional<DocumentError> failure(const std::string& path, int err, Edition edition) {
    return failure(path, tizimSababi(err, true, edition), edition);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::string& out) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && hammasiniOqish(fd, out);
}

// A link is replaced at the file it points to, not turned into a plain file; a link to a
// file that does not exist yet creates that file.
std::string resolvedTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n <= 0) return current;
        link.resize(static_cast<std::size_t>(n));
        if (link.front() != '/') {
            const std::size_t slash = current.find_last_of('/');
            if (slash != std::string::npos) link = current.substr(0, slash + 1) + link;
        }
        current = link;
    }
    return current;
}

mode_t newFileMode(const struct stat* existing) {
    if (existing) return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Under a file-size limit the system stops a growing file with a signal that ends the
// program; ignored, the write fails with EFBIG and the save reports it like a full disk.
void ignoreFileSizeSignal() {
    static const bool once = [] {
        struct sigaction sa {};
        if (::sigaction(SIGXFSZ, nullptr, &sa) == 0 && sa.sa_handler == SIG_DFL) ::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)once;
}

// `oxirgi`, when given, is what this program last read or wrote at `path`: a file changed
// since is left as it is and `boshqaYozgan` set. `yozilgan` receives the record of what
// was written.
std::optional<DocumentError> safeWrite(const std::string& path, const std::string& bytes, Edition edition,
                                       const Tekshiruvchi* check, const HujjatIzi* oxirgi = nullptr,
                                       HujjatIzi* yozilgan = nullptr, bool* boshqaYozgan = nullptr) {
    ignoreFileSizeSignal();
    const DocumentTexts& t = texts(edition).document;
    const std::string target = resolvedTarget(path);
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return failure(path, t.papkaBor, edition);
    // The superuser may write anything, so the file's own mode says whether the user made
    // it read-only; the folder being writable must not replace it behind the user's back.
    if (exists && S_ISREG(old.st_mode) && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        return failure(path, t.faqatOqish, edition);

    // A short name of its own in the same folder (the document's name may already be as
    // long as a name can be), which tells later saves whether its writer still runs.
    const std::string tempFolder = slash == std::string::npos ? std::string() : folder;
    qolganVaqtinchaFayllarniTozalash(tempFolder);
    std::string temp;
    const int fd = vaqtinchaFaylOchish(tempFolder, temp);
    if (fd < 0) return failure(path, errno, edition);

    std::string reason;
    int err = 0;
    if (!writeAll(fd, bytes)) err = errno;
    if (!err && ::fchmod(fd, newFileMode(exists ? &old : nullptr)) != 0) err = errno;
    if (!err && ::fsync(fd) != 0) err = errno;
    if (!err && check) {
        // What is on the disk, not what was meant to be written, must read back.
        std::string back;
        back.reserve(bytes.size());
        if (!readAll(fd, back))
            err = errno ? errno : EIO;
        else if (back != bytes)
            reason = t.nusxaFarqli;
        else if (auto refused = (*check)(back))
            reason = xabarTuzish(t.qaytaOqilmadi, *refused);
    }
    struct stat written {};
    if (!err && yozilgan && ::fstat(fd, &written) != 0) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    // Compared as late as can be, so that little time is left for another save to come between.
    const bool changed = !err && reason.empty() && oxirgi && boshqaUzgartirganmi(*oxirgi, target);
    if (!err && reason.empty() && !changed && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err || !reason.empty() || changed) {
        ::unlink(temp.c_str());
        if (changed && boshqaYozgan) *boshqaYozgan = true;
        if (changed) return std::nullopt;
        return err ? failure(path, err, edition) : failure(path, reason, edition);
    }
    // Renaming keeps the time the file was written.
    if (yozilgan)
        *yozilgan = hujjatIzi(bytes, static_cast<long long>(written.st_mtim.tv_sec) * 1000000000ll + written.st_mtim.tv_nsec);
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

}  // namespace

std::string jadvalMatni(const School& s) {
    Writer w(s);
    w.write();
    return w.take();
}

std::optional<DocumentError> faylniXavfsizYozish(const std::string& path, const std::string& bytes,
                                                 Edition edition) {
    return safeWrite(path, bytes, edition, nullptr);
}

std::optional<DocumentError> jadvalniYozish(const School& s, const std::string& path, const SanaFormati& format) {
    const Edition edition = s.tx().edition;
    const Tekshiruvchi check = [&](std::string_view written) -> std::optional<std::string> {
        // Into a new school, which is empty already: emptying it again reads its megabytes once more.
        const ReadResult back = jadvalniOqish(written, edition, format);
        if (back.error) return back.error->message;
        return std::nullopt;
    };
    return safeWrite(path, jadvalMatni(s), edition, &check);
}

SaqlashNatijasi jadvalniSaqlash(const School& s, const std::string& path, const SanaFormati& format,
                                const HujjatIzi& oxirgi) {
    const Edition edition = s.tx().edition;
    const Tekshiruvchi check = [&](std::string_view written) -> std::optional<std::string> {
        // Into a new school, which is empty already: emptying it again reads its megabytes once more.
        const ReadResult back = jadvalniOqish(written, edition, format);
        if (back.error) return back.error->message;
        return std::nullopt;
    };
    SaqlashNatijasi n;
    n.xato = safeWrite(path, jadvalMatni(s), edition, &check, &oxirgi, &n.izi, &n.boshqaYozgan);
    return n;
}

}  // namespace zenkora
