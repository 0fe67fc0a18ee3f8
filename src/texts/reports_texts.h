#pragma once
#include <string>

namespace zenkora {

struct ReportsTexts {
};

ReportsTexts reportsTextsUz();
ReportsTexts reportsTextsRu();

}  // namespace zenkora
