#include "texts/reports_texts.h"

namespace zenkora {

ReportsTexts reportsTextsUz() {
    ReportsTexts t;
    return t;
}

}  // namespace zenkora
