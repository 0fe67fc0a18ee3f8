#pragma once
// One data row per edition, in the column "edition", for a test run in both.
#include <QByteArray>
#include <QTest>
#include <QtGlobal>
#include <vector>

#include "texts/texts.h"

// The editions this run checks: both, or the one that ZENKORA_TEST_EDITION names ("uz" or
// "ru"), so that a long test program can run once per edition, each run a ctest test of
// its own within the time limit. Every row belongs to one edition, so the runs together
// leave none out.
inline std::vector<zenkora::Edition> editionsOfThisRun() {
    const QByteArray chosen = qgetenv("ZENKORA_TEST_EDITION");
    if (chosen.isEmpty()) return {zenkora::Edition::uz, zenkora::Edition::ru};
    if (chosen == "uz") return {zenkora::Edition::uz};
    if (chosen == "ru") return {zenkora::Edition::ru};
    qFatal("ZENKORA_TEST_EDITION is \"%s\": it names no edition (uz or ru)", chosen.constData());
}

// Whether this run checks the edition: a check written for one edition alone skips, saying
// so, in the other edition's run.
inline bool editionChecked(zenkora::Edition ed) {
    for (zenkora::Edition e : editionsOfThisRun())
        if (e == ed) return true;
    return false;
}

inline void editionRows() {
    QTest::addColumn<zenkora::Edition>("edition");
    for (zenkora::Edition ed : editionsOfThisRun())
        QTest::newRow(ed == zenkora::Edition::uz ? "uz" : "ru") << ed;
}
