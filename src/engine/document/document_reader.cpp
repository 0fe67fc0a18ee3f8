#include "engine/document/document_reader.h"
#include "engine/document/read_all.h"
#include "engine/document/system_reason.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include <sys/stat.h>

#include <vector>

#include "engine/grid/cells.h"
#include "engine/grid/placement.h"
#include "engine/settings/settings_rules.h"
#include "engine/load/lesson_index.h"
#include "engine/document/cp1251.h"
#include "engine/school/edition_words.h"
#include "engine/school/field_ranges.h"
#include "engine/school/fixed_text.h"

namespace zenkora {

namespace {

// Thrown inside the reader when the document is refused; caught at its entry.
struct Refusal {
    int line;
    std::string reason;
};

// Where the bytes 0x20..0x7F from `p` end: they are the same in both encodings, and most
// texts of a school are names made of them alone. Eight bytes are looked at a time.
const char* plainEnd(const char* p, const char* stop) {
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    constexpr uint64_t ones = 0x0101010101010101ull, highBits = 0x8080808080808080ull;
    for (; stop - p >= 8; p += 8) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        // High bit set where a byte is below 0x20 or above 0x7F. A byte below 0x20 may mark
        // the bytes after it as well, never one before it: the lowest mark is exact.
        const uint64_t other = (((w - ones * 0x20) & ~w) | w) & highBits;
        if (other) return p + std::countr_zero(other) / 8;
    }
    while (p != stop && static_cast<unsigned char>(*p - 0x20) < 0x60) ++p;
    return p;
}

constexpr long u8Max = 255;

class Reader {
public:
    Reader(std::string_view bytes, School& s, const SanaFormati& f)
        : data_(bytes), s_(s), tx_(s.tx().document), format_(f) {}

    void read() {
        s_.rejauzgardi = 1;
        s_.sinfuzgardi = 1;
        s_.vakantindeks = 0;
        settings();
        for (int p = 1; p <= soatlar; ++p) text(s_.darsvaqtlari[p]);
        classes();
        subjects();
        rooms();
        teachers();
        lessons();
        substitutions();
        end();
    }

private:
    [[noreturn]] void refuse(const std::string& reason) const { throw Refusal{line_, reason}; }

    // A number outside its field or table, refused naming the numbers it may be.
    [[noreturn, gnu::cold]] void beyond(long min, long max) const {
        refuse(xabarTuzish(tx_.chegaradanTashqari, std::to_string(min), std::to_string(max)));
    }

    // The next line without its CR LF (a bare LF is taken as well).
    std::string_view next() {
        if (pos_ >= data_.size()) {
            ++line_;
            refuse(tx_.faylTugadi);
        }
        // Numbers take the path of integer(); what comes here is mostly texts and grids.
        const char* from = data_.data() + pos_;
        const void* lf = std::memchr(from, '\n', data_.size() - pos_);
        const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data_.data()) : data_.size();
        std::string_view l = data_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++line_;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        return l;
    }

    // A whole number of digits only, from `min` to `max`.
    [[gnu::always_inline]] long integer(long min, long max) {
        // Most lines of a document are a few digits and CR LF: read in place. Anything
        // else, the end of the data included, is left to the full reading below.
        if (pos_ >= data_.size()) return integerLine(min, max);
        // One, two or three digits are nearly all of them: taken without a loop.
        const std::size_t left = data_.size() - pos_;
        if (left >= 5) {
            const auto* d = reinterpret_cast<const unsigned char*>(data_.data()) + pos_;
            const unsigned d0 = d[0] - 0u - '0', d1 = d[1] - 0u - '0', d2 = d[2] - 0u - '0';
            long v = -1;
            std::size_t taken = 0;
            if (d0 < 10) {
                if (d[1] == '\r' && d[2] == '\n') {
                    v = d0;
                    taken = 3;
                } else if (d1 < 10) {
                    if (d[2] == '\r' && d[3] == '\n') {
                        v = d0 * 10 + d1;
                        taken = 4;
                    } else if (d2 < 10 && d[3] == '\r' && d[4] == '\n') {
                        v = d0 * 100 + d1 * 10 + d2;
                        taken = 5;
                    }
                }
            }
            if (taken) {
                pos_ += taken;
                ++line_;
                if (v > max || v < min) beyond(min, max);
                return v;
            }
        }
        const char* const begin = data_.data() + pos_;
        const char* const stop = data_.data() + data_.size();
        const char* const digitsEnd = stop - begin > 18 ? begin + 18 : stop;  // 18 digits fit in a long
        const char* p = begin;
        long v = 0;
        while (p != digitsEnd && static_cast<unsigned char>(*p - '0') < 10) v = v * 10 + (*p++ - '0');
        if (p != begin && stop - p >= 2 && p[0] == '\r' && p[1] == '\n') {
            pos_ += static_cast<std::size_t>(p + 2 - begin);
            ++line_;
            if (v > max || v < min) beyond(min, max);
            return v;
        }
        return integerLine(min, max);
    }

    long integerLine(long min, long max) {
        const std::string_view l = next();
        if (l.empty()) refuse(tx_.butunSonEmas);
        long v = 0;
        bool tooBig = false;
        for (char c : l) {
            if (c < '0' || c > '9') refuse(tx_.butunSonEmas);
            if (!tooBig) {
                v = v * 10 + (c - '0');
                tooBig = v > max;
            }
        }
        if (tooBig || v < min) beyond(min, max);
        return v;
    }

    [[gnu::always_inline]] uint8_t u8(long min = 0, long max = u8Max) { return static_cast<uint8_t>(integer(min, max)); }
    [[gnu::always_inline]] int32_t index(long min, long max) { return static_cast<int32_t>(integer(min, max)); }

    uint8_t flag() {
        // One character and CR LF; an empty line ended by LF alone is not one.
        if (pos_ + 3 <= data_.size() && data_[pos_] != '\n' && data_[pos_ + 1] == '\r' && data_[pos_ + 2] == '\n') {
            const char c = data_[pos_];
            pos_ += 3;
            ++line_;
            return c == '1' ? 1 : 0;
        }
        return next() == "1" ? 1 : 0;
    }

    // A text is kept whole, however long its field lets the user type: documents made by
    // other tools or by hand hold longer ones, and opening and saving must not shorten them.
    // A control character becomes the space the writer would write for it, so the school
    // read is the school that the next save writes. Read into its field, a text reuses the
    // room the field already has.
    void text(std::string& out) {
        // A line of plain bytes ended by CR LF is taken in one pass; anything else is left
        // to next() and the code page.
        if (pos_ < data_.size()) {
            const char* const begin = data_.data() + pos_;
            const char* const stop = data_.data() + data_.size();
            const char* const end = plainEnd(begin, stop);
            if (stop - end >= 2 && end[0] == '\r' && end[1] == '\n') {
                pos_ += static_cast<std::size_t>(end + 2 - begin);
                ++line_;
                out.assign(begin, static_cast<std::size_t>(end - begin));
                return;
            }
        }
        out = cp1251ToUtf8(next());
        for (char& c : out)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }

    // The program writes dd.MM.yyyy whatever the regional format, so that is tried first; the
    // regional format then reads documents written before, under this machine's settings.
    double date() {
        const std::string_view l = next();
        // dd.MM.yyyy, as the program writes it, without going through the format.
        if (l.size() == 10 && l[2] == '.' && l[5] == '.') {
            int parts[3] = {0, 0, 0};
            bool digits = true;
            for (std::size_t i = 0, k = 0; i < 10; ++i) {
                if (i == 2 || i == 5) {
                    ++k;
                    continue;
                }
                digits &= l[i] >= '0' && l[i] <= '9';
                parts[k] = parts[k] * 10 + (l[i] - '0');
            }
            if (digits && sanaMavjud(parts[2], parts[1], parts[0])) return sanaRaqami(parts[2], parts[1], parts[0]);
        }
        if (auto d = sananiOqish(l, writtenFormat_)) return *d;
        if (auto d = sananiOqish(l, format_)) return *d;
        refuse(tx_.sanaEmas);
    }

    // Working time: the character of (day, period) sets the odd flag by its bit 1 and the
    // even flag by its bit 2; a character outside "0".."3", or a missing one, leaves the cell.
    template <class Set>
    void workingTime(const Set& set) {
        const std::string_view l = next();
        for (int d = 1; d <= ishKunlari; ++d)
            for (int p = 1; p <= soatlar; ++p) {
                const std::size_t k = static_cast<std::size_t>((d - 1) * soatlar + (p - 1));
                if (k >= l.size() || l[k] < '0' || l[k] > '3') continue;
                const int v = l[k] - '0';
                set(d, p, static_cast<uint8_t>(v & 1), static_cast<uint8_t>(v >> 1));
            }
    }

    void hours(uint8_t* values, int n) {
        const std::string_view l = next();
        for (int i = 0; i < n && static_cast<std::size_t>(i) < l.size(); ++i)
            if (auto v = soatQiymati(l[i])) values[i] = *v;
    }

    void settings() {
        Sozlamalar& z = s_.sozlamalar;
        for (std::string* t : {&z.viloyatnomi, &z.tumannomi, &z.tumanturi, &z.muassasanomi, &z.direktornomi})
            text(*t);
        // A setting outside its range is refused like any other field: taking it in would have
        // the settings window change it quietly at the next save.
        const std::pair<uint8_t*, const SozlamaOraligi*> fields[] = {
            {&z.ishkuni, &ishkuniOraligi},           {&z.navbatsoni, &navbatsoniOraligi},
            {&z.navbatboshi1, &navbatboshi1Oraligi}, {&z.navbatboshi2, &navbatboshi2Oraligi},
            {&z.navbatboshi3, &navbatboshi3Oraligi}, {&z.navbatdarslar, &navbatdarslarOraligi}};
        for (auto [v, range] : fields) *v = u8(range->min, range->max);
    }

    void classes() {
        s_.sinfsoni = index(0, maxSinf);
        const StoredWords& words = s_.tx().words;
        for (int c = 1; c <= s_.sinfsoni; ++c) {
            sinftype& k = s_.sinfbaza[c];
            text(k.nomi);
            // Planned pupils and lessons a day are refused beyond what the checks can use.
            const std::pair<uint8_t*, SonOraligi> fields[] = {{&k.navbat, baytOraligi},
                                                              {&k.uquvchisoni, uquvchisoniOraligi},
                                                              {&k.kunlikmin, kunlikDarslarOraligi},
                                                              {&k.kunlikmax, kunlikDarslarOraligi}};
            for (auto [v, range] : fields) *v = u8(range.min, range.max);
            k.kiritilgansoni = u8(0, maxUquvchi);
            const std::string sinfi = fitText(k.nomi, cap::sinfi);
            for (int u = 1; u <= k.kiritilgansoni; ++u) {
                uquvchitype& q = k.uquvchilar[u];
                text(q.familiya);
                text(q.kimu);
                text(q.tavsif);
                q.jinsi = next() == "e" ? words.erkak : words.ayol;
                q.tugilgansana = date();
                q.sinfi = sinfi;
            }
            workingTime([&](int d, int p, uint8_t toqYopiq, uint8_t juftYopiq) {
                k.jadval[d][p].toqyopiq = toqYopiq;
                k.jadval[d][p].juftyopiq = juftYopiq;
            });
            // Day 7 is never taught.
            for (int p = 1; p <= soatlar; ++p) k.jadval[kunlar][p].toqyopiq = k.jadval[kunlar][p].juftyopiq = 1;
        }
    }

    void subjects() {
        s_.fansoni = index(0, maxFan);
        for (int f = 1; f <= s_.fansoni; ++f) {
            fantype& x = s_.fanbaza[f];
            text(x.nomi);
            text(x.qisqanomi);
            text(x.soxasi);
            x.murakkablik = u8();
            hours(&x.dts[1], 9);
            hours(&x.uquvreja[1], s_.sinfsoni);
        }
    }

    void rooms() {
        s_.xonasoni = index(0, maxXona);
        for (int r = 1; r <= s_.xonasoni; ++r) {
            xonatype& x = s_.xonabaza[r];
            text(x.nomi);
            x.joysoni = u8();
            x.bino = u8();
            for (int d = 1; d <= ishKunlari; ++d)
                for (int p = 1; p <= soatlar; ++p) x.jadval[d].soatlar[p].toqish = x.jadval[d].soatlar[p].juftish = 1;
        }
    }

    void teachers() {
        s_.ustozsoni = index(0, maxUstoz);
        for (int t = 1; t <= s_.ustozsoni; ++t) {
            ustoztype& u = s_.ustozbaza[t];
            text(u.familiya);
            if (vakantNomimi(u.familiya)) s_.vakantindeks = t;  // either edition's name
            text(u.lavozimi);
            u.asosiyfan = u8(0, s_.fansoni);
            u.asosiyxona = u8(0, s_.xonasoni);
            u.bushjoy = flag();
            workingTime([&](int d, int p, uint8_t toqIsh, uint8_t juftIsh) {
                u.jadval[d].soatlar[p].toqish = toqIsh;
                u.jadval[d].soatlar[p].juftish = juftIsh;
            });
            const std::string_view days = next();
            for (int d = 1; d <= ishKunlari; ++d)
                u.jadval[d].uslubiykun = static_cast<std::size_t>(d) <= days.size() && days[d - 1] == '1' ? 1 : 0;
            u.belgi = flag();
            text(u.manzil);
            text(u.uyraqami);
            text(u.jinsi);
            u.tugilgansana = date();
            text(u.millati);
            text(u.malumoti);
            text(u.uquvyurti);
            text(u.tamomlaganyili);
            u.ishstaji = u8();
            text(u.uytelefon);
            text(u.qultelefon);
            text(u.elektronquti);
            text(u.tavsif);
        }
    }

    struct Placed {
        int line, day, period;
        Xafta half;
    };

    // One placement record, entered into the class, teacher and room cells. A half that
    // already holds another lesson (or this one) is refused at the record's first line:
    // entering it would overwrite the cells of the first, and the next save would drop it.
    void placement(int i, int g) {
        const int first = line_ + 1;
        const int day = index(1, ishKunlari);
        const int period = index(1, soatlar);
        const long half = integer(0, u8Max);
        const uint8_t lock = flag();
        const uint8_t room = u8(0, s_.xonasoni);
        if (half != toq && half != juft) return;  // consumed, nothing placed
        const Xafta h = static_cast<Xafta>(half);
        const darstype& d = s_.darsbaza[i];
        const sinfsoattype& k = s_.sinfbaza[d.sinf].jadval[day][period];
        bool clash = k.dars(h)[g] != 0 || (k.soni(h) != 0 && k.soni(h) != d.guruhsoni);
        // One teacher teaching two groups of a lesson at once has one cell for both: the
        // program places such lessons, and the class grid still holds every group.
        const int teacherHolds = s_.ustozbaza[d.guruhlar[g].ustoz].jadval[day].soatlar[period].dars(h);
        clash = clash || (teacherHolds != 0 && teacherHolds != i);
        // A placement without a room has no room cell, as when a lesson is placed by hand.
        if (room != 0) clash = clash || s_.xonabaza[room].jadval[day].soatlar[period].dars(h) != 0;
        if (clash) throw Refusal{first, tx_.ustmaUst};
        joylashuvniYozish(s_, i, g, day, period, h, room, lock);
        placed_.push_back({first, day, period, h});
    }

    // The groups of a lesson that go together stand in the same halves: a half holding one
    // of them without the others could not be removed or moved as one.
    void together(int i) {
        const darstype& d = s_.darsbaza[i];
        if (!birgami(d)) return;
        for (const Placed& p : placed_) {
            const sinfsoattype& k = s_.sinfbaza[d.sinf].jadval[p.day][p.period];
            for (int g = 1; g <= d.guruhsoni; ++g)
                if (k.dars(p.half)[g] != i) throw Refusal{p.line, tx_.birgaEmas};
        }
    }

    void lessons() {
        s_.darssoni = index(0, maxDars);
        for (int i = 1; i <= s_.darssoni; ++i) {
            darstype& d = s_.darsbaza[i];
            d.sinf = u8(1, s_.sinfsoni);
            const int firstLine = line_;
            d.haftasoat[1] = u8();
            text(d.juftligi);
            d.birvaqtda = flag();
            d.guruhsoni = u8(1, maxGuruh);
            placed_.clear();
            for (int g = 1; g <= d.guruhsoni; ++g) {
                guruhtype& gr = d.guruhlar[g];
                gr.ustoz = u8(1, s_.ustozsoni);
                gr.fan = u8(1, s_.fansoni);
                gr.taqiqfan = u8(0, s_.fansoni);
                text(gr.urni);
                gr.daftar = flag();
                gr.biriktirilgan = u8(0, maxBiriktirilgan);
                for (int k = 1; k <= gr.biriktirilgan; ++k) gr.xona[k] = u8(0, s_.xonasoni);
                d.haftasoat[g] = d.haftasoat[1];
                // The halves really entered, which is what the next save finds and writes.
                const uint8_t records = u8();
                const std::size_t before = placed_.size();
                for (int k = 0; k < records; ++k) placement(i, g);
                d.quyilgan[g] = static_cast<uint8_t>(placed_.size() - before);
            }
            together(i);
            if (!darsniRuyxatlargaQushish(s_, i)) throw Refusal{firstLine, tx_.ruyxatTuldi};
        }
    }

    void substitutions() {
        s_.zamensoni = index(0, maxZamen);
        for (int k = 1; k <= s_.zamensoni; ++k) {
            zamentype& z = s_.zamenbaza[k];
            z.kun = u8(1, ishKunlari);
            z.soat = u8(1, soatlar);
            z.xafta = u8(toq, juft);
            z.sana = date();
            // 0 is "none": a deletion leaves it where the class, or the lesson, is gone.
            z.sinf = u8(0, s_.sinfsoni);
            z.eskiustoz = index(0, s_.ustozsoni);
            z.eskifan = u8(0, s_.fansoni);
            z.eskixona = u8(0, s_.xonasoni);
            z.yangiustoz = index(0, s_.ustozsoni);
            z.yangifan = u8(0, s_.fansoni);
            z.yangixona = u8(0, s_.xonasoni);
            z.dars = index(0, s_.darssoni);
            z.guruh = u8(1, maxGuruh);
        }
    }

    // Only blank lines may follow the last substitution. Anything else is records a count
    // damaged downward left unread, and the next save would drop them without a word.
    void end() {
        while (pos_ < data_.size())
            if (next().find_first_not_of(" \t\r") != std::string_view::npos) refuse(tx_.ortiqchaQator);
    }

    std::string_view data_;
    std::size_t pos_ = 0;
    int line_ = 0;
    School& s_;
    const DocumentTexts& tx_;
    const SanaFormati& format_;
    const SanaFormati writtenFormat_{};
    std::vector<Placed> placed_;
};

}  // namespace

namespace {

// Reads into a school that is empty already.
std::optional<DocumentError> readInto(std::string_view bytes, School& s, const SanaFormati& format) {
    try {
        Reader(bytes, s, format).read();
    } catch (const Refusal& r) {
        const std::string message = xabarTuzish(s.tx().document.qatordaXato, std::to_string(r.line), r.reason);
        return DocumentError{r.line, message};
    }
    return std::nullopt;
}

}  // namespace

std::optional<DocumentError> jadvalniOqish(std::string_view bytes, School& s, const SanaFormati& format) {
    s.tozalash();
    return readInto(bytes, s, format);
}

ReadResult jadvalniOqish(std::string_view bytes, Edition edition, const SanaFormati& format) {
    // A new school is empty: emptying it again would only read its megabytes once more.
    auto school = std::make_unique<School>(edition);
    if (auto error = readInto(bytes, *school, format)) return {nullptr, std::move(error)};
    return {std::move(school), std::nullopt};
}

namespace {

// The file's bytes and its modification time, or the error that says why they cannot be had.
std::optional<DocumentError> fileBytes(const std::string& path, Edition edition, std::string& bytes,
                                       long long& mtimeNs) {
    int err = 0;
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0) {
        err = errno;
    } else if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > engKattaHujjat) {
        // Refused before a byte is read: no school comes near this size.
        ::close(fd);
        const DocumentTexts& t = texts(edition).document;
        return DocumentError{0, xabarTuzish(t.ochibBulmadi, path, t.judaKatta)};
    } else {
        if (S_ISREG(st.st_mode) && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
        if (!hammasiniOqish(fd, bytes)) err = errno;
        ::close(fd);
    }
    if (err) return DocumentError{0, xabarTuzish(texts(edition).document.ochibBulmadi, path, tizimSababi(err, false, edition))};
    mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000ll + st.st_mtim.tv_nsec;
    return std::nullopt;
}

}  // namespace

ReadResult jadvalFayliniOqish(const std::string& path, Edition edition, const SanaFormati& format) {
    std::string bytes;
    long long mtimeNs = 0;
    if (auto error = fileBytes(path, edition, bytes, mtimeNs)) return {nullptr, std::move(error)};
    ReadResult read = jadvalniOqish(bytes, edition, format);
    read.izi = hujjatIzi(bytes, mtimeNs);
    return read;
}

std::optional<DocumentError> jadvalFayliniOqish(const std::string& path, School& s, const SanaFormati& format,
                                               HujjatIzi* izi) {
    std::string bytes;
    long long mtimeNs = 0;
    if (auto error = fileBytes(path, s.tx().edition, bytes, mtimeNs)) return error;
    const Sozlamalar sozlamalar = s.sozlamalar;
    const auto darsvaqtlari = s.darsvaqtlari;
    const uint8_t rejauzgardi = s.rejauzgardi, sinfuzgardi = s.sinfuzgardi;
    auto error = jadvalniOqish(bytes, s, format);
    if (error) {
        s.tozalash();
        s.sozlamalar = sozlamalar;
        s.darsvaqtlari = darsvaqtlari;
        s.rejauzgardi = rejauzgardi;
        s.sinfuzgardi = sinfuzgardi;
    } else if (izi) {
        *izi = hujjatIzi(bytes, mtimeNs);
    }
    return error;
}

}  // namespace zenkora
