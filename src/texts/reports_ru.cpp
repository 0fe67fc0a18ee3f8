#include "texts/reports_texts.h"

namespace zenkora {

ReportsTexts reportsTextsRu() {
    ReportsTexts t;
    return t;
}

}  // namespace zenkora
