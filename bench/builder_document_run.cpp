/*
 * Reads one school document, runs the automatic builder on it a given number of times and prints
 * what it reached. runBuilderOnDocument reads the file by the chosen edition and makes one
 * TimetableBuilder seeded with o.seed. Each construct() result is compared with two running
 * records: the lowest qiymat and the fewest sinfqolgan. It then prints timings, candidates per
 * construction and, through printCounts, the counts of the best result. Values are printed
 * negated, and the exit code is 2 when the document cannot be read and 0 otherwise.
 */
#include "builder_document_run.h"

#include <chrono>
#include <memory>

#include "engine/builder/timetable_builder.h"
#include "engine/document/document_reader.h"

namespace zenkora {

namespace {

// Prints every count of one result on its own labelled line, in a fixed order; only the best
// result is printed.
void printCounts(std::ostream& out, const jarimatype& j) {
    out << "  sinfqolgan  " << j.sinfqolgan << "\n  kamkunlar   " << j.kamkunlar << "\n  kopkunlar   " << j.kopkunlar
        << "\n  sinfdarcha  " << j.sinfdarcha << "\n  urinxato    " << j.urinxato << "\n  ustozqolgan "
        << j.ustozqolgan << "\n  ustozdarcha " << j.ustozdarcha << "\n  ketmaket    " << j.ketmaket
        << "\n  bittadars   " << j.bittadars << "\n  binolar     " << j.binolar << "\n  gigiyena17  " << j.gigiyena17
        << "\n  gigiyena89  " << j.gigiyena89 << "\n  chegaralar  " << j.chegaralar << "\n";
}

}  // namespace

int runBuilderOnDocument(const DocumentRunOptions& o, std::ostream& out, std::ostream& err) {
    ReadResult r = jadvalFayliniOqish(o.path, o.edition, SanaFormati{});
    if (!r.school) {
        err << "Cannot read " << o.path;
        // The line and message are added only when the read result carries an error.
        if (r.error) err << " (line " << r.error->line << "): " << r.error->message;
        err << "\n";
        return 2;
    }
    School& s = *r.school;
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(o.seed));
    out << "school: " << s.sinfsoni << " classes, " << s.ustozsoni << " teachers, " << s.xonasoni << " rooms, "
        << s.darssoni << " lessons, " << b.facts().ishsoni << " work entries\n";
    out << "accepted value: " << -b.qabuljarima().qiymat << "\n";

    // Starting from the accepted result means the accepted counts are printed when no construction
    // goes below it.
    jarimatype best = b.qabuljarima();
    // The fewest unplaced half-hours of the classes and the first construction reaching them;
    // nothing unplaced is the first complete timetable.
    int32_t fewest = -1;
    // fewestAt is the construction's number counted from 1.
    int64_t fewestAt = 0, candidates = 0;
    double firstCompleteSecs = 0;
    const auto t0 = std::chrono::steady_clock::now();
    auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };
    for (int64_t i = 1; i <= o.constructions; ++i) {
        const jarimatype& j = b.construct();
        candidates += b.lastStats().nomzodlar;
        // fewest < 0 means nothing seen yet, so the first construction always sets it. The strict
        // < keeps the earliest construction reaching each count: counts 5, 3, 3, 0 give fewestAt
        // 1, 2, 2, 4. Because of that, firstCompleteSecs is taken only when 0 is first reached.
        if (fewest < 0 || j.sinfqolgan < fewest) {
            fewest = j.sinfqolgan;
            fewestAt = i;
            if (fewest == 0) firstCompleteSecs = since();
        }
        if (j.qiymat < best.qiymat) best = j;
    }
    const double secs = since();
    const double n = static_cast<double>(o.constructions);
    out << "constructions: " << o.constructions << " in " << secs << " s, " << (secs > 0 ? n / secs : 0)
        << " per second, " << (n > 0 ? static_cast<double>(candidates) / n : 0) << " candidates each\n";
    if (fewest == 0)
        out << "first timetable with nothing unplaced: construction " << fewestAt << ", after " << firstCompleteSecs
            << " s\n";
    else {
        out << "no timetable with nothing unplaced within " << o.constructions << " constructions";
        if (fewest > 0) out << "; fewest unplaced: " << fewest << " half-hours, first at construction " << fewestAt;
        out << "\n";
    }
    out << "best value: " << -best.qiymat << "\n";
    printCounts(out, best);
    return 0;
}

}  // namespace zenkora
