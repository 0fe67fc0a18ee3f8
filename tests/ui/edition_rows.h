#pragma once
// One data row per edition, in the column "edition", for a test run in both.
#include <QTest>

#include "texts/texts.h"

inline void editionRows() {
    QTest::addColumn<zenkora::Edition>("edition");
    QTest::newRow("uz") << zenkora::Edition::uz;
    QTest::newRow("ru") << zenkora::Edition::ru;
}
