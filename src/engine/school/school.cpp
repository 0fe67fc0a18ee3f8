#include "engine/school/school.h"

namespace zenkora {

bool ustoztype::operator==(const ustoztype& o) const {
    return familiya == o.familiya && lavozimi == o.lavozimi && asosiyfan == o.asosiyfan &&
           asosiyxona == o.asosiyxona && bushjoy == o.bushjoy && jadval == o.jadval && belgi == o.belgi &&
           manzil == o.manzil && uyraqami == o.uyraqami && jinsi == o.jinsi &&
           tugilgansana == o.tugilgansana && millati == o.millati && malumoti == o.malumoti &&
           uquvyurti == o.uquvyurti && tamomlaganyili == o.tamomlaganyili && ishstaji == o.ishstaji &&
           uytelefon == o.uytelefon && qultelefon == o.qultelefon && elektronquti == o.elektronquti &&
           tavsif == o.tavsif;
}

bool darstype::operator==(const darstype& o) const {
    return sinf == o.sinf && juftligi == o.juftligi && haftasoat == o.haftasoat && quyilgan == o.quyilgan &&
           birvaqtda == o.birvaqtda && guruhsoni == o.guruhsoni && guruhlar == o.guruhlar;
}

School::School(Edition edition) : texts_(&texts(edition)) {
    tozalash();
    jadvalnomi = texts_->shell.yangiHujjatNomi;
}

void School::tozalash() {
    sinfbaza.assign(maxSinf + 1, sinftype{});
    fanbaza.assign(maxFan + 1, fantype{});
    xonabaza.assign(maxXona + 1, xonatype{});
    ustozbaza.assign(maxUstoz + 1, ustoztype{});
    darsbaza.assign(maxDars + 1, darstype{});
    zamenbaza.assign(maxZamen + 1, zamentype{});
    sinfdarslari.assign(maxSinf + 1, sinfdarslaritype{});
    ustozdarslari.assign(maxUstoz + 1, ustozdarslaritype{});
    fandarslari.assign(maxFan + 1, fandarslaritype{});
    sinfsoni = fansoni = xonasoni = ustozsoni = darssoni = zamensoni = 0;
    vakantindeks = 0;
}

namespace {
int grow(int32_t& count, int capacity) {
    if (count >= capacity) return 0;
    return ++count;
}
}  // namespace

int School::yangiSinf() { return grow(sinfsoni, maxSinf); }
int School::yangiFan() { return grow(fansoni, maxFan); }
int School::yangiXona() { return grow(xonasoni, maxXona); }
int School::yangiUstoz() { return grow(ustozsoni, maxUstoz); }
int School::yangiDars() { return grow(darssoni, maxDars); }
int School::yangiZamen() { return grow(zamensoni, maxZamen); }

int School::yangiUquvchi(int c) {
    if (c < 1 || c > sinfsoni) return 0;
    sinftype& s = sinfbaza[c];
    if (s.kiritilgansoni >= maxUquvchi) return 0;
    ++s.kiritilgansoni;
    s.uquvchilar[s.kiritilgansoni] = uquvchitype{};
    return s.kiritilgansoni;
}

namespace {
template <class T>
bool samePrefix(const std::vector<T>& a, const std::vector<T>& b, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}
}  // namespace

bool School::sameData(const School& o) const {
    return sinfsoni == o.sinfsoni && fansoni == o.fansoni && xonasoni == o.xonasoni &&
           ustozsoni == o.ustozsoni && darssoni == o.darssoni && zamensoni == o.zamensoni &&
           sozlamalar == o.sozlamalar && darsvaqtlari == o.darsvaqtlari &&
           samePrefix(sinfbaza, o.sinfbaza, 1, sinfsoni) && samePrefix(fanbaza, o.fanbaza, 1, fansoni) &&
           samePrefix(xonabaza, o.xonabaza, 1, xonasoni) && samePrefix(ustozbaza, o.ustozbaza, 1, ustozsoni) &&
           samePrefix(darsbaza, o.darsbaza, 1, darssoni) && samePrefix(zamenbaza, o.zamenbaza, 1, zamensoni) &&
           samePrefix(sinfdarslari, o.sinfdarslari, 1, sinfsoni) &&
           samePrefix(ustozdarslari, o.ustozdarslari, 1, ustozsoni) &&
           samePrefix(fandarslari, o.fandarslari, 1, fansoni);
}

}  // namespace zenkora
